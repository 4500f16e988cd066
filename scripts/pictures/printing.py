"""Pictures of the connection sheets (Images/Print/): the cover's background and logos, the
module pages' background, one drawing per module page and the three address-switch
pictures of the Tessal module.

The drawings take the places of their pins, keys, lamps and dimensions from the table the
program lays its pages out with (src/printing/PrintSlots.inc), so every label sits beside
the pin drawn for it. Pictures shown at their own size are drawn at 96 dots per inch (one
pixel per screen dot, as the program shows them); the drawings are black and white, one
bit per pixel, which keeps each file small."""

import re
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

TOP = Path(__file__).resolve().parents[2]
TABLE = TOP / "src" / "printing" / "PrintSlots.inc"
FONTS = Path("/usr/share/fonts/truetype/liberation2")

DPMM = 96 / 25.4  # dots per millimetre of a picture shown at its own size
BLUE = (26, 79, 147)
LIGHT = (214, 226, 242)
WHITE = (255, 255, 255)
GREEN = (20, 130, 60)

# Text heights in millimetres of the label fonts, to centre a pin on its label.
HEIGHT = {"a10": 4.4, "a8": 3.5, "a6": 2.7}


def font(size_px, bold=True):
    name = "LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"
    try:
        return ImageFont.truetype(str(FONTS / name), size_px)
    except OSError:
        return ImageFont.load_default()


