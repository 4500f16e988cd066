"""Drawing kit shared by the picture modules (the runner skips modules whose name starts
with "_"; the others import it with `from _kit import ...`).

Shapes are drawn at SS times the picture's size and shrunk by box averaging, so their edges
are antialiased while shapes on whole pixel coordinates stay sharp. Texts are drawn after
the shrink, at the picture's own size, with FreeType's antialiasing and hinting, so small
words stay crisp. Coordinates are those of the final picture (fractions allowed)."""

import math
import pathlib

from PIL import Image, ImageDraw, ImageFont

SS = 4
FONT_DIR = pathlib.Path("/usr/share/fonts/truetype/liberation2")

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (128, 128, 128)
LIGHT = (220, 224, 232)
NAVY = (0, 0, 128)
BLUE = (30, 80, 200)
RED = (200, 30, 40)
GREEN = (20, 140, 40)
YELLOW = (250, 200, 20)
ORANGE = (240, 130, 20)
STEEL = (70, 80, 95)
DARK = (40, 44, 52)
SKY = (200, 222, 250)
TERMINAL = (30, 120, 60)
# Bitmaps drawn over a window are see-through where they have the colour of their
# bottom-left pixel: those keep a one-pixel margin of this colour, used nowhere else.
KEY = (255, 0, 255)

_fonts = {}


def font(size, bold=True, face="Sans"):
    """Liberation at `size` pixels per em."""
    key = (size, bold, face)
    if key not in _fonts:
        name = "Liberation%s-%s.ttf" % (face, "Bold" if bold else "Regular")
        _fonts[key] = ImageFont.truetype(str(FONT_DIR / name), size)
    return _fonts[key]


def font_for_caps(cap_height, bold=True, face="Sans"):
    """The font whose capitals are `cap_height` pixels tall."""
    size = max(6, round(cap_height / 0.73))
    return font(size, bold, face)


class Canvas:
    def __init__(self, w, h, colour=WHITE):
        self.w, self.h = w, h
        self.big = Image.new("RGB", (w * SS, h * SS), colour)
        self.pen = ImageDraw.Draw(self.big)
        self.texts = []

    # ---- shapes (supersampled) ----

    @staticmethod
    def _p(v):
        return v * SS

    def rect(self, x0, y0, x1, y1, c):
        """Fills [x0, x1) x [y0, y1)."""
        if x1 <= x0 or y1 <= y0:
            return
        self.pen.rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], fill=c)

    def frame(self, x0, y0, x1, y1, c, t=1):
        self.rect(x0, y0, x1, y0 + t, c)
        self.rect(x0, y1 - t, x1, y1, c)
        self.rect(x0, y0, x0 + t, y1, c)
        self.rect(x1 - t, y0, x1, y1, c)

    def point(self, x, y, c):
        self.rect(x, y, x + 1, y + 1, c)

    def disc(self, cx, cy, r, c):
        self.pen.ellipse([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS - 1, (cy + r) * SS - 1], fill=c)

    def ellipse_outline(self, cx, cy, rx, ry, c, t=1.5):
        self.pen.ellipse([(cx - rx - t / 2) * SS, (cy - ry - t / 2) * SS,
                          (cx + rx + t / 2) * SS - 1, (cy + ry + t / 2) * SS - 1],
                         outline=c, width=max(1, round(t * SS)))

    def ring(self, cx, cy, r, c, t=1.5):
        self.ellipse_outline(cx, cy, r, r, c, t)

    def arc(self, cx, cy, r, start, end, c, t=2):
        """Degrees clockwise from three o'clock, as Pillow counts them."""
        self.pen.arc([(cx - r - t / 2) * SS, (cy - r - t / 2) * SS, (cx + r + t / 2) * SS, (cy + r + t / 2) * SS],
                     start, end, fill=c, width=max(1, round(t * SS)))

    def line(self, x0, y0, x1, y1, c, t=1):
        """A stroke of width t with round ends; a one-pixel line runs through the centres
        of its pixels so it stays sharp."""
        d = 0.5 if t <= 1 else 0
        self.pen.line([((x0 + d) * SS, (y0 + d) * SS), ((x1 + d) * SS, (y1 + d) * SS)], fill=c,
                      width=max(1, round(t * SS)))
        if t > 1:
            for x, y in ((x0, y0), (x1, y1)):
                self.disc(x, y, t / 2, c)

    def polyline(self, pts, c, t=1, closed=False):
        pts = list(pts)
        if closed:
            pts.append(pts[0])
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], c, t)

    def polygon(self, pts, c):
        self.pen.polygon([(x * SS, y * SS) for x, y in pts], fill=c)

    def rounded(self, x0, y0, x1, y1, r, c, outline=None, t=1):
        self.pen.rounded_rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], radius=r * SS, fill=c,
                                   outline=outline, width=round(t * SS) if outline else 0)

    def gradient(self, x0, y0, x1, y1, first, last, vertical=True):
        n = (y1 - y0) if vertical else (x1 - x0)
        for k in range(n * SS):
            t = k / max(1, n * SS - 1)
            col = tuple(round(a + (b - a) * t) for a, b in zip(first, last))
            if vertical:
                self.pen.rectangle([x0 * SS, y0 * SS + k, x1 * SS - 1, y0 * SS + k], fill=col)
            else:
                self.pen.rectangle([x0 * SS + k, y0 * SS, x0 * SS + k, y1 * SS - 1], fill=col)

    # ---- texts (drawn at the final size, over every shape) ----

    def text(self, x, y, s, c, cap=7, bold=True, face="Sans"):
        """`s` with the top of its capitals at y and its left side at x."""
        self.texts.append((x, y + cap, s, c, font_for_caps(cap, bold, face)))

    def centred_text(self, y, s, c, cap=7, bold=True, face="Sans", x0=0, x1=None):
        x1 = self.w if x1 is None else x1
        f = font_for_caps(cap, bold, face)
        self.texts.append(((x0 + x1 - f.getlength(s)) / 2, y + cap, s, c, f))

    def fitted_text(self, x0, x1, y0, y1, s, c, largest=14, bold=True):
        """`s` centred in the box at the largest capital height (up to `largest`) that fits."""
        cap = largest
        while cap > 5 and (text_width(s, cap, bold) > x1 - x0 - 2 or cap > y1 - y0):
            cap -= 1
        self.centred_text(y0 + (y1 - y0 - cap) / 2, s, c, cap, bold, x0=x0, x1=x1)
        return cap

    # ---- result ----

    def image(self):
        img = self.big.reduce(SS)
        pen = ImageDraw.Draw(img)
        for x, baseline, s, c, f in self.texts:
            pen.text((round(x), round(baseline)), s, fill=c, font=f, anchor="ls")
        return img

    def save_bmp(self, path):
        save_bmp(self.image(), path)


