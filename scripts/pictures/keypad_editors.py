"""Pictures of the keypad and interface pages and of the display-message dialogs: the
keypad photos (their keys and lamps where the pages place the key pictures and markers),
the Ostrel and anemometer photos, the lamp-marker arrows, the Quarnel pads, the display
picture and the edit button of the loop editor."""

from PIL import Image, ImageDraw, ImageFont

FONTS = "/usr/share/fonts/truetype/liberation2/"
KEY = (255, 0, 255)  # see-through colour of the marker arrows (their bottom-left pixel)
BODY = (52, 56, 64)
BODY_EDGE = (24, 26, 30)
FACE = (74, 80, 90)
KEY_FILL = (200, 204, 210)
KEY_EDGE = (120, 124, 132)
LAMP_OFF = (90, 30, 30)
LAMP_RIM = (30, 30, 30)
WHITE = (255, 255, 255)


def font(size, bold=True):
    name = "LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"
    try:
        return ImageFont.truetype(FONTS + name, size)
    except OSError:
        return ImageFont.load_default()


def save(out, relative, img):
    path = out / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    img.convert("RGB").save(path, "BMP")


def body(w, h, margin=6, radius=22):
    img = Image.new("RGB", (w, h), WHITE)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((margin, margin, w - margin - 1, h - margin - 1), radius, fill=BODY, outline=BODY_EDGE, width=3)
    d.rounded_rectangle((margin + 8, margin + 8, w - margin - 9, h - margin - 9), radius - 6, fill=FACE)
    return img, d


def brand(d, x, y, text):
    d.text((x, y), text, fill=(230, 232, 236), font=font(14))


def round_key(d, x, y, size):
    d.ellipse((x - 2, y - 2, x + size + 1, y + size + 1), fill=BODY_EDGE)
    d.ellipse((x, y, x + size - 1, y + size - 1), fill=KEY_FILL, outline=KEY_EDGE, width=2)


def square_key(d, x, y, w, h):
    d.rounded_rectangle((x - 2, y - 2, x + w + 1, y + h + 1), 6, fill=BODY_EDGE)
    d.rounded_rectangle((x, y, x + w - 1, y + h - 1), 5, fill=KEY_FILL, outline=KEY_EDGE, width=2)


def lamp(d, cx, cy, r=5, colour=LAMP_OFF):
    d.ellipse((cx - r - 1, cy - r - 1, cx + r + 1, cy + r + 1), fill=LAMP_RIM)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour)
    d.ellipse((cx - r + 2, cy - r + 2, cx - r + 4, cy - r + 4), fill=(220, 140, 140))


# Frame coordinates of the pages, turned into photo coordinates below.
def kesta(out):
    ox, oy = 140, 100
    img, d = body(400, 300)
    brand(d, 24, 20, "KESTA")
    for x in (204, 307, 408):
        for y in (180, 285):
            round_key(d, x + 4 - ox, y + 4 - oy, 61)
    lamp(d, 360, 40, 7, (200, 40, 30))
    save(out, "Images/Products/ModCde_Kesta.bmp", img)


def valmo(out):
    ox, oy = 90, 90
    img, d = body(470, 240)
    brand(d, 380, 20, "VALMO")
    for x in (209, 296, 381, 467):
        for y in (149, 240):
            round_key(d, x + 4 - ox, y + 4 - oy, 48)
    for y in (133, 159, 186, 213, 239, 264):
        lamp(d, 125 - ox, y + 18 - oy)
    d.text((20, 20), "T\u00b0", fill=(230, 232, 236), font=font(12))
    save(out, "Images/Products/ModCde_Valmo.bmp", img)