def read_table():
    """The pages of the layout table: key, drawing file, area and the drawn parts."""
    text = TABLE.read_text(encoding="utf-8")
    text = text[text.index("(") + 1:text.rindex(")")]
    pages = []
    for raw in text.splitlines():
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        w = line.split()
        if w[0] == "page":
            pages.append({"key": w[1], "file": w[2], "area": tuple(map(float, w[4:8])),
                          "bodies": [], "pins": [], "keys": [], "boxes": [], "dims": [],
                          "lamps": []})
            continue
        p = pages[-1]
        if w[0] == "body":
            p["bodies"].append(tuple(map(float, w[1:5])))
        elif w[0] in ("col", "row"):
            x, y, step = map(float, w[1:4])
            fnt = w[4]
            pins = []
            for i, name in enumerate(w[5:]):
                if name == "-":
                    continue
                px, py = (x, y + i * step) if w[0] == "col" else (x + i * step, y)
                pins.append((px, py, fnt, name))
            p["pins"].append((w[0], pins))
        elif w[0] == "lbl":
            p["pins"].append(("lbl", [(float(w[1]), float(w[2]), w[3], w[4])]))
        elif w[0] == "keys":
            first, x0, y0, dx, dy, cols, n, kw, kh = map(float, w[1:10])
            for i in range(int(n)):
                x = x0 + (i % int(cols)) * dx
                y = y0 + (i // int(cols)) * dy
                p["keys"].append((x, y, kw, kh, w[13]))
        elif w[0] == "img":
            p["boxes"].append(tuple(map(float, w[2:6])))
        elif w[0] == "line":
            p["lamps"].append((float(w[2]), float(w[3])))
        elif w[0] == "dim":
            p["dims"].append(tuple(map(float, w[1:5])))
    return pages


class Sheet:
    """A one-bit drawing of a page's drawing area, addressed in page millimetres."""

    def __init__(self, area):
        self.ax, self.ay, aw, ah = area
        self.image = Image.new("1", (round(aw * DPMM), round(ah * DPMM)), 1)
        self.d = ImageDraw.Draw(self.image)

    def pt(self, x, y):
        return ((x - self.ax) * DPMM, (y - self.ay) * DPMM)

    def rect(self, x, y, w, h, width=2, fill=None):
        self.d.rectangle([self.pt(x, y), self.pt(x + w, y + h)], outline=0, width=width, fill=fill)

    def circle(self, cx, cy, r, width=2):
        (x0, y0), (x1, y1) = self.pt(cx - r, cy - r), self.pt(cx + r, cy + r)
        self.d.ellipse([x0, y0, x1, y1], outline=0, width=width)

    def line(self, x1, y1, x2, y2, width=1):
        self.d.line([self.pt(x1, y1), self.pt(x2, y2)], fill=0, width=width)

    def arrow(self, x1, y1, x2, y2):
        """A dimension: the measured span with an arrow head at each end."""
        self.line(x1, y1, x2, y2)
        horizontal = abs(y2 - y1) < abs(x2 - x1)
        for (x, y, s) in ((x1, y1, 1), (x2, y2, -1)):
            if horizontal:
                self.d.polygon([self.pt(x, y), self.pt(x + 2 * s, y - 0.8), self.pt(x + 2 * s, y + 0.8)], fill=0)
                self.line(x, y - 2, x, y + 2)
            else:
                self.d.polygon([self.pt(x, y), self.pt(x - 0.8, y + 2 * s), self.pt(x + 0.8, y + 2 * s)], fill=0)
                self.line(x - 2, y, x + 2, y)


def draw_page(page, folder):
    s = Sheet(page["area"])
    key = page["key"]
    bodies = page["bodies"]
    mechanical = key.startswith("Meca_")

    for (x, y, w, h) in bodies:
        s.rect(x, y, w, h, width=3)
        if mechanical or key in ("Kesta", "Valmo", "Drenik", "Drenik_2", "Sorvel", "Quarnel"):
            # Fixing holes in the corners.
            for (hx, hy) in ((x + 4, y + 4), (x + w - 4, y + 4), (x + 4, y + h - 4), (x + w - 4, y + h - 4)):
                s.circle(hx, hy, 1.5)
        if mechanical:
            # The block's identification sticker and its cooling fins.
            s.rect(x + w * 0.55, y + h * 0.35, w * 0.35, h * 0.15, width=1)
            for i in range(1, 8):
                s.line(x + 3, y + i * h / 8, x + w * 0.45, y + i * h / 8)

    def body_right(y):
        right = None
        for (bx, by, bw, bh) in bodies:
            if by - 2 <= y <= by + bh + 2:
                right = max(right or 0, bx + bw)
        return right

    for kind, pins in page["pins"]:
        drawn = [p for p in pins if p[2] in HEIGHT]
        if not drawn:
            continue
        for (x, y, fnt, name) in drawn:
            cy = y + HEIGHT[fnt] / 2
            lamp = re.match(r"Lbl_V\d+_", name) is not None
            if any(abs(ly - cy) < 1.5 for (lx, ly) in page["lamps"]):
                continue  # the page draws its own line from this label to its lamp
            if kind == "row":
                # Labels side by side sit under their lamps.
                s.circle(x + 3, y - 4, 1.6)
                s.line(x + 3, y - 2.4, x + 3, y)
                continue
            if lamp:
                s.circle(x - 12.5, cy, 1.6)
            else:
                s.rect(x - 14, cy - 1.5, 3, 3, width=1, fill=0)
            s.line(x - 11, cy, x - 1, cy)
            right = body_right(cy)
            if right is not None and right < x - 14:
                s.line(right, cy, x - 14, cy)
        if kind == "col" and len(drawn) > 1 and not page["lamps"]:
            # The connector that holds the column's pins.
            x = drawn[0][0]
            top = drawn[0][1] - 1
            bottom = drawn[-1][1] + HEIGHT[drawn[-1][2]] + 1
            s.rect(x - 16, top, 7, bottom - top, width=1)

    for (x, y, w, h, shape) in page["keys"]:
        if shape == "round":
            s.circle(x + w / 2, y + h / 2, max(w, h) / 2 + 1.5, width=3)
        else:
            s.rect(x - 1, y - 1, w + 2, h + 2, width=2)
    for (x, y, w, h) in page["boxes"]:
        s.rect(x - 1, y - 1, w + 2, h + 2, width=2)
    for (x, y) in page["lamps"]:
        s.circle(x - 2, y, 1.8)
    for (x1, y1, x2, y2) in page["dims"]:
        s.arrow(x1, y1, x2, y2)

    s.image.save(folder / page["file"])


def save_colour(image, path):
    """Colour pictures with a small palette: a fraction of the size of 24-bit files."""
    image.convert("P", palette=Image.Palette.ADAPTIVE, colors=16).save(path)


# Where the sheets' frames may start and end, in millimetres down the background: the
# header labels (creation date and time, printing date) reach about 11.4 mm down it, the
# footer (page stamp, maker's line) starts 280.5 mm down; all have opaque backgrounds, so a
# line under them would show cut around their texts.
HEADER_BOTTOM = 14
FOOTER_TOP = 279


def draw_walls(folder):
    # Backgrounds are stretched over the sheet: a low resolution is enough.
    scale = 1.5
    w, h = round(205.3 * scale), round(293 * scale)

    def mm(v):
        return round(v * scale)

    wall = Image.new("RGB", (w, h), WHITE)
    d = ImageDraw.Draw(wall)
    # The title band the module pages write their white titles on, 190 mm wide from the
    # frame's left side: the titles start 18.6 mm right of the background's left edge on
    # most pages and 10.1 mm on the anemometer page, whose background sits further right.
    d.rectangle([mm(6), mm(18.5), mm(196), mm(31)], fill=BLUE)
    d.rectangle([mm(196), mm(18.5), mm(198), mm(31)], fill=LIGHT)
    d.line([mm(16), mm(FOOTER_TOP), mm(198), mm(FOOTER_TOP)], fill=BLUE, width=2)
    # The frame starts under the header: the printing date is written above it.
    d.rectangle([mm(6), mm(HEADER_BOTTOM), mm(199), mm(FOOTER_TOP)], outline=LIGHT, width=1)
    save_colour(wall, folder / "Mod_Wall.bmp")

    cover = Image.new("RGB", (w, h), WHITE)
    d = ImageDraw.Draw(cover)
    d.rectangle([mm(6), mm(HEADER_BOTTOM), mm(199), mm(FOOTER_TOP)], outline=BLUE, width=2)
    d.rectangle([mm(20), mm(52), mm(190), mm(84)], fill=LIGHT)
    d.rectangle([mm(20), mm(52), mm(190), mm(54)], fill=BLUE)
    d.rectangle([mm(20), mm(82), mm(190), mm(84)], fill=BLUE)
    d.line([mm(20), mm(238), mm(190), mm(238)], fill=BLUE, width=2)
    save_colour(cover, folder / "PdG_Wall.bmp")


def draw_logos(folder):
    w, h = round(25.9 * DPMM), round(13.5 * DPMM)
    logo = Image.new("RGB", (w, h), WHITE)
    d = ImageDraw.Draw(logo)
    d.rounded_rectangle([1, 1, w - 2, h - 2], radius=8, fill=BLUE)
    d.ellipse([6, h / 2 - 10, 26, h / 2 + 10], outline=WHITE, width=3)
    d.text((30, h / 2), "KORVANE", fill=WHITE, font=font(11), anchor="lm")
    save_colour(logo, folder / "PdG_LogoKorv.bmp")

    w, h = round(67.7 * DPMM), round(9.5 * DPMM)
    azur = Image.new("RGB", (w, h), WHITE)
    d = ImageDraw.Draw(azur)
    # Two blank rows at the bottom: the service's fax and e-mail lines start right under
    # the picture, and their opaque background would cover a line drawn at its very edge.
    d.rectangle([0, 0, w - 1, h - 3], outline=GREEN, width=2)
    d.rectangle([0, 0, 86, h - 3], fill=GREEN)
    d.text((43, h / 2), "N° Azur", fill=WHITE, font=font(15), anchor="mm")
    d.text((86 + (w - 86) / 2, h / 2), "0 800 00 00 00", fill=GREEN, font=font(17), anchor="mm")
    save_colour(azur, folder / "PdG_NumAzur.bmp")


def draw_switches(folder):
    """The two address switches of a Tessal module: off-off for A, 1 on for B, 2 on for C."""
    w, h = round(10.6 * DPMM), round(18.5 * DPMM)
    for name, on in (("SwA", (False, False)), ("SwB", (True, False)), ("SwC", (False, True))):
        im = Image.new("1", (w, h), 1)
        d = ImageDraw.Draw(im)
        d.rectangle([0, 0, w - 1, h - 1], outline=0, width=2)
        f = font(9)
        d.text((w / 2, 7), "ON", fill=0, font=f, anchor="mm")
        for i, state in enumerate(on):
            x0 = 6 + i * 16
            d.rectangle([x0, 14, x0 + 11, h - 16], outline=0, width=1)
            knob = (16, 30) if state else (h - 32, h - 18)
            d.rectangle([x0 + 2, knob[0], x0 + 9, knob[1]], fill=0)
            d.text((x0 + 6, h - 8), str(i + 1), fill=0, font=f, anchor="mm")
        im.save(folder / f"Elec_Tessal_{name}.bmp")


def draw(out):
    folder = Path(out) / "Images" / "Print"
    folder.mkdir(parents=True, exist_ok=True)
    for page in read_table():
        draw_page(page, folder)
    draw_walls(folder)
    draw_logos(folder)
    draw_switches(folder)


if __name__ == "__main__":
    import sys

    draw(Path(sys.argv[1]) if len(sys.argv) > 1 else TOP / "build")