def text_width(s, cap=7, bold=True, face="Sans"):
    return font_for_caps(cap, bold, face).getlength(s)


def save_bmp(img, path):
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    img.convert("RGB").save(path, format="BMP")


def picture(path, w, h, draw, background=WHITE):
    """A 24-bit BMP of w x h drawn by draw(canvas) on `background`."""
    c = Canvas(w, h, background)
    draw(c)
    c.save_bmp(path)


def keyed_picture(path, w, h, draw, margin=KEY, background=WHITE):
    """Like picture(), inside a one-pixel margin of `margin`: the key colour of a bitmap
    drawn see-through over a window. The inside is drawn on its own so no edge blends
    into the margin."""
    inner = Canvas(w - 2, h - 2, background)
    draw(inner)
    img = Image.new("RGB", (w, h), margin)
    img.paste(inner.image(), (1, 1))
    save_bmp(img, path)


def save_animation(path, frames, delay_ms, see_through_corner=False):
    """An endlessly looping GIF of RGB frames on one shared palette. With
    `see_through_corner`, the colour of the top-left corner (the background the frames
    were drawn on) is see-through, and each frame replaces the previous one whole."""
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    strip = Image.new("RGB", (frames[0].width * len(frames), frames[0].height))
    for k, f in enumerate(frames):
        strip.paste(f, (k * f.width, 0))
    palette = strip.quantize(colors=64, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    indexed = [f.quantize(palette=palette, dither=Image.Dither.NONE) for f in frames]
    extra = {}
    if see_through_corner:
        extra["transparency"] = indexed[0].getpixel((0, 0))
    indexed[0].save(path, format="GIF", save_all=True, append_images=indexed[1:], duration=delay_ms, loop=0,
                    disposal=2, optimize=False, **extra)


def triangle(c, pts, col):
    c.polygon(pts, col)


def polar(cx, cy, r, degrees):
    a = math.radians(degrees)
    return cx + r * math.cos(a), cy + r * math.sin(a)
