"""Pictures of the diagnostic window: one network picture per module model, the blinking
"missing" overlay, the legend's warning sign and the connector pictures of the power-module
diagnostic frames. Drawn with Pillow; each file is small."""

from PIL import Image, ImageDraw, ImageFont

FONTS = "/usr/share/fonts/truetype/liberation2/"
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (160, 160, 160)
DARK = (60, 60, 70)
NAVY = (26, 79, 147)
RED = (200, 30, 40)
YELLOW = (250, 210, 30)
# See-through colour of an overlay: its bottom-left pixel.
KEY = (255, 0, 255)

# Network picture file stem and the word shown on it.
NETWORK = {
    "Kesta": "KESTA", "Valmo": "VALMO", "Drenik": "DRENIK", "Sorvel": "SORVEL",
    "Quarnel": "QUARNEL", "Ostrel": "OSTREL", "Morwen": "MORWEN", "Zandor8": "TESSAL",
    "Brakka": "BRAKKA", "Velgan": "VELGAN", "Nerith": "NERITH", "Halvek": "HALVEK",
    "Cavro": "CAVRO", "Pmv": "PMV", "IntChauff": "CHAUFF.", "IntAnemo": "ANEMO",
}
KEYPAD_SIDE = {"Kesta", "Valmo", "Drenik", "Sorvel", "Quarnel", "Ostrel", "IntChauff", "IntAnemo"}

# Connector pictures of the power frames: size and the connectors drawn on them, each a
# (left, top, pins per row, rows) block of 31-pixel pins.
CONNECTORS = {
    "Morwen": ((456, 350), [(20, 60, 12, 2), (20, 220, 6, 1)]),
    "Halvek": ((498, 306), [(20, 50, 14, 2), (20, 200, 6, 1)]),
    "Brakka": ((456, 350), [(20, 40, 12, 2), (20, 170, 12, 2)]),
    "Zandor8": ((456, 350), [(20, 40, 12, 2), (20, 190, 10, 2)]),
    "Cavro": ((456, 350), [(40, 80, 8, 2)]),
    "Nerith": ((456, 350), [(20, 50, 12, 2), (20, 200, 8, 2)]),
    "Pmv": ((456, 350), [(30, 70, 10, 2)]),
    "Ostrel": ((456, 350), [(30, 90, 8, 2)]),
    "Velgan_1": ((456, 350), [(20, 40, 12, 2), (20, 190, 12, 2)]),
    "Velgan_2": ((456, 350), [(20, 60, 12, 2), (20, 210, 8, 2)]),
}


def font(size, bold=True):
    return ImageFont.truetype(FONTS + ("LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"), size)


def centred(draw, box, text, fnt, fill):
    l, t, r, b = draw.textbbox((0, 0), text, font=fnt)
    x = box[0] + (box[2] - box[0] - (r - l)) // 2 - l
    y = box[1] + (box[3] - box[1] - (b - t)) // 2 - t
    draw.text((x, y), text, font=fnt, fill=fill)


def network(path, word, keypad):
    img = Image.new("RGB", (105, 105), WHITE)
    d = ImageDraw.Draw(img)
    body = (6, 14, 98, 90)
    d.rounded_rectangle(body, radius=8, fill=(225, 230, 240) if keypad else (215, 225, 215), outline=DARK, width=3)
    if keypad:
        for i in range(3):
            for j in range(2):
                x, y = 20 + i * 24, 54 + j * 16
                d.ellipse((x, y, x + 12, y + 12), fill=GREY, outline=DARK)
    else:
        for i in range(6):
            x = 16 + i * 13
            d.rectangle((x, 64, x + 8, 80), fill=YELLOW, outline=DARK)
    size = 16
    while size > 8 and draw_width(d, word, size) > 84:
        size -= 1
    centred(d, (body[0], 18, body[2], 50), word, font(size), NAVY)
    img.save(path, "BMP")


def draw_width(d, text, size):
    l, _, r, _ = d.textbbox((0, 0), text, font=font(size))
    return r - l


def missing(path):
    img = Image.new("RGB", (67, 67), KEY)
    d = ImageDraw.Draw(img)
    d.ellipse((4, 4, 62, 62), outline=RED, width=7)
    d.line((16, 16, 50, 50), fill=RED, width=8)
    d.line((50, 16, 16, 50), fill=RED, width=8)
    img.save(path, "BMP")


def attention(path):
    img = Image.new("RGB", (33, 33), WHITE)
    d = ImageDraw.Draw(img)
    d.polygon([(16, 2), (31, 30), (1, 30)], fill=YELLOW, outline=BLACK)
    d.rectangle((15, 11, 17, 22), fill=BLACK)
    d.rectangle((15, 25, 17, 27), fill=BLACK)
    img.save(path, "BMP")


def connectors(path, size, blocks, title):
    img = Image.new("RGB", size, WHITE)
    d = ImageDraw.Draw(img)
    centred(d, (0, 4, size[0], 30), title, font(18), NAVY)
    pin = 31
    small = font(11, bold=False)
    n = 1
    for left, top, per_row, rows in blocks:
        width = per_row * pin + 10
        d.rounded_rectangle((left, top, left + width, top + rows * (pin + 20) + 10), radius=6,
                            fill=(235, 235, 235), outline=DARK, width=2)
        for r in range(rows):
            for k in range(per_row):
                x = left + 5 + k * pin
                y = top + 5 + r * (pin + 20)
                d.rectangle((x + 4, y + 4, x + pin - 4, y + pin - 4), fill=(200, 170, 60), outline=DARK)
                centred(d, (x, y + pin, x + pin, y + pin + 16), str(n), small, BLACK)
                n += 1
    img.save(path, "BMP")


def draw(out):
    diag = out / "Images" / "Diag"
    icons = out / "Images" / "Icons"
    diag.mkdir(parents=True, exist_ok=True)
    icons.mkdir(parents=True, exist_ok=True)
    for stem, word in NETWORK.items():
        network(diag / (stem + "_Network.bmp"), word, stem in KEYPAD_SIDE)
    missing(diag / "ModulMissing.bmp")
    attention(icons / "Attention.bmp")
    for stem, (size, blocks) in CONNECTORS.items():
        name = stem.replace("_", "_Advanced_") if "_" in stem else stem + "_Advanced"
        connectors(diag / (name + ".bmp"), size, blocks, stem.split("_")[0].upper())
