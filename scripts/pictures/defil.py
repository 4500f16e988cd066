"""Pictures of the running-light sequence editor: the cover of the steps after the end
marker and the animation of its progress window."""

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


def draw(out):
    inter(out)
    charg_defil(out)
