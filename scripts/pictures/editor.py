"""Pictures of the configuration editor, the new-configuration wizard and the master-module
choice: the side bar and page banners, the page and tool buttons, one picture per product
model and the key pictograms the keypad pages offer."""

import math

from _kit import (BLACK, BLUE, DARK, GREEN, GREY, LIGHT, NAVY, ORANGE, RED, SKY, STEEL, TERMINAL, WHITE, YELLOW,
                  picture, text_width, triangle)

# Models of the products, with the word of their file names and the accent of their picture.
POWER = [("Morwen", "MORWEN", BLUE), ("Brakka", "BRAKKA", ORANGE), ("Velgan", "VELGAN", GREEN),
         ("Nerith", "NERITH", (150, 60, 170)), ("Halv", "HALVEK", RED), ("Ruvio", "RUVIO", YELLOW),
         ("Tessal", "TESSAL", (0, 150, 160))]
# Word, name, key columns and rows, round keys.
KEYPADS = [("Kesta", "KESTA", 3, 2, True), ("Valmo", "VALMO", 4, 2, True), ("Drenikb", "DRENIK", 4, 3, True),
           ("Sorvel", "SORVEL", 6, 3, False), ("Quarnel", "QUARNEL", 9, 4, False)]


# ---- products: power modules, the message panel, keypads, interfaces ----

def name_cap(name, width, largest):
    cap = largest
    while cap > 5 and text_width(name, cap) > width - 2:
        cap -= 1
    return cap


def power_module(name, accent, cap=None):
    def draw(c):
        w, h = c.w, c.h
        # Terminal strip with its screws, under the case.
        c.rect(4, h - 10, w - 4, h - 2, TERMINAL)
        for x in range(8, w - 6, 8):
            c.disc(x, h - 6, 2, LIGHT)
            c.line(x - 1.2, h - 6, x + 1.2, h - 6, DARK, 0.8)
        c.rounded(2, 2, w - 2, h - 10, 4, STEEL)
        c.rect(6, 6, w - 6, 10, accent)
        c.rounded(6, 13, w - 6, h - 14, 2, DARK)
        if name:
            c.fitted_text(8, w - 8, 15, h - 16, name, WHITE, largest=cap or 12)
        c.disc(w - 10, 8, 2, (80, 230, 80))
    return draw


