"""Pictures of the keypad diagnostic frames: the Drenik in both mountings, and the Sorvel and
Quarnel as the diagnostic shows them. Keys and lamps stand where
src/diagnostics/DiagKeypadLayout.h places the rings and lamp shapes; keep the two in step."""

from PIL import Image, ImageDraw, ImageFont

FONTS = "/usr/share/fonts/truetype/liberation2/"
WHITE = (255, 255, 255)
BODY = (52, 56, 64)
BODY_EDGE = (24, 26, 30)
FACE = (74, 80, 90)
KEY_FILL = (200, 204, 210)
KEY_EDGE = (120, 124, 132)
WELL = (30, 32, 36)
SCALE = 3


def font(size):
    try:
        return ImageFont.truetype(FONTS + "LiberationSans-Bold.ttf", size * SCALE)
    except OSError:
        return ImageFont.load_default()


class Canvas:
    """Draws at three times the size and reduces, so edges come out smooth."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGB", (w * SCALE, h * SCALE), WHITE)
        self.d = ImageDraw.Draw(self.img)

    def s(self, *v):
        return [round(x * SCALE) for x in v]

    def body(self, x0, y0, x1, y1, r=18):
        self.d.rounded_rectangle(self.s(x0, y0, x1, y1), r * SCALE, fill=BODY, outline=BODY_EDGE, width=3 * SCALE)
        self.d.rounded_rectangle(self.s(x0 + 7, y0 + 7, x1 - 7, y1 - 7), (r - 5) * SCALE, fill=FACE)

    def round_key(self, cx, cy, size):
        r = size / 2
        self.d.ellipse(self.s(cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2), fill=BODY_EDGE)
        self.d.ellipse(self.s(cx - r, cy - r, cx + r, cy + r), fill=KEY_FILL, outline=KEY_EDGE, width=2 * SCALE)

    def square_key(self, cx, cy, w, h):
        self.d.rounded_rectangle(self.s(cx - w / 2 - 2, cy - h / 2 - 2, cx + w / 2 + 2, cy + h / 2 + 2), 6 * SCALE,
                                 fill=BODY_EDGE)
        self.d.rounded_rectangle(self.s(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2), 5 * SCALE, fill=KEY_FILL,
                                 outline=KEY_EDGE, width=2 * SCALE)

    def well(self, cx, cy, w, h, round_=True):
        """The dark socket a lamp shape sits in."""
        box = self.s(cx - w / 2 - 2, cy - h / 2 - 2, cx + w / 2 + 2, cy + h / 2 + 2)
        if round_:
            self.d.ellipse(box, fill=WELL)
        else:
            self.d.rounded_rectangle(box, 3 * SCALE, fill=WELL)

    def text(self, x, y, t, size=14, fill=(230, 232, 236)):
        self.d.text((x * SCALE, y * SCALE), t, fill=fill, font=font(size))

    def save(self, out, relative):
        path = out / relative
        path.parent.mkdir(parents=True, exist_ok=True)
        self.img.resize((self.w, self.h), Image.LANCZOS).save(path, "BMP")


def drenik(out):
    c = Canvas(861, 263)
    key_x = lambda s: 60 + 50 * (s % 6)
    key_y = lambda s: 150 if s < 6 else 205
    for half in (0, 1):
        dx = half * 431
        c.body(dx + 10, 5 if half == 0 else 2, dx + 420, 250)
        for s in range(12):
            c.round_key(dx + key_x(s), key_y(s), 30)
            c.well(dx + key_x(s) + 16, key_y(s) - 16, 10, 10)
        c.text(dx + 30, 228, "DRENIK", 12)
    for i in range(6):
        c.well(key_x(i), 105, 10, 10)
    for i in range(4):
        c.well(key_x(5), 25 + 20 * i, 10, 10)
    c.well(380, 40, 21, 21)
    for i in range(6):
        c.well(431 + key_x(5), 15 + 18 * i, 10, 10)
    c.save(out, "Images/Diag/Drenik_Advanced.bmp")


def sorvel(out):
    c = Canvas(775, 332)
    c.body(20, 20, 760, 320)
    for s in range(18):
        x, y = 90 + 80 * (s % 6), 90 + 80 * (s // 6)
        c.square_key(x, y, 54, 39)
        c.well(x + 30, y - 23, 10, 10, False)
    for i in range(3):
        c.well(580 + 65 * i, 90, 53, 18, False)
    for i in range(6):
        c.well(570 + 30 * i, 250, 14, 14)
    c.well(680, 170, 36, 36)
    c.text(560, 290, "SORVEL", 16)
    c.save(out, "Images/Products/ModCde_Sorvel_3.bmp")


def quarnel(out):
    c = Canvas(662, 441)
    c.body(5, 5, 655, 435)
    # The pads are pictures of their own laid over these two recesses.
    c.d.rounded_rectangle(c.s(16, 36, 264, 284), 6 * SCALE, fill=WELL)
    c.d.rounded_rectangle(c.s(16, 291, 188, 390), 6 * SCALE, fill=WELL)
    for k in range(20):
        x, y = 330 + 65 * (k % 5), 80 + 70 * (k // 5)
        c.square_key(x, y, 53, 37)
        c.well(x + 28, y - 21, 10, 9, False)
    c.well(620, 30, 21, 21)
    for i in range(8):
        c.well(330 + 70 * (i % 4), 345 + 28 * (i // 4), 59, 19, False)
    for i in range(7):
        c.well(60 + 80 * i, 412, 72, 36, False)
    c.text(290, 14, "QUARNEL", 14)
    c.save(out, "Images/Products/ModCde_Quarnel_3.bmp")


def draw(out):
    drenik(out)
    sorvel(out)
    quarnel(out)
