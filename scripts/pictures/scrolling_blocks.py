"""Pictures of the Brakka and Velgan frames and of their running-light sequence editor: the
products, the cover of the steps after the end marker and the progress animation."""

from PIL import Image, ImageDraw

GREY = (200, 200, 200)
DARK = (120, 120, 120)
ORANGE = (255, 128, 0)
SILVER = (192, 192, 192)
WHITE = (255, 255, 255)


def inter(out):
    """25 x 25 cell cover: a hatched grey square, so greyed steps read as switched off."""
    scale = 4
    img = Image.new("RGB", (25 * scale, 25 * scale), WHITE)
    d = ImageDraw.Draw(img)
    d.rectangle((2 * scale, 2 * scale, 23 * scale - 1, 23 * scale - 1), fill=GREY, outline=DARK, width=scale)
    for i in range(-25, 25, 5):
        d.line(((i + 2) * scale, 23 * scale, (i + 23) * scale, 2 * scale), fill=DARK, width=scale)
    d.rectangle((0, 0, 25 * scale - 1, 2 * scale - 1), fill=WHITE)
    d.rectangle((0, 23 * scale, 25 * scale - 1, 25 * scale - 1), fill=WHITE)
    d.rectangle((0, 0, 2 * scale - 1, 25 * scale - 1), fill=WHITE)
    d.rectangle((23 * scale, 0, 25 * scale - 1, 25 * scale - 1), fill=WHITE)
    path = out / "Images/Icons/Inter.bmp"
    path.parent.mkdir(parents=True, exist_ok=True)
    img.resize((25, 25), Image.LANCZOS).save(path, format="BMP")


def charg_defil(out):
    """120 x 150 looping animation: a light bar whose lit lamp runs from left to right."""
    frames = []
    lamps = 5
    for step in range(lamps):
        scale = 4
        img = Image.new("RGB", (120 * scale, 150 * scale), WHITE)
        d = ImageDraw.Draw(img)
        d.rounded_rectangle((8 * scale, 55 * scale, 112 * scale, 95 * scale), radius=8 * scale,
                            fill=(60, 60, 70), outline=(30, 30, 30), width=2 * scale)
        for i in range(lamps):
            cx = (20 + i * 20) * scale
            cy = 75 * scale
            r = 8 * scale
            colour = ORANGE if i == step else SILVER
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour)
        frames.append(img.resize((120, 150), Image.LANCZOS).convert("P", palette=Image.ADAPTIVE, colors=64))
    path = out / "Images/Icons/ChargDefil.gif"
    path.parent.mkdir(parents=True, exist_ok=True)
    frames[0].save(path, format="GIF", save_all=True, append_images=frames[1:], duration=150, loop=0)


def product(out, name, outputs, lift):
    """141 x 111 product picture of a light-bar power block: a grey case with its connector
    pins and, on the Velgan, the lifting drive's terminals."""
    scale = 4
    w, h = 141, 111
    img = Image.new("RGB", (w * scale, h * scale), WHITE)
    d = ImageDraw.Draw(img)
    s = lambda *v: [x * scale for x in v]
    d.rounded_rectangle(s(6, 14, 135, 96), radius=8 * scale, fill=(96, 100, 110), outline=(40, 40, 48), width=2 * scale)
    d.rounded_rectangle(s(12, 20, 129, 52), radius=4 * scale, fill=(60, 64, 72))
    pitch = 113 / outputs
    for i in range(outputs):
        x = 14 + i * pitch
        d.rectangle(s(x, 26, x + pitch * 0.6, 46), fill=(230, 190, 60))
    if lift:
        for i, colour in enumerate([(200, 40, 40), (40, 40, 200)]):
            x = 20 + i * 24
            d.ellipse(s(x, 60, x + 16, 76), fill=colour, outline=(20, 20, 20), width=scale)
    from PIL import ImageFont
    try:
        font = ImageFont.truetype("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf", 14 * scale)
    except OSError:
        font = ImageFont.load_default()
    d.text((128 * scale, 86 * scale), name, fill=WHITE, font=font, anchor="rs")
    path = out / ("Images/Products/ModPui_%s.bmp" % name)
    path.parent.mkdir(parents=True, exist_ok=True)
    img.resize((w, h), Image.LANCZOS).save(path, format="BMP")


def draw_products(out):
    product(out, "Brakka", 14, False)
    product(out, "Velgan", 24, True)


def draw(out):
    inter(out)
    charg_defil(out)
    draw_products(out)