def drenik(out, facade):
    ox, oy = 110, 30
    img = Image.new("RGB", (460, 300), WHITE)
    d = ImageDraw.Draw(img)
    if facade:
        # Panel mounting: a flange around a flush face.
        d.rectangle((0, 0, 459, 299), fill=(150, 154, 160), outline=BODY_EDGE, width=3)
        for cx, cy in ((12, 12), (447, 12), (12, 287), (447, 287)):
            d.ellipse((cx - 5, cy - 5, cx + 5, cy + 5), fill=(90, 90, 96))
        d.rounded_rectangle((24, 8, 435, 291), 10, fill=FACE, outline=BODY_EDGE, width=2)
    else:
        d.rounded_rectangle((6, 6, 453, 293), 22, fill=BODY, outline=BODY_EDGE, width=3)
        d.rounded_rectangle((14, 14, 445, 285), 16, fill=FACE)
    brand(d, 40, 22, "DRENIK")
    # The display.
    d.rectangle((60, 50, 330, 95), fill=(40, 60, 40), outline=(20, 20, 20), width=2)
    d.rectangle((66, 56, 324, 89), fill=(150, 200, 110))
    for x in (152, 219, 286, 353, 420, 488):
        for y in (190, 257):
            round_key(d, x + 4 - ox, y + 4 - oy, 45)
    for y in (45, 67, 87, 108, 128):
        lamp(d, 482 - ox, y + 18 - oy)
    for i, x in enumerate((172, 236, 302, 366, 430, 492)):
        if facade and i <= 4:
            continue
        lamp(d, x - 9 - ox, 166 - oy)
    save(out, "Images/Products/ModCde_Drenik%s.bmp" % ("f" if facade else "b"), img)


def sorvel(out):
    ox, oy = 20, 100
    img, d = body(600, 220)
    brand(d, 470, 22, "SORVEL")
    for x in (54, 114, 172, 231, 290, 349):
        for y in (154, 200, 246):
            square_key(d, x + 4 - ox, y + 4 - oy, 49, 34)
    for x in (419, 481, 539):
        lamp(d, x + 19 - ox, 162 - oy, 6)
    save(out, "Images/Products/ModCde_Sorvel.bmp", img)


def quarnel(out):
    ox, oy = 20, 5
    img, d = body(541, 361, 2, 18)
    brand(d, 30, 18, "QUARNEL")
    # The display.
    d.rectangle((30, 60, 270, 130), fill=(40, 60, 40), outline=(20, 20, 20), width=2)
    d.rectangle((36, 66, 264, 124), fill=(150, 200, 110))
    for x in (49, 100, 152, 203, 258):
        for y in (184, 220, 258, 298):
            square_key(d, x + 2 - ox, y + 2 - oy, 44, 31)
    for x in (51, 101, 152, 203, 254):
        lamp(d, x + 24 - ox, 172 - oy, 4)
    # Where the two pads sit.
    d.rectangle((362 - ox, 49 - oy, 497 - ox, 122 - oy), fill=BODY_EDGE)
    d.rectangle((308 - ox, 143 - oy, 503 - ox, 338 - oy), fill=BODY_EDGE)
    save(out, "Images/Products/ModCde_Quarnel.bmp", img)


def ostrel(out):
    img = Image.new("RGB", (291, 216), KEY)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((20, 30, 270, 190), 14, fill=(235, 236, 240), outline=BODY_EDGE, width=3)
    d.text((40, 45), "OSTREL", fill=BODY, font=font(22))
    d.text((40, 75), "6 entr\u00e9es", fill=(90, 90, 96), font=font(13, False))
    for i in range(6):
        x = 40 + i * 36
        d.rectangle((x, 140, x + 26, 170), fill=(40, 120, 60), outline=BODY_EDGE, width=2)
        d.ellipse((x + 9, 150, x + 17, 158), fill=(200, 200, 200))
    d.line((140, 190, 140, 210), fill=BODY_EDGE, width=6)
    save(out, "Images/Products/ModInt_Ostrel.bmp", img)


