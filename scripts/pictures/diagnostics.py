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

# Connector pictures of the power frames. Each picture has the size of the frame's picture
# box, so it is drawn unscaled, and its pins sit where the frame puts its locate markers: a
# grid of 12 columns by 3 rows over the box, column i at w/16 + i*w/14, row r at h/6 + r*h/4
# (integer steps, as the frame computes them), each place a pair of pins one above the other
# (24 x 48). Stem: (box size, places used, title).
CONNECTORS = {
    "Morwen": ((456, 350), 11, "MORWEN"),
    "Halvek": ((498, 306), 9, "HALVEK"),
    "Brakka": ((869, 256), 18, "BRAKKA"),
    "Zandor8": ((382, 236), 16, "TESSAL"),
    "Cavro": ((383, 406), 4, "CAVRO"),
    "Nerith": ((677, 320), 6, "NERITH"),
    "Pmv": ((680, 216), 1, "PMV"),
    "Velgan_1": ((336, 200), 21, "VELGAN - 1"),
    "Velgan_2": ((336, 200), 21, "VELGAN - 2"),
}
PIN = (200, 170, 60)
# The Ostrel's six input terminals: fixed places in its 267 x 321 box (left, top, 19 x 25).
OSTREL_BOX = (267, 321)
OSTREL_TERMINALS = [(9 + 28 * n, 290) for n in range(6)]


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


def grid_place(size, i):
    w, h = size
    return w // 16 + (i % 12) * w // 14, h // 6 + ((i // 12) % 3) * h // 4


def connectors(path, size, places, title):
    img = Image.new("RGB", size, WHITE)
    d = ImageDraw.Draw(img)
    spots = [grid_place(size, i) for i in range(places)]
    left = min(x for x, _ in spots) - 4
    right = max(x for x, _ in spots) + 28
    fnt = font(16)
    while fnt.size > 9 and d.textbbox((0, 0), title, font=fnt)[3] > spots[0][1] - 10:
        fnt = font(fnt.size - 1)
    # Over the connector, kept inside the picture.
    half = (d.textbbox((0, 0), title, font=fnt)[2] + 1) // 2 + 2
    middle = min(max((left + right) // 2, half), size[0] - half)
    centred(d, (middle - half, 2, middle + half, spots[0][1] - 8), title, fnt, NAVY)
    top = min(y for _, y in spots) - 4
    bottom = max(y for _, y in spots) + 52
    d.rounded_rectangle((left, top, right, bottom), radius=5, fill=(235, 235, 235), outline=DARK, width=2)
    for x, y in spots:
        for dy in (0, 26):
            d.rectangle((x + 2, y + dy + 2, x + 21, y + dy + 21), fill=PIN, outline=DARK)
    img.save(path, "BMP")


def ostrel(path):
    img = Image.new("RGB", OSTREL_BOX, WHITE)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((20, 60, 247, 250), radius=10, fill=(215, 225, 215), outline=DARK, width=3)
    centred(d, (20, 130, 247, 180), "OSTREL", font(22), NAVY)
    d.rectangle((3, 280, OSTREL_TERMINALS[-1][0] + 25, 321), fill=(235, 235, 235), outline=DARK, width=2)
    for n, (x, y) in enumerate(OSTREL_TERMINALS):
        d.rectangle((x, y + 1, x + 18, y + 23), fill=PIN, outline=DARK)
        centred(d, (x, 262, x + 19, 278), str(n + 1), font(11, bold=False), BLACK)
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
    for stem, (size, places, title) in CONNECTORS.items():
        name = stem.replace("_", "_Advanced_") if "_" in stem else stem + "_Advanced"
        connectors(diag / (name + ".bmp"), size, places, title)
    ostrel(diag / "Ostrel_Advanced.bmp")