def message_panel(c):
    w, h = c.w, c.h
    c.rect(w // 2 - 3, h - 12, w // 2 + 3, h - 2, GREY)
    c.rounded(w // 2 - 14, h - 3, w // 2 + 14, h, 1, GREY)
    c.rounded(2, 2, w - 2, h - 12, 2, DARK, outline=GREY)
    for y in range(6, h - 15, 4):
        for x in range(6, w - 5, 4):
            c.disc(x + 0.5, y + 0.5, 0.8, (90, 60, 20))
    c.fitted_text(4, w - 4, 6, h - 17, "PMV", ORANGE, largest=14)


def keypad(name, cols, rows, round_keys):
    def draw(c):
        w, h = c.w, c.h
        c.rounded(2, 2, w - 2, h - 2, 5, DARK)
        top, bottom, left, right = 6, h - 14, 8, w - 8
        cw, rh = (right - left) / cols, (bottom - top) / rows
        for j in range(rows):
            for i in range(cols):
                cx, cy = left + (i + 0.5) * cw, top + (j + 0.5) * rh
                if round_keys:
                    r = max(1.5, min(cw, rh) / 2 - 1.5)
                    c.disc(cx, cy, r, LIGHT)
                    c.disc(cx + r * 0.45, cy - r * 0.45, max(1, r / 4), (80, 230, 80))
                else:
                    hw, hh = max(1, cw / 2 - 1.5), max(1, rh / 2 - 1.5)
                    c.rounded(cx - hw, cy - hh, cx + hw, cy + hh, 1, LIGHT)
        c.fitted_text(4, w - 4, h - 12, h - 4, name, WHITE, largest=8)
    return draw


def interface_box(name, detail):
    def draw(c):
        w, h = c.w, c.h
        # The cable on the left, the box on the right.
        bx = w // 4
        c.line(2, h / 2, bx + 2, h / 2, BLACK, 3)
        c.rounded(bx, 4, w - 3, h - 4, 4, (90, 110, 140))
        c.rounded(bx + 4, h - 17, w - 7, h - 7, 1, DARK)
        if name:
            c.fitted_text(bx + 4, w - 7, h - 15, h - 9, name, WHITE, largest=7)
        detail(c, bx + 4, 8, w - 7, h - 20)
    return draw


def inputs_detail(c, x0, y0, x1, y1):
    n = 6
    r = max(1.5, min((x1 - x0) / n / 2 - 1, (y1 - y0) / 2 - 1))
    for k in range(n):
        c.disc(x0 + (x1 - x0) * (k + 0.5) / n, (y0 + y1) / 2, r, YELLOW)


def heater_detail(c, x0, y0, x1, y1):
    for k in range(3):
        x = x0 + (x1 - x0) * (k + 1) / 4
        c.polyline([(x + (3 if i % 2 else -3), y0 + (y1 - y0) * i / 6) for i in range(7)], ORANGE, 2)


def anemometer_detail(c, x0, y0, x1, y1):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    r = min(x1 - x0, y1 - y0) / 2 - 1
    for k in range(3):
        a = -math.pi / 2 + k * 2 * math.pi / 3
        ex, ey = cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a)
        c.line(cx, cy, ex, ey, WHITE, 1.2)
        c.disc(ex, ey, max(1.5, r / 4), WHITE)
    c.disc(cx, cy, 1.5, WHITE)


def relay_detail(c, x0, y0, x1, y1):
    n = 4
    for k in range(n):
        x = x0 + (x1 - x0) * k / n + 1
        c.rounded(x, y0 + 1, x + (x1 - x0) / n - 2, y1 - 1, 1, (230, 230, 235))
        c.disc(x + (x1 - x0) / n / 2 - 1, (y0 + y1) / 2, 1.5, RED)


def products(out):
    """One picture per model: the wizard's rows (80 x 55) and the master choice's wider
    ones for the master-capable models (136 x 61)."""
    folder = out / "Images/Products"
    # The same letter height on every model of a size, the one the longest name allows.
    small = min(name_cap(name, 80 - 16, 12) for _, name, _ in POWER)
    wide = min(name_cap(name, 136 - 16, 12) for _, name, _ in POWER[:5])
    for word, name, accent in POWER:
        picture(folder / ("ModPui_%s_2.bmp" % word), 80, 55, power_module(name, accent, small))
    for word, name, accent in POWER[:5]:
        picture(folder / ("ModPui_%s_3.bmp" % word), 136, 61, power_module(name, accent, wide))
    picture(folder / "ModPui_Pmv_2.bmp", 80, 55, message_panel)
    for word, name, cols, rows, round_keys in KEYPADS:
        picture(folder / ("ModCde_%s_2.bmp" % word), 80, 55, keypad(name, cols, rows, round_keys))
    for word, name, detail in (("Ostrel", "OSTREL", inputs_detail), ("Cavro", "CAVRO", relay_detail),
                               ("Chauff", "CHAUFF", heater_detail), ("Anemo", "ANEMO", anemometer_detail)):
        picture(folder / ("ModInt_%s_2.bmp" % word), 80, 55, interface_box(name, detail))


# ---- side bar, page banners ----

def editor_banners(out):
    env = out / "Images/Environment"

    def side_banner(c):
        # White under the glyphs and the label arcs (all drawn on white); a pale blue band
        # and a navy line along the edge of the pages, which cover the banner from x = 152.
        c.gradient(143, 0, 150, c.h, WHITE, SKY, vertical=False)
        c.rect(150, 0, 152, c.h, NAVY)
        # Between the last page entry and the save buttons.
        c.centred_text(604, "KORVANE", NAVY, 14, x0=0, x1=143)

    def arc_blue(c):
        # A pale blue arc under the side bar's labels.
        pts = [(x / 4, c.h * (0.55 * ((x / 4 - c.w / 2) / (c.w / 2)) ** 2 + 0.15)) for x in range(0, c.w * 4 + 1)]
        c.polygon(pts + [(c.w, c.h), (0, c.h)], SKY)
        c.rect(0, c.h - 2, c.w, c.h, (120, 160, 220))

    def top_banner(c):
        # White under the titles and buttons, a pale band and a navy line along the bottom.
        c.gradient(0, c.h - 10, c.w, c.h - 2, WHITE, SKY)
        c.rect(0, c.h - 2, c.w, c.h, NAVY)

    picture(env / "BanniereGauche.bmp", 160, 731, side_banner)
    picture(env / "ArcBlue.bmp", 142, 32, arc_blue)
    picture(env / "BanniereHaut.bmp", 756, 76, top_banner)


# ---- editor buttons ----

def floppy(c, x, y, s, col=BLUE):
    c.rounded(x, y, x + s, y + s, 2, col)
    c.rect(x + s // 5, y, x + s * 4 // 5, y + s * 3 // 8, LIGHT)
    c.rect(x + s * 3 // 5, y + 2, x + s * 7 // 10, y + s * 3 // 8 - 2, col)
    c.rect(x + s // 6, y + s // 2, x + s * 5 // 6, y + s - 2, WHITE)


def pencil(c, x0, y0, x1, y1, t=4):
    c.line(x0, y0, x1, y1, ORANGE, t)
    a = math.atan2(y1 - y0, x1 - x0)
    c.line(x1 - 2 * math.cos(a), y1 - 2 * math.sin(a), x1, y1, RED, t)
    nx, ny = -math.sin(a) * t / 2, math.cos(a) * t / 2
    tip = (x0 - (t + 2) * math.cos(a), y0 - (t + 2) * math.sin(a))
    triangle(c, [(x0 + nx, y0 + ny), (x0 - nx, y0 - ny), tip], (235, 200, 150))
    c.disc(tip[0] + math.cos(a), tip[1] + math.sin(a), 1, DARK)


def plus_minus(col, plus):
    def draw(c):
        m = c.w / 2
        c.disc(m, m, m - 1, col)
        t = max(2, c.w // 8)
        c.rect(m - m * 0.55, m - t / 2, m + m * 0.55, m + t / 2, WHITE)
        if plus:
            c.rect(m - t / 2, m - m * 0.55, m + t / 2, m + m * 0.55, WHITE)
    return draw


def interlock_move(up):
    def draw(c):
        # A list of three lines and an arrow that moves the shown one.
        for k in range(3):
            c.rect(3, 6 + k * 8, 15, 9 + k * 8, GREY)
        if up:
            triangle(c, [(16.5, 15), (23.5, 4), (30.5, 15)], GREEN)
            c.rect(21, 14, 26, 27, GREEN)
        else:
            triangle(c, [(16.5, 16), (23.5, 27), (30.5, 16)], GREEN)
            c.rect(21, 4, 26, 17, GREEN)
    return draw


def editor_buttons(out):
    icons = out / "Images/Icons"

    def keypad_button(c):
        c.rounded(10, 4, c.w - 10, c.h - 4, 6, DARK)
        for j in range(2):
            for i in range(4):
                c.disc(24 + i * 16, 17 + j * 15, 5.5, LIGHT)

    def power_button(c):
        power_module("", BLUE)(c)
        m = c.w / 2
        c.polygon([(m + 4, 15), (m - 7, c.h / 2 - 0), (m, c.h / 2 - 2), (m - 4, c.h - 16), (m + 7, c.h / 2 - 4),
                   (m, c.h / 2 - 2)], YELLOW)

    def interlock_button(c):
        # A padlock: the outputs are held until the condition is met.
        c.ring(24, 18, 9, GREY, 4)
        c.rounded(8, 20, 40, 44, 3, YELLOW, outline=ORANGE, t=2)
        c.disc(24, 29, 3.5, DARK)
        c.rect(23, 30, 26, 38, DARK)

    def perso_button(c):
        c.rect(6, 6, 34, 44, BLACK)
        c.rect(7, 7, 33, 43, WHITE)
        for y in (14, 20, 26):
            c.rect(10, y, 30, y + 2, LIGHT)
        pencil(c, 18, 38, 42, 13, 5)

    def general_button(c):
        for y, pos in ((12, 30), (24, 14), (36, 24)):
            c.rounded(6, y - 1, 42, y + 2, 1, GREY)
            c.rounded(pos - 3, y - 6, pos + 4, y + 7, 1.5, BLUE, outline=NAVY)

    def home_icon(c):
        triangle(c, [(3, 21), (20, 4), (37, 21)], RED)
        c.rect(8, 19, 32, 36, (240, 230, 200))
        c.frame(8, 19, 32, 36, (150, 90, 40))
        c.rect(17, 25, 24, 36, (150, 90, 40))

    def save_icon(c):
        floppy(c, 6, 6, 28)

    def save_as_icon(c):
        floppy(c, 4, 4, 26)
        pencil(c, 22, 33, 37, 17, 4)

    def print_icon(c):
        c.rect(11, 4, 29, 16, WHITE)
        c.frame(11, 4, 29, 16, BLACK)
        c.rounded(4, 15, 36, 29, 2, GREY, outline=BLACK)
        c.rect(11, 25, 29, 37, WHITE)
        c.frame(11, 25, 29, 37, BLACK)
        for y in (29, 32):
            c.rect(14, y, 26, y + 1, BLACK)
        c.disc(31, 19, 1.5, GREEN)

    def export_icon(c):
        c.rect(4, 6, 24, 34, BLACK)
        c.rect(5, 7, 23, 33, WHITE)
        for y in (12, 17, 22):
            c.rect(8, y, 20, y + 2, LIGHT)
        arrow(c, 14, 26, 37, 26, GREEN, 4)

    def arrow_top(c):
        triangle(c, [(3, c.h - 5), (c.w / 2, 4), (c.w - 3, c.h - 5)], BLUE)

    def arrow_bottom(c):
        triangle(c, [(3, 5), (c.w / 2, c.h - 4), (c.w - 3, 5)], BLUE)

    def help_icon(c):
        c.disc(c.w / 2, c.h / 2, c.w / 2 - 3, BLUE)
        c.centred_text(c.h / 2 - 13, "?", WHITE, 26)

    picture(icons / "BtnModCde.bmp", 96, 48, keypad_button)
    picture(icons / "BtnModPui.bmp", 96, 48, power_button)
    picture(icons / "BtnModInt.bmp", 60, 48, interface_box("", inputs_detail))
    picture(icons / "BtnAsserv.bmp", 48, 48, interlock_button)
    picture(icons / "Perso.bmp", 48, 48, perso_button)
    picture(icons / "BtnGeneraux.bmp", 48, 48, general_button)
    picture(icons / "Home.bmp", 40, 40, home_icon)
    picture(icons / "Save.bmp", 40, 40, save_icon)
    picture(icons / "Save_As.bmp", 40, 40, save_as_icon)
    picture(icons / "Print.bmp", 40, 40, print_icon)
    picture(icons / "Export.bmp", 40, 40, export_icon)
    picture(icons / "ArrowTop.bmp", 22, 22, arrow_top)
    picture(icons / "ArrowBottom.bmp", 22, 22, arrow_bottom)
    picture(icons / "Help.bmp", 48, 48, help_icon)
    picture(icons / "AddAsser.bmp", 30, 30, plus_minus(GREEN, True))
    picture(icons / "RemAsser.bmp", 30, 30, plus_minus(RED, False))
    picture(icons / "AsserUp.bmp", 30, 30, interlock_move(True))
    picture(icons / "AsserDown.bmp", 30, 30, interlock_move(False))


def arrow(c, x0, y0, x1, y1, col, t=4):
    a = math.atan2(y1 - y0, x1 - x0)
    c.line(x0, y0, x1 - 5 * math.cos(a), y1 - 5 * math.sin(a), col, t)
    tip = [(x1 + 2 * math.cos(a), y1 + 2 * math.sin(a))]
    for s in (-1, 1):
        tip.append((x1 - 11 * math.cos(a + s * 0.55), y1 - 11 * math.sin(a + s * 0.55)))
    triangle(c, tip, col)


# ---- wizard and export dialog ----

def wizard_and_export(out):
    icons = out / "Images/Icons"

    def battery(c):
        c.rect(10, 6, 20, 13, GREY)
        c.rect(c.w - 20, 6, c.w - 10, 13, GREY)
        c.rounded(4, 12, c.w - 4, c.h - 3, 3, DARK)
        c.rect(6, 14, c.w - 6, c.h - 5, (60, 66, 78))
        c.rect(11, 24, 19, 27, WHITE)
        c.rect(13.5, 21.5, 16.5, 29.5, WHITE)
        c.rect(c.w - 19, 24, c.w - 11, 27, WHITE)
        c.centred_text(c.h - 14, "12/24", YELLOW, 7)

    def export_big(c):
        c.rect(6, 8, 32, 46, BLACK)
        c.rect(7, 9, 31, 45, WHITE)
        for y in (15, 21, 27, 33):
            c.rect(11, y, 27, y + 2, LIGHT)
        arrow(c, 20, 38, 51, 38, GREEN, 5)

    def show_dir(c):
        c.rounded(6, 14, 28, 22, 2, YELLOW)
        c.rounded(6, 18, 49, 44, 2, YELLOW, outline=ORANGE)
        c.polygon([(14, 26), (52, 26), (46, 44), (7, 44)], (255, 236, 150))
        c.polyline([(14, 26), (52, 26), (46, 44), (7, 44)], ORANGE, 1.5, closed=True)

    def cancel_big(c):
        c.line(13, 13, 42, 42, RED, 6)
        c.line(42, 13, 13, 42, RED, 6)

    picture(icons / "Battery.bmp", 56, 44, battery)
    picture(icons / "Add.bmp", 20, 20, plus_minus(GREEN, True))
    picture(icons / "Remove.bmp", 20, 20, plus_minus(RED, False))
    picture(icons / "Export_2.bmp", 55, 55, export_big)
    picture(icons / "ShowDir.bmp", 55, 55, show_dir)
    picture(icons / "Cancel_2.bmp", 55, 55, cancel_big)


# ---- key pictograms (Images/Touches): the same symbols on round and square keys ----

def symbol_beacon(c, cx, cy, s, col):
    c.rect(cx - s * 0.45, cy + s * 0.25, cx + s * 0.45, cy + s * 0.4, col)
    c.disc(cx, cy + s * 0.2, s * 0.3, col)
    for a in (-150, -120, -90, -60, -30):
        r = math.radians(a)
        c.line(cx + s * 0.42 * math.cos(r), cy + s * 0.1 + s * 0.42 * math.sin(r),
               cx + s * 0.62 * math.cos(r), cy + s * 0.1 + s * 0.62 * math.sin(r), col, 2)


def symbol_speaker(c, cx, cy, s, col):
    c.rect(cx - s * 0.5, cy - s * 0.15, cx - s * 0.3, cy + s * 0.15, col)
    triangle(c, [(cx - s * 0.32, cy), (cx + s * 0.05, cy - s * 0.42), (cx + s * 0.05, cy + s * 0.42)], col)
    for k in (1, 2):
        c.arc(cx + s * 0.05, cy, s * 0.2 * k, -45, 45, col, 2.4)


def symbol_horn(c, cx, cy, s, col):
    triangle(c, [(cx - s * 0.45, cy), (cx + s * 0.45, cy - s * 0.35), (cx + s * 0.45, cy + s * 0.35)], col)
    c.rect(cx - s * 0.5, cy - s * 0.08, cx - s * 0.2, cy + s * 0.08, col)


def symbol_headlight(c, cx, cy, s, col):
    c.disc(cx - s * 0.1, cy, s * 0.3, col)
    c.rect(cx - s * 0.45, cy - s * 0.3, cx - s * 0.1, cy + s * 0.3, col)
    for k in (-2, -1, 0, 1, 2):
        y = cy + k * s * 0.14
        c.line(cx + s * 0.28, y, cx + s * 0.55, y + s * 0.04, col, 2)


def symbol_arrow(left):
    def draw(c, cx, cy, s, col):
        d = -1 if left else 1
        c.rect(cx - s * (0.4 if left else 0.45), cy - s * 0.1, cx + s * (0.45 if left else 0.4), cy + s * 0.1, col)
        tip = cx + d * s * 0.55
        triangle(c, [(tip, cy), (tip - d * s * 0.4, cy - s * 0.35), (tip - d * s * 0.4, cy + s * 0.35)], col)
    return draw


def symbol_hazard(c, cx, cy, s, col):
    h = s * 0.95
    c.polyline([(cx, cy - h * 0.55), (cx - h * 0.55, cy + h * 0.4), (cx + h * 0.55, cy + h * 0.4)], col, 3, True)
    c.polyline([(cx, cy - h * 0.22), (cx - h * 0.25, cy + h * 0.22), (cx + h * 0.25, cy + h * 0.22)], col, 2, True)


def symbol_worklight(c, cx, cy, s, col):
    c.rect(cx - s * 0.3, cy - s * 0.45, cx + s * 0.3, cy - s * 0.1, col)
    for k in (-2, -1, 0, 1, 2):
        x = cx + k * s * 0.15
        c.line(x, cy, x + k * s * 0.08, cy + s * 0.45, col, 2)


def symbol_stop(c, cx, cy, s, col):
    r = s * 0.52
    c.polyline([(cx + r * math.cos(math.radians(22.5 + 45 * k)), cy + r * math.sin(math.radians(22.5 + 45 * k)))
                for k in range(8)], col, 2, True)
    c.centred_text(cy - 3.5, "STOP", col, 7, x0=cx - s, x1=cx + s)


def symbol_power(c, cx, cy, s, col):
    c.arc(cx, cy, s * 0.38, -60, 240, col, 3)
    c.line(cx, cy - s * 0.5, cx, cy - s * 0.05, col, 3)


def symbol_bulb(c, cx, cy, s, col):
    c.ring(cx, cy - s * 0.12, s * 0.3, col, 2.5)
    c.rect(cx - s * 0.13, cy + s * 0.2, cx + s * 0.13, cy + s * 0.42, col)


def symbol_lightbar(c, cx, cy, s, col):
    x0, x1 = cx - s * 0.6, cx + s * 0.6
    c.frame(round(x0), round(cy - s * 0.15), round(x1), round(cy + s * 0.15), col, 2)
    for k in range(4):
        a = x0 + (x1 - x0) * k / 4
        c.rect(a + 3, cy - s * 0.08, a + (x1 - x0) / 4 - 2, cy + s * 0.08, col)
    c.rect(cx - s * 0.4, cy + s * 0.15, cx - s * 0.3, cy + s * 0.35, col)
    c.rect(cx + s * 0.3, cy + s * 0.15, cx + s * 0.4, cy + s * 0.35, col)


PICTOGRAMS = [
    ("Gyrophare", symbol_beacon), ("Sirene", symbol_speaker), ("Klaxon", symbol_horn),
    ("Phare", symbol_headlight), ("FlecheGauche", symbol_arrow(True)), ("FlecheDroite", symbol_arrow(False)),
    ("Warning", symbol_hazard), ("FeuTravail", symbol_worklight), ("Stop", symbol_stop),
    ("Marche", symbol_power), ("Eclairage", symbol_bulb), ("Rampe", symbol_lightbar),
]


def key_pictograms(out):
    """Drawn at the size of the editor's two image lists: round keys 61 x 61 (.trm),
    square keys 70 x 50 (.tcm); both are BMP files whatever their extension."""
    folder = out / "Images/Touches"
    for name, symbol in PICTOGRAMS:
        def round_key(c, symbol=symbol):
            c.disc(30.5, 30.5, 29, DARK)
            c.ring(30.5, 30.5, 28.25, GREY, 1.5)
            symbol(c, 30.5, 30.5, 30, WHITE)

        def square_key(c, symbol=symbol):
            c.rounded(1, 1, 69, 49, 5, DARK)
            symbol(c, 35, 25, 30, WHITE)
        picture(folder / ("%s.trm" % name), 61, 61, round_key)
        picture(folder / ("%s.tcm" % name), 70, 50, square_key)


def draw(out):
    products(out)
    editor_banners(out)
    editor_buttons(out)
    wizard_and_export(out)
    key_pictograms(out)