def anemo(out):
    img = Image.new("RGB", (206, 351), WHITE)
    d = ImageDraw.Draw(img)
    cx, cy = 103, 70
    d.line((cx, cy, cx, 250), fill=(90, 90, 96), width=8)
    for ax, ay in ((-60, 0), (40, -40), (40, 40)):
        d.line((cx, cy, cx + ax, cy + ay // 2), fill=BODY_EDGE, width=4)
        d.ellipse((cx + ax - 12, cy + ay // 2 - 12, cx + ax + 12, cy + ay // 2 + 12), fill=(40, 80, 160))
    d.ellipse((cx - 10, cy - 10, cx + 10, cy + 10), fill=BODY)
    d.rounded_rectangle((40, 250, 166, 330), 10, fill=(235, 236, 240), outline=BODY_EDGE, width=3)
    d.text((58, 278), "ANEMO", fill=BODY, font=font(18))
    save(out, "Images/Products/ModInt_Anemo.bmp", img)


def arrow(out, relative, w, h, direction):
    img = Image.new("RGB", (w, h), KEY)
    d = ImageDraw.Draw(img)
    red = (220, 20, 30)
    if direction == "left":
        d.polygon([(1, h // 2), (18, 2), (18, h // 2 - 7), (w - 2, h // 2 - 7), (w - 2, h // 2 + 7),
                   (18, h // 2 + 7), (18, h - 3)], fill=red, outline=(120, 0, 0))
    else:
        d.polygon([(w // 2, 1), (w - 3, 18), (w // 2 + 7, 18), (w // 2 + 7, h - 3), (w // 2 - 7, h - 3),
                   (w // 2 - 7, 18), (2, 18)], fill=red, outline=(120, 0, 0))
    # Keep the bottom-left pixel see-through.
    img.putpixel((0, h - 1), KEY)
    save(out, relative, img)


def pad(out, relative, w, h, cols, rows, labels):
    img = Image.new("RGB", (w, h), BODY_EDGE)
    d = ImageDraw.Draw(img)
    kw, kh = (w - 4) // cols, (h - 4) // rows
    f = font(13 if h < 100 else 18)
    for r in range(rows):
        for c in range(cols):
            x, y = 2 + c * kw, 2 + r * kh
            d.rounded_rectangle((x + 1, y + 1, x + kw - 2, y + kh - 2), 5, fill=KEY_FILL, outline=KEY_EDGE, width=2)
            t = labels[r * cols + c] if r * cols + c < len(labels) else ""
            box = d.textbbox((0, 0), t, font=f)
            d.text((x + (kw - (box[2] - box[0])) // 2, y + (kh - (box[3] - box[1])) // 2 - 2), t, fill=BODY, font=f)
    save(out, relative, img)


def display(out):
    # The keypad's 16-character display, as the loop editor shows it.
    img = Image.new("RGB", (560, 90), (60, 62, 70))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((4, 4, 555, 85), 10, fill=(30, 32, 36))
    d.rectangle((18, 16, 541, 73), fill=(150, 200, 110), outline=(20, 40, 20), width=2)
    save(out, "Images/Products/Afficheur.bmp", img)


def edit_button(out):
    img = Image.new("RGB", (24, 24), WHITE)
    d = ImageDraw.Draw(img)
    d.rectangle((2, 5, 21, 18), fill=(150, 200, 110), outline=(20, 40, 20))
    d.text((5, 5), "x,y", fill=(20, 40, 20), font=font(9))
    d.line((14, 22, 22, 14), fill=(30, 80, 200), width=3)
    save(out, "Images/Icons/BtnAsserv2.bmp", img)


def draw(out):
    kesta(out)
    valmo(out)
    drenik(out, False)
    drenik(out, True)
    sorvel(out)
    quarnel(out)
    ostrel(out)
    anemo(out)
    arrow(out, "Images/Icons/Left.bmp", 41, 36, "left")
    arrow(out, "Images/Icons/Top.bmp", 39, 40, "up")
    pad(out, "Images/Touches/Pad6Fleches.pd6", 131, 69, 3, 2, ["<", "SIR", ">", "<<", "STOP", ">>"])
    pad(out, "Images/Touches/Pad6Travail.pd6", 131, 69, 3, 2, ["AV", "AR", "G", "D", "TOUT", "OFF"])
    # The 10-key pads: two columns of five, one lamp above each key.
    pad(out, "Images/Touches/Pad10Chiffres.pd10", 191, 191, 2, 5, ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"])
    pad(out, "Images/Touches/Pad10Rampe.pd10", 191, 191, 2, 5, ["G", "D", "AV", "AR", "FL", "CL", "+", "-", "ON", "OFF"])
    display(out)
    edit_button(out)
