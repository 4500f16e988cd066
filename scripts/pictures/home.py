"""Pictures of the home window and the windows around it: language flags, the home
buttons, the Korvane banners, the name dialog's tile and the loading animation."""

import math

from _kit import (BLACK, BLUE, GREEN, GREY, KEY, LIGHT, NAVY, ORANGE, RED, WHITE, YELLOW, Canvas, keyed_picture,
                  picture, save_animation, text_width, triangle)


# ---- flags: drawn see-through over the language window, so they keep a key margin ----

def flags(out):
    def flag(name, w, h, draw):
        def inside(c):
            draw(c)
            c.frame(0, 0, c.w, c.h, GREY)
        keyed_picture(out / "Images/Flags" / name, w, h, inside)

    def vertical(colours):
        def draw(c):
            n = len(colours)
            for i, col in enumerate(colours):
                c.rect(c.w * i // n, 0, c.w * (i + 1) // n, c.h, col)
        return draw

    def horizontal(colours, weights):
        def draw(c):
            total, y = sum(weights), 0
            for k, (col, weight) in enumerate(zip(colours, weights)):
                y1 = c.h if k == len(colours) - 1 else y + c.h * weight // total
                c.rect(0, y, c.w, y1, col)
                y = y1
        return draw

    def uk(c):
        c.rect(0, 0, c.w, c.h, (1, 33, 105))
        for a, b in (((0, 0), (c.w, c.h)), ((0, c.h), (c.w, 0))):
            c.line(a[0], a[1], b[0], b[1], WHITE, 9)
        for a, b in (((0, 0), (c.w, c.h)), ((0, c.h), (c.w, 0))):
            c.line(a[0], a[1], b[0], b[1], RED, 3)
        c.rect(c.w // 2 - 8, 0, c.w // 2 + 8, c.h, WHITE)
        c.rect(0, c.h // 2 - 8, c.w, c.h // 2 + 8, WHITE)
        c.rect(c.w // 2 - 5, 0, c.w // 2 + 5, c.h, RED)
        c.rect(0, c.h // 2 - 5, c.w, c.h // 2 + 5, RED)

    flag("France.bmp", 96, 59, vertical([(0, 35, 149), WHITE, (237, 41, 57)]))
    flag("UK.bmp", 96, 63, uk)
    flag("Germany.bmp", 96, 63, horizontal([BLACK, (221, 0, 0), (255, 206, 0)], [1, 1, 1]))
    flag("Italy.bmp", 96, 59, vertical([(0, 146, 70), WHITE, (206, 43, 55)]))
    flag("Spain.bmp", 96, 60, horizontal([(170, 21, 27), (241, 191, 0), (170, 21, 27)], [1, 2, 1]))

    def globe(c):
        # The home window's "change the language" button.
        c.disc(11, 11, 10, (60, 130, 220))
        for rx in (3.5, 7.5):
            c.ellipse_outline(11, 11, rx, 9.5, WHITE, 1)
        c.line(11, 1.5, 11, 20.5, WHITE, 1.2)
        for y, half in ((11, 9.5), (6, 7.5), (16, 7.5)):
            c.line(11 - half, y, 11 + half, y, WHITE, 1.2)
        c.ring(11, 11, 10, NAVY, 1.2)
    picture(out / "Images/Flags/Globe.bmp", 22, 22, globe)


# ---- home window buttons (glyphs on the window's white) ----

def folder(c, x, y, w, h, col=YELLOW):
    c.rounded(x, y, x + w // 2, y + 6, 2, col)
    c.rounded(x, y + 4, x + w, y + h, 2, col, outline=ORANGE)


def chip(c, x, y, w, h):
    for k in range(x + 3, x + w - 2, 6):
        c.rect(k, y - 4, k + 3, y, GREY)
        c.rect(k, y + h, k + 3, y + h + 4, GREY)
    c.rounded(x, y, x + w, y + h, 2, (40, 40, 40))
    c.disc(x + 5, y + 5, 2, GREY)


def arrow(c, x0, y0, x1, y1, col, t=4):
    a = math.atan2(y1 - y0, x1 - x0)
    c.line(x0, y0, x1 - 5 * math.cos(a), y1 - 5 * math.sin(a), col, t)
    tip = [(x1 + 2 * math.cos(a), y1 + 2 * math.sin(a))]
    for s in (-1, 1):
        tip.append((x1 - 11 * math.cos(a + s * 0.55), y1 - 11 * math.sin(a + s * 0.55)))
    triangle(c, tip, col)


def home_buttons(out):
    def hex_folder(c):
        folder(c, 4, 10, 40, 30)
        c.centred_text(24, "HEX", NAVY, 8, x0=4, x1=44)

    def write_part(c):
        chip(c, 52, 16, 30, 26)
        c.text(5, 4, "GO", GREEN, 12)
        arrow(c, 8, 34, 48, 30, GREEN)

    def read_part(c):
        chip(c, 6, 16, 30, 26)
        arrow(c, 40, 29, 68, 29, BLUE)

    def param(c):
        for k in range(8):
            a = k * math.pi / 4
            c.disc(24 + 17 * math.cos(a), 24 + 17 * math.sin(a), 4.5, GREY)
        c.disc(24, 24, 16, GREY)
        c.disc(24, 24, 6.5, WHITE)

    def file_new(c):
        c.polygon([(10, 4), (30, 4), (36, 10), (36, 44), (10, 44)], BLACK)
        c.polygon([(11, 5), (29.5, 5), (35, 10.5), (35, 43), (11, 43)], WHITE)
        for y in (16, 22, 28, 34):
            c.rect(14, y, 32, y + 2, LIGHT)
        c.disc(36, 10, 6, YELLOW)
        for k in range(8):
            a = k * math.pi / 4
            c.line(36 + 7 * math.cos(a), 10 + 7 * math.sin(a), 36 + 10 * math.cos(a), 10 + 10 * math.sin(a),
                   ORANGE, 1.5)

    def open_icon(c):
        folder(c, 4, 12, 36, 28)
        c.polygon([(10, 20), (46, 20), (40, 40), (4, 40)], (250, 220, 90))
        c.polyline([(10, 20), (46, 20), (40, 40), (4, 40)], ORANGE, 1.5, closed=True)

    def diagnostic(c):
        c.rect(20, 38, 28, 42, GREY)
        c.rounded(14, 41, 34, 45, 1, GREY)
        c.rounded(4, 8, 44, 38, 3, BLACK, outline=GREY, t=2)
        pts = [(7, 24), (14, 24), (18, 14), (24, 33), (28, 20), (32, 24), (41, 24)]
        c.polyline(pts, (40, 220, 60), 2)

    def exit_icon(c):
        c.rect(8, 4, 30, 44, (150, 90, 40))
        c.frame(8, 4, 30, 44, BLACK)
        c.disc(25, 24, 2, YELLOW)
        arrow(c, 24, 24, 45, 24, RED)

    def couteau(c):
        c.line(12, 20, 30, 6, GREY, 3)
        c.line(36, 30, 44, 42, GREY, 3)
        c.rounded(4, 19, 45, 31, 6, RED)
        c.rect(22, 22, 26, 28, WHITE)
        c.rect(21, 23, 27, 27, WHITE)

    def rs232(c):
        c.polygon([(6, 12), (42, 12), (37, 32), (11, 32)], GREY)
        c.polyline([(6, 12), (42, 12), (37, 32), (11, 32)], BLACK, 1, closed=True)
        for k in range(5):
            c.disc(12 + 6 * k, 18, 1.8, YELLOW)
        for k in range(4):
            c.disc(15 + 6 * k, 25, 1.8, YELLOW)
        c.centred_text(37, "RS232", NAVY, 7)

    def pmv(c):
        c.rect(22, 32, 26, 44, GREY)
        c.rect(16, 43, 32, 45, GREY)
        c.rounded(4, 10, 44, 32, 2, BLACK)
        c.centred_text(17, "PMV", ORANGE, 8)

    def ok_icon(c):
        c.polyline([(4, 12), (10, 19), (20, 5)], GREEN, 4)

    def cancel_icon(c):
        c.line(5, 5, 19, 19, RED, 4)
        c.line(19, 5, 5, 19, RED, 4)

    icons = out / "Images/Icons"
    picture(icons / "HexFolder.bmp", 48, 48, hex_folder)
    picture(icons / "WritePart.bmp", 88, 56, write_part)
    picture(icons / "ReadPart.bmp", 72, 56, read_part)
    picture(icons / "Param.bmp", 48, 48, param)
    picture(icons / "File_New.bmp", 48, 48, file_new)
    picture(icons / "Open.bmp", 48, 48, open_icon)
    picture(icons / "Diagnostic.bmp", 48, 48, diagnostic)
    picture(icons / "Exit.bmp", 48, 48, exit_icon)
    picture(icons / "CouteauxSuises.bmp", 48, 48, couteau)
    picture(icons / "RS232.bmp", 48, 48, rs232)
    picture(icons / "PMV.bmp", 48, 48, pmv)
    picture(icons / "Ok.bmp", 24, 24, ok_icon)
    picture(icons / "Cancel.bmp", 24, 24, cancel_icon)


# ---- banners, the name dialog's tile ----

def korvane_banner(path, w, h, margin=KEY):
    """The maker's name in a navy frame; the tall ones add the system's name below. The
    one shown over the language window is see-through around its frame."""
    def draw(c):
        c.frame(0, 0, c.w, c.h, NAVY, 2)
        tall = c.h > 60
        name_box = (4, c.h * 0.62) if tall else (4, c.h - 4)
        cap = c.fitted_text(8, c.w - 8, name_box[0], name_box[1], "KORVANE", NAVY, largest=c.h)
        if tall:
            c.fitted_text(8, c.w - 8, c.h * 0.66, c.h - 10, "QTR 2009", RED, largest=max(8, cap // 2))
    keyed_picture(path, w, h, draw, margin)


def banners(out):
    env = out / "Images/Environment"
    korvane_banner(env / "Korvane.bmp", 205, 107)
    korvane_banner(env / "Korvane_4.bmp", 106, 41, WHITE)
    korvane_banner(env / "Korvane_2.bmp", 150, 60, WHITE)

    def lock_tile(c):
        # The name dialog is painted with this tile; its confirm and cancel areas sit at
        # 285,190 and 335,190 (51 x 51), so the tile is the dialog's size.
        c.gradient(0, 0, c.w, c.h, (255, 255, 255), (225, 225, 255))
        c.frame(0, 0, c.w, c.h, NAVY, 2)
        c.rect(150, 136, 326, 160, WHITE)
        c.frame(150, 136, 326, 160, GREY)
        c.disc(310.5, 215.5, 22, GREEN)
        c.polyline([(298, 215), (306, 224), (322, 205)], WHITE, 4)
        c.disc(360.5, 215.5, 22, RED)
        c.line(351, 206, 370, 225, WHITE, 4)
        c.line(370, 206, 351, 225, WHITE, 4)
    picture(env / "Verrouillage2.bmp", 390, 241, lock_tile)


# ---- the loading window's animation ----

def loading_animation(out):
    """Eight dots turning around a ring; read as a GIF whatever its file name says, shown
    over the window, so its white background is see-through."""
    w, h, n = 182, 145, 8
    frames = []
    for f in range(n):
        c = Canvas(w, h, WHITE)
        for k in range(n):
            a = 2 * math.pi * k / n - math.pi / 2
            col = ORANGE if k == f else (NAVY if (k - f) % n in (n - 1, n - 2) else (200, 210, 235))
            c.disc(91 + 48 * math.cos(a), 72.5 + 48 * math.sin(a), 11, col)
        frames.append(c.image())
    save_animation(out / "datas/iso_xml.pbm", frames, 120, see_through_corner=True)


def draw(out):
    flags(out)
    home_buttons(out)
    banners(out)
    loading_animation(out)
