"""Product pictures of the power-module editing frames (Images/Products/): the Morwen module
shown on its frame, and the two case formats of the Nerith module, the profiled case and
the resin-cast one. The frames draw them see-through where they have the colour of their
bottom-left pixel, so each keeps a margin of that colour."""

from PIL import Image, ImageDraw, ImageFont

FONTS = "/usr/share/fonts/truetype/liberation2/"
KEY = (255, 0, 255)
DARK = (52, 60, 72)
BODY = (176, 184, 196)
LIGHT = (226, 230, 236)
BLUE = (26, 79, 147)
ORANGE = (240, 130, 20)
GREEN = (30, 140, 60)
BLACK = (0, 0, 0)


def font(size, bold=True):
    name = "LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"
    try:
        return ImageFont.truetype(FONTS + name, size)
    except OSError:
        return ImageFont.load_default()


def centred(d, box, text, fnt, fill):
    l, t, r, b = d.textbbox((0, 0), text, font=fnt)
    x = box[0] + (box[2] - box[0] - (r - l)) // 2 - l
    y = box[1] + (box[3] - box[1] - (b - t)) // 2 - t
    d.text((x, y), text, font=fnt, fill=fill)


def save(img, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    img.convert("RGB").save(path, "BMP")


def morwen(w=214, h=126):
    """The Morwen module: a finned case with its connector row and status lamps."""
    img = Image.new("RGB", (w, h), KEY)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((6, 14, w - 7, h - 8), radius=8, fill=BODY, outline=DARK, width=2)
    for x in range(14, w - 14, 9):  # cooling fins
        d.line((x, 18, x, 36), fill=DARK, width=2)
    d.rectangle((14, 42, w - 15, 70), fill=LIGHT, outline=DARK)
    centred(d, (14, 42, w - 15, 70), "MORWEN", font(18), BLUE)
    for i in range(12):  # connector pins
        x = 18 + i * 15
        d.rectangle((x, 80, x + 10, 96), fill=DARK)
        d.rectangle((x + 3, 83, x + 7, 93), fill=(210, 170, 60))
    for i, c in enumerate((GREEN, ORANGE, (200, 30, 40))):
        d.ellipse((w - 60 + i * 16, 102, w - 50 + i * 16, 112), fill=c, outline=DARK)
    centred(d, (14, 100, 120, 114), "QTR 2009", font(10, False), DARK)
    return img


def nerith(resine, w=181, h=160):
    """The Nerith module: the profiled case with its two input wires, or the resin block."""
    img = Image.new("RGB", (w, h), KEY)
    d = ImageDraw.Draw(img)
    if resine:
        d.rounded_rectangle((14, 26, w - 15, h - 30), radius=14, fill=(60, 62, 66), outline=BLACK, width=2)
        for y in range(36, h - 36, 8):  # cast surface
            d.line((24, y, w - 25, y), fill=(78, 80, 86))
        centred(d, (14, 50, w - 15, 80), "NERITH", font(18), LIGHT)
        centred(d, (14, 82, w - 15, 100), "résiné", font(12, False), LIGHT)
        for i, c in enumerate(((200, 30, 40), BLACK, (230, 230, 230))):  # output cable
            d.line((w // 2 - 12 + i * 12, h - 30, w // 2 - 12 + i * 12, h - 8), fill=c, width=4)
    else:
        d.rectangle((10, 30, w - 11, h - 34), fill=BODY, outline=DARK, width=2)
        for y in (30, h - 34):  # end caps of the profile
            d.rectangle((4, y - 6, w - 5, y + 6), fill=DARK)
        for x in range(22, w - 20, 12):
            d.line((x, 44, x, 58), fill=DARK, width=2)
        centred(d, (10, 62, w - 11, 92), "NERITH", font(18), BLUE)
        centred(d, (10, 92, w - 11, 110), "profilé", font(12, False), DARK)
        for i in range(6):  # connector: speaker, supply and the two input wires
            x = 30 + i * 21
            d.rectangle((x, h - 30, x + 12, h - 14), fill=DARK)
            d.rectangle((x + 4, h - 26, x + 8, h - 18), fill=(210, 170, 60))
        d.ellipse((w - 36, 112, w - 24, 124), fill=GREEN, outline=DARK)
    return img


def draw(out):
    products = out / "Images" / "Products"
    save(morwen(), products / "ModPui_Morwen.bmp")
    save(nerith(False), products / "ModPui_Nerith_Pro.bmp")
    save(nerith(True), products / "ModPui_Nerith_Res.bmp")
