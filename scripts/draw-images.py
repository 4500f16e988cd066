#!/usr/bin/env python3
"""Draws the pictures the windows load (icons, flags, banners, the loading animation,
product and page drawings) into Images/ and datas/ under an output folder:

    python3 scripts/draw-images.py --out build

The build runs it into its own folder; nothing it draws is committed. Families of
pictures beyond the ones below live in scripts/pictures/*.py, each with a draw(out)."""

import argparse
import importlib.util
import math
import os
import pathlib
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# Where the pictures go; main() sets it from --out.
TOP = os.path.dirname(HERE)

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
# Bitmaps drawn over a window are see-through where they have the colour of their
# bottom-left pixel: flags and banners keep a one-pixel margin of this colour.
KEY = (255, 0, 255)

# A 5 x 7 pixel font, enough for the words drawn here.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00001", "01110"],
    "?": ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, w, h, colour=WHITE):
        self.w, self.h = w, h
        self.px = [[colour] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.w, x1)):
                row[x] = c

    def frame(self, x0, y0, x1, y1, c, t=1):
        self.rect(x0, y0, x1, y0 + t, c)
        self.rect(x0, y1 - t, x1, y1, c)
        self.rect(x0, y0, x0 + t, y1, c)
        self.rect(x1 - t, y0, x1, y1, c)

    def disc(self, cx, cy, r, c):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def ring(self, cx, cy, r, c, t=1.5):
        for y in range(int(cy - r) - 2, int(cy + r) + 3):
            for x in range(int(cx - r) - 2, int(cx + r) + 3):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if abs(d - r) <= t / 2:
                    self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c, t=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            x = x0 + (x1 - x0) * i / n
            y = y0 + (y1 - y0) * i / n
            if t > 1:
                self.disc(x, y, t / 2, c)
            else:
                self.set(int(round(x)), int(round(y)), c)

    def text(self, x, y, s, c, scale=1):
        for ch in s:
            g = FONT.get(ch.upper(), FONT[" "])
            for gy, row in enumerate(g):
                for gx, bit in enumerate(row):
                    if bit == "1":
                        self.rect(x + gx * scale, y + gy * scale, x + (gx + 1) * scale, y + (gy + 1) * scale, c)
            x += 6 * scale

    @staticmethod
    def text_width(s, scale=1):
        return (6 * len(s) - 1) * scale

    def centred_text(self, y, s, c, scale=1):
        self.text((self.w - self.text_width(s, scale)) // 2, y, s, c, scale)

    def save_bmp(self, relative):
        path = os.path.join(TOP, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        stride = (self.w * 3 + 3) & ~3
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            row = bytearray()
            for (r, g, b) in self.px[y]:
                row += bytes((b, g, r))
            row += b"\0" * (stride - len(row))
            data += row
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        with open(path, "wb") as f:
            f.write(header + info + data)


def gif_frames(relative, frames, palette, delay_cs):
    """Writes an endlessly looping GIF; frames are lists of rows of palette indexes."""
    h = len(frames[0])
    w = len(frames[0][0])
    pal = list(palette) + [BLACK] * (256 - len(palette))
    out = bytearray(b"GIF89a")
    out += struct.pack("<HHBBB", w, h, 0xF7, 0, 0)  # global table of 256 colours
    for c in pal:
        out += bytes(c)
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"
    for frame in frames:
        out += struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0x04, delay_cs, 0, 0)
        out += b"\x2C" + struct.pack("<HHHHB", 0, 0, w, h, 0)
        out += bytes((8,)) + lzw_blocks([i for row in frame for i in row])
    out += b"\x3B"
    path = os.path.join(TOP, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(out)


def lzw_blocks(indexes):
    # Plain 9-bit codes with a clear code often enough that the code table never grows
    # past 9 bits: simple, valid, and small enough for a little animation.
    clear, end = 256, 257
    codes = []
    run = 0
    for i in indexes:
        if run == 0:
            codes.append(clear)
        codes.append(i)
        run = (run + 1) % 250
    codes.append(end)
    bits = 0
    nbits = 0
    data = bytearray()
    for c in codes:
        bits |= c << nbits
        nbits += 9
        while nbits >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        data.append(bits & 0xFF)
    out = bytearray()
    for k in range(0, len(data), 255):
        chunk = data[k:k + 255]
        out += bytes((len(chunk),)) + chunk
    return bytes(out + b"\0")


# --------------------------------------------------------------------------------------
# Flags

def flag(relative, w, h, draw):
    c = Canvas(w, h, KEY)
    inner = Canvas(w - 2, h - 2, WHITE)
    draw(inner)
    for y in range(inner.h):
        for x in range(inner.w):
            c.px[y + 1][x + 1] = inner.px[y][x]
    c.frame(1, 1, w - 1, h - 1, GREY)
    c.save_bmp(relative)


def vertical(colours):
    def draw(c):
        n = len(colours)
        for i, col in enumerate(colours):
            c.rect(c.w * i // n, 0, c.w * (i + 1) // n, c.h, col)
    return draw


def horizontal(colours, weights=None):
    weights = weights or [1] * len(colours)
    def draw(c):
        total = sum(weights)
        y = 0
        for col, wgt in zip(colours, weights):
            y1 = y + c.h * wgt // total
            c.rect(0, y, c.w, y1 if col is not colours[-1] else c.h, col)
            y = y1
    return draw


def uk(c):
    c.rect(0, 0, c.w, c.h, (1, 33, 105))
    c.line(0, 0, c.w - 1, c.h - 1, WHITE, 9)
    c.line(0, c.h - 1, c.w - 1, 0, WHITE, 9)
    c.line(0, 0, c.w - 1, c.h - 1, RED, 3)
    c.line(0, c.h - 1, c.w - 1, 0, RED, 3)
    c.rect(c.w // 2 - 8, 0, c.w // 2 + 8, c.h, WHITE)
    c.rect(0, c.h // 2 - 8, c.w, c.h // 2 + 8, WHITE)
    c.rect(c.w // 2 - 5, 0, c.w // 2 + 5, c.h, RED)
    c.rect(0, c.h // 2 - 5, c.w, c.h // 2 + 5, RED)


def globe(relative):
    c = Canvas(22, 22, WHITE)
    c.disc(11, 11, 10, (60, 130, 220))
    c.ring(11, 11, 10, NAVY, 1.2)
    for rx in (4.0, 8.0):
        for k in range(0, 360, 3):
            a = math.radians(k)
            c.set(int(11 + rx * math.cos(a)), int(11 + 10 * math.sin(a)), WHITE)
    c.rect(2, 10, 20, 11, WHITE)
    c.rect(4, 5, 18, 6, WHITE)
    c.rect(4, 16, 18, 17, WHITE)
    c.rect(10, 1, 11, 21, WHITE)
    c.save_bmp(relative)


# --------------------------------------------------------------------------------------
# Icons (button glyphs, drawn on the window's white)

def icon(relative, w, h, draw):
    c = Canvas(w, h, WHITE)
    draw(c)
    c.save_bmp(relative)


def folder(c, x, y, w, h, col=YELLOW):
    c.rect(x, y, x + w // 2, y + 5, col)
    c.rect(x, y + 4, x + w, y + h, col)
    c.frame(x, y + 4, x + w, y + h, ORANGE)


def chip(c, x, y, w, h):
    c.rect(x, y, x + w, y + h, (40, 40, 40))
    for k in range(x + 3, x + w - 2, 6):
        c.rect(k, y - 4, k + 3, y, GREY)
        c.rect(k, y + h, k + 3, y + h + 4, GREY)


def arrow(c, x0, y0, x1, y1, col):
    c.line(x0, y0, x1, y1, col, 4)
    a = math.atan2(y1 - y0, x1 - x0)
    for s in (-1, 1):
        c.line(x1, y1, x1 - 9 * math.cos(a + s * 0.6), y1 - 9 * math.sin(a + s * 0.6), col, 4)


def hex_folder(c):
    folder(c, 4, 10, 40, 30)
    c.text(9, 22, "HEX", NAVY)


def write_part(c):
    chip(c, 52, 16, 30, 26)
    c.text(4, 4, "GO", GREEN, 2)
    arrow(c, 8, 34, 46, 30, GREEN)


def read_part(c):
    chip(c, 6, 16, 30, 26)
    arrow(c, 40, 30, 66, 30, BLUE)


def param(c):
    c.disc(24, 24, 16, GREY)
    for k in range(8):
        a = k * math.pi / 4
        c.disc(24 + 17 * math.cos(a), 24 + 17 * math.sin(a), 4, GREY)
    c.disc(24, 24, 6, WHITE)


def file_new(c):
    c.rect(10, 4, 36, 44, WHITE)
    c.frame(10, 4, 36, 44, BLACK)
    for y in (14, 20, 26, 32):
        c.rect(14, y, 32, y + 2, LIGHT)
    c.disc(36, 10, 6, YELLOW)


def open_icon(c):
    folder(c, 4, 12, 36, 28)
    c.rect(12, 20, 44, 40, (250, 220, 90))
    c.frame(12, 20, 44, 40, ORANGE)


def diagnostic(c):
    c.rect(4, 8, 44, 38, BLACK)
    c.frame(4, 8, 44, 38, GREY, 2)
    pts = [(6, 24), (14, 24), (18, 14), (24, 34), (28, 20), (32, 24), (42, 24)]
    for (a, b), (d, e) in zip(pts, pts[1:]):
        c.line(a, b, d, e, (40, 220, 60), 2)
    c.rect(20, 38, 28, 42, GREY)
    c.rect(14, 42, 34, 44, GREY)


def exit_icon(c):
    c.rect(8, 4, 30, 44, (150, 90, 40))
    c.frame(8, 4, 30, 44, BLACK)
    c.disc(25, 24, 2, YELLOW)
    arrow(c, 26, 24, 44, 24, RED)


def couteau(c):
    c.rect(8, 20, 40, 30, RED)
    c.disc(8, 25, 5, RED)
    c.disc(40, 25, 5, RED)
    c.rect(22, 23, 26, 27, WHITE)
    c.rect(20, 24, 28, 26, WHITE)
    c.line(12, 20, 30, 6, GREY, 3)
    c.line(36, 30, 44, 42, GREY, 3)


def rs232(c):
    c.rect(6, 14, 42, 34, GREY)
    c.frame(6, 14, 42, 34, BLACK)
    for k in range(5):
        c.disc(12 + 6 * k, 21, 1.5, YELLOW)
    for k in range(4):
        c.disc(15 + 6 * k, 27, 1.5, YELLOW)
    c.text(8, 38, "RS232", NAVY)


def pmv(c):
    c.rect(4, 10, 44, 32, BLACK)
    c.text(15, 18, "PMV", ORANGE)
    c.rect(22, 32, 26, 44, GREY)


def ok_icon(c):
    c.line(4, 12, 10, 19, GREEN, 4)
    c.line(10, 19, 20, 5, GREEN, 4)


def cancel_icon(c):
    c.line(5, 5, 19, 19, RED, 4)
    c.line(19, 5, 5, 19, RED, 4)


# --------------------------------------------------------------------------------------
# Banners and backgrounds

def banner(relative, w, h, scale, margin=KEY):
    c = Canvas(w, h, margin)
    c.rect(1, 1, w - 1, h - 1, WHITE)
    c.frame(1, 1, w - 1, h - 1, NAVY, 2)
    c.centred_text(h // 2 - 7 * scale // 2 - (3 if h > 60 else 0), "KORVANE", NAVY, scale)
    if h > 60:
        c.centred_text(h // 2 + 7 * scale // 2 + 6, "QTR 2009", RED, max(1, scale // 2))
    c.save_bmp(relative)


def verrouillage(relative):
    # The name dialog is painted with this tile; its confirm and cancel areas sit at
    # 285,190 and 335,190 (51 x 51), so the tile is the dialog's size.
    c = Canvas(390, 241, WHITE)
    for y in range(241):
        shade = 255 - y * 30 // 241
        c.rect(0, y, 390, y + 1, (shade, shade, 255))
    c.frame(0, 0, 390, 241, NAVY, 2)
    c.rect(150, 136, 326, 160, WHITE)
    c.frame(150, 136, 326, 160, GREY)
    c.disc(310, 215, 22, GREEN)
    c.line(298, 215, 306, 224, WHITE, 4)
    c.line(306, 224, 322, 205, WHITE, 4)
    c.disc(360, 215, 22, RED)
    c.line(351, 206, 369, 224, WHITE, 4)
    c.line(369, 206, 351, 224, WHITE, 4)
    c.save_bmp(relative)


def loading_animation(relative):
    w, h = 182, 145
    palette = [WHITE, NAVY, (200, 210, 235), ORANGE]
    frames = []
    n = 8
    for f in range(n):
        c = [[0] * w for _ in range(h)]
        for k in range(n):
            a = 2 * math.pi * k / n - math.pi / 2
            cx, cy = 91 + 48 * math.cos(a), 72 + 48 * math.sin(a)
            col = 3 if k == f else (1 if (k - f) % n in (n - 1, n - 2) else 2)
            for y in range(int(cy) - 12, int(cy) + 13):
                for x in range(int(cx) - 12, int(cx) + 13):
                    if (x - cx) ** 2 + (y - cy) ** 2 <= 121 and 0 <= x < w and 0 <= y < h:
                        c[y][x] = col
        frames.append(c)
    gif_frames(relative, frames, palette, 12)


# --------------------------------------------------------------------------------------
# Configuration editor, new-configuration wizard and master-module choice

STEEL = (70, 80, 95)
DARK = (40, 44, 52)
SKY = (200, 222, 250)
TERMINAL = (30, 120, 60)


def rounded(c, x0, y0, x1, y1, r, col):
    c.rect(x0 + r, y0, x1 - r, y1, col)
    c.rect(x0, y0 + r, x1, y1 - r, col)
    for cx, cy in ((x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)):
        c.disc(cx, cy, r, col)


def gradient(c, x0, y0, x1, y1, top, bottom, vertical=True):
    n = (y1 - y0) if vertical else (x1 - x0)
    for k in range(n):
        t = k / max(1, n - 1)
        col = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
        if vertical:
            c.rect(x0, y0 + k, x1, y0 + k + 1, col)
        else:
            c.rect(x0 + k, y0, x0 + k + 1, y1, col)


def triangle(c, pts, col):
    (ax, ay), (bx, by), (dx, dy) = pts
    def side(px, py, qx, qy, rx, ry):
        return (qx - px) * (ry - py) - (qy - py) * (rx - px)
    for y in range(int(min(ay, by, dy)), int(max(ay, by, dy)) + 1):
        for x in range(int(min(ax, bx, dx)), int(max(ax, bx, dx)) + 1):
            px, py = x + 0.5, y + 0.5
            s1 = side(ax, ay, bx, by, px, py)
            s2 = side(bx, by, dx, dy, px, py)
            s3 = side(dx, dy, ax, ay, px, py)
            if (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0):
                c.set(x, y, col)


def fitted_text(c, x0, x1, y, s, col):
    # The largest scale at which the word fits between x0 and x1, centred there.
    scale = 2 if Canvas.text_width(s, 2) <= x1 - x0 - 4 else 1
    c.text(x0 + (x1 - x0 - Canvas.text_width(s, scale)) // 2, y, s, col, scale)
    return 7 * scale


# ---- products: power modules, keypads, interfaces ----

def power_module(name, accent):
    def draw(c):
        w, h = c.w, c.h
        rounded(c, 2, 2, w - 2, h - 10, 4, STEEL)
        c.rect(6, 6, w - 6, 10, accent)
        # Name plate.
        c.rect(6, 13, w - 6, h - 16, DARK)
        th = 14 if Canvas.text_width(name, 2) <= w - 16 else 7
        fitted_text(c, 6, w - 6, 13 + (h - 29 - th) // 2, name, WHITE)
        # Terminal strip with its screws.
        c.rect(4, h - 10, w - 4, h - 2, TERMINAL)
        for x in range(8, w - 6, 8):
            c.disc(x, h - 6, 2, LIGHT)
        c.disc(w - 10, 8, 2, (80, 230, 80))
    return draw


def message_panel(c):
    w, h = c.w, c.h
    c.rect(2, 2, w - 2, h - 12, DARK)
    c.frame(2, 2, w - 2, h - 12, GREY)
    for y in range(6, h - 15, 4):
        for x in range(6, w - 5, 4):
            c.set(x, y, (90, 60, 20))
    fitted_text(c, 2, w - 2, (h - 14) // 2 - 6, "PMV", ORANGE)
    c.rect(w // 2 - 3, h - 12, w // 2 + 3, h - 2, GREY)
    c.rect(w // 2 - 14, h - 3, w // 2 + 14, h, GREY)


def keypad(name, cols, rows, round_keys):
    def draw(c):
        w, h = c.w, c.h
        rounded(c, 2, 2, w - 2, h - 2, 5, DARK)
        top, bottom = 6, h - 14
        left, right = 8, w - 8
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
                    c.rect(int(cx - hw), int(cy - hh), int(cx + hw), int(cy + hh), LIGHT)
        c.text((w - Canvas.text_width(name)) // 2, h - 11, name, WHITE)
    return draw


def interface_box(name, detail):
    def draw(c):
        w, h = c.w, c.h
        # The cable on the left, the box on the right.
        c.line(2, h // 2, w // 4, h // 2, BLACK, 3)
        bx = w // 4
        rounded(c, bx, 4, w - 3, h - 4, 4, (90, 110, 140))
        c.rect(bx + 4, h - 16, w - 7, h - 7, DARK)
        c.text(bx + (w - 3 - bx - Canvas.text_width(name)) // 2, h - 15, name, WHITE)
        detail(c, bx + 4, 8, w - 7, h - 19)
    return draw


def inputs_detail(c, x0, y0, x1, y1):
    n = 6
    for k in range(n):
        x = x0 + (x1 - x0) * (k + 0.5) / n
        c.disc(x, (y0 + y1) / 2, max(1.5, min((x1 - x0) / n / 2 - 1, (y1 - y0) / 2 - 1)), YELLOW)


def heater_detail(c, x0, y0, x1, y1):
    for k in range(3):
        x = x0 + (x1 - x0) * (k + 1) / 4
        pts = [(x + (3 if i % 2 else -3), y0 + (y1 - y0) * i / 6) for i in range(7)]
        for (a, b), (d, e) in zip(pts, pts[1:]):
            c.line(a, b, d, e, ORANGE, 2)


def anemometer_detail(c, x0, y0, x1, y1):
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    r = min(x1 - x0, y1 - y0) / 2 - 1
    for k in range(3):
        a = -math.pi / 2 + k * 2 * math.pi / 3
        ex, ey = cx + r * 0.8 * math.cos(a), cy + r * 0.8 * math.sin(a)
        c.line(cx, cy, ex, ey, WHITE, 1)
        c.disc(ex, ey, max(1.5, r / 4), WHITE)
    c.disc(cx, cy, 1.5, WHITE)


def relay_detail(c, x0, y0, x1, y1):
    n = 4
    for k in range(n):
        x = x0 + (x1 - x0) * k / n + 1
        c.rect(int(x), y0 + 1, int(x + (x1 - x0) / n - 2), y1 - 1, (230, 230, 235))
        c.disc(x + (x1 - x0) / n / 2 - 1, (y0 + y1) / 2, 1.5, RED)


# ---- side bar, page banners ----

def side_banner(c):
    # White under the glyphs and the label arcs (all drawn on white); a pale blue band and
    # a navy line along the edge of the pages, which cover the banner from x = 152.
    gradient(c, 143, 0, 150, c.h, WHITE, SKY, vertical=False)
    c.rect(150, 0, 152, c.h, NAVY)
    # Between the last page entry and the save buttons.
    c.centred_text(607, "KORVANE", NAVY, 2)


def arc_blue(c):
    # A pale blue arc under the side bar's labels.
    for y in range(c.h):
        for x in range(c.w):
            dx = (x + 0.5 - c.w / 2) / (c.w / 2)
            dy = (y + 0.5) / c.h
            if dy >= 0.55 * dx * dx + 0.15:
                c.set(x, y, SKY)
    c.rect(0, c.h - 2, c.w, c.h, (120, 160, 220))


def top_banner(c):
    # White under the titles and buttons, a pale band and a navy line along the bottom.
    gradient(c, 0, c.h - 10, c.w, c.h - 2, WHITE, SKY)
    c.rect(0, c.h - 2, c.w, c.h, NAVY)


# ---- button glyphs ----

def keypad_button(c):
    rounded(c, 10, 4, c.w - 10, c.h - 4, 6, DARK)
    for j in range(2):
        for i in range(4):
            c.disc(24 + i * 16, 17 + j * 15, 5.5, LIGHT)


def power_button(c):
    power_module("", BLUE)(c)
    c.line(c.w // 2 + 2, 15, c.w // 2 - 6, c.h // 2 - 2, YELLOW, 3)
    c.line(c.w // 2 - 6, c.h // 2 - 2, c.w // 2 + 6, c.h // 2 - 2, YELLOW, 3)
    c.line(c.w // 2 + 6, c.h // 2 - 2, c.w // 2 - 2, c.h - 17, YELLOW, 3)


def interface_button(c):
    interface_box("", inputs_detail)(c)


def interlock_button(c):
    # A padlock: the outputs are held until the condition is met.
    c.ring(24, 18, 10, GREY, 4)
    c.rect(8, 20, 40, 44, YELLOW)
    c.frame(8, 20, 40, 44, ORANGE, 2)
    c.disc(24, 29, 3.5, DARK)
    c.rect(23, 30, 26, 38, DARK)


def perso_button(c):
    c.rect(6, 6, 34, 44, WHITE)
    c.frame(6, 6, 34, 44, BLACK)
    for y in (14, 20, 26):
        c.rect(10, y, 30, y + 2, LIGHT)
    c.line(18, 40, 42, 14, ORANGE, 5)
    c.line(42, 14, 45, 11, RED, 5)
    triangle(c, [(14, 44), (16, 36), (21, 41)], DARK)


def general_button(c):
    for k, (y, pos) in enumerate(((12, 30), (24, 14), (36, 24))):
        c.rect(6, y - 1, 42, y + 2, GREY)
        c.rect(pos - 3, y - 6, pos + 4, y + 7, BLUE)
        c.frame(pos - 3, y - 6, pos + 4, y + 7, NAVY)


def home_icon(c):
    triangle(c, [(4, 20), (20, 5), (36, 20)], RED)
    c.rect(8, 19, 32, 36, (240, 230, 200))
    c.frame(8, 19, 32, 36, (150, 90, 40))
    c.rect(17, 25, 24, 36, (150, 90, 40))


def floppy(c, x, y, s, col=BLUE):
    c.rect(x, y, x + s, y + s, col)
    c.rect(x + s // 5, y, x + s * 4 // 5, y + s * 3 // 8, LIGHT)
    c.rect(x + s * 3 // 5, y + 2, x + s * 7 // 10, y + s * 3 // 8 - 2, col)
    c.rect(x + s // 6, y + s // 2, x + s * 5 // 6, y + s - 2, WHITE)


def save_icon(c):
    floppy(c, 6, 6, 28)


def save_as_icon(c):
    floppy(c, 4, 4, 26)
    c.line(20, 36, 36, 18, ORANGE, 4)
    triangle(c, [(17, 38), (18, 32), (23, 36)], DARK)


def print_icon(c):
    c.rect(11, 4, 29, 16, WHITE)
    c.frame(11, 4, 29, 16, BLACK)
    c.rect(4, 15, 36, 29, GREY)
    c.frame(4, 15, 36, 29, BLACK)
    c.rect(11, 25, 29, 37, WHITE)
    c.frame(11, 25, 29, 37, BLACK)
    for y in (29, 32):
        c.rect(14, y, 26, y + 1, BLACK)
    c.disc(31, 19, 1.5, GREEN)


def export_icon(c):
    c.rect(4, 6, 24, 34, WHITE)
    c.frame(4, 6, 24, 34, BLACK)
    for y in (12, 17, 22):
        c.rect(8, y, 20, y + 2, LIGHT)
    arrow(c, 16, 26, 36, 26, GREEN)


def export_big(c):
    c.rect(6, 8, 32, 46, WHITE)
    c.frame(6, 8, 32, 46, BLACK)
    for y in (15, 21, 27, 33):
        c.rect(11, y, 27, y + 2, LIGHT)
    arrow(c, 22, 38, 50, 38, GREEN)


def show_dir(c):
    folder(c, 6, 14, 43, 30)
    c.rect(12, 24, 43, 38, (255, 236, 150))


def cancel_big(c):
    c.line(12, 12, 43, 43, RED, 6)
    c.line(43, 12, 12, 43, RED, 6)


def arrow_top(c):
    triangle(c, [(3, c.h - 5), (c.w / 2, 4), (c.w - 3, c.h - 5)], BLUE)


def arrow_bottom(c):
    triangle(c, [(3, 5), (c.w / 2, c.h - 4), (c.w - 3, 5)], BLUE)


def help_icon(c):
    c.disc(c.w / 2, c.h / 2, c.w / 2 - 3, BLUE)
    c.text((c.w - Canvas.text_width("?", 4)) // 2, (c.h - 28) // 2, "?", WHITE, 4)


def plus_minus(col, plus):
    def draw(c):
        m = c.w / 2
        c.disc(m, m, m - 1, col)
        t = max(2, c.w // 8)
        c.rect(int(m - m * 0.55), int(m - t / 2), int(m + m * 0.55) + 1, int(m + t / 2), WHITE)
        if plus:
            c.rect(int(m - t / 2), int(m - m * 0.55), int(m + t / 2), int(m + m * 0.55) + 1, WHITE)
    return draw


def interlock_move(up):
    def draw(c):
        # A list of three lines and an arrow that moves the shown one.
        for k in range(3):
            c.rect(3, 6 + k * 8, 15, 9 + k * 8, GREY)
        if up:
            triangle(c, [(17, 15), (23, 4), (29, 15)], GREEN)
            c.rect(21, 14, 26, 27, GREEN)
        else:
            triangle(c, [(17, 16), (23, 27), (29, 16)], GREEN)
            c.rect(21, 4, 26, 17, GREEN)
    return draw


def battery(c):
    c.rect(4, 12, c.w - 4, c.h - 3, DARK)
    c.rect(6, 14, c.w - 6, c.h - 5, (60, 66, 78))
    c.rect(10, 6, 20, 12, GREY)
    c.rect(c.w - 20, 6, c.w - 10, 12, GREY)
    c.rect(11, 24, 19, 27, WHITE)
    c.rect(14, 21, 17, 30, WHITE)
    c.rect(c.w - 19, 24, c.w - 11, 27, WHITE)
    c.text((c.w - Canvas.text_width("12/24")) // 2, c.h - 13, "12/24", YELLOW)


# ---- key pictograms (Images/Touches): the same symbols on round and square keys ----

def symbol_beacon(c, cx, cy, s, col):
    c.rect(int(cx - s * 0.45), int(cy + s * 0.25), int(cx + s * 0.45), int(cy + s * 0.4), col)
    c.disc(cx, cy + s * 0.2, s * 0.3, col)
    c.rect(int(cx - s * 0.32), int(cy + s * 0.2), int(cx + s * 0.32), int(cy + s * 0.26), col)
    for a in (-150, -120, -90, -60, -30):
        r = math.radians(a)
        c.line(cx + s * 0.42 * math.cos(r), cy + s * 0.1 + s * 0.42 * math.sin(r),
               cx + s * 0.62 * math.cos(r), cy + s * 0.1 + s * 0.62 * math.sin(r), col, 2)


def symbol_speaker(c, cx, cy, s, col, waves=True):
    c.rect(int(cx - s * 0.5), int(cy - s * 0.15), int(cx - s * 0.3), int(cy + s * 0.15), col)
    triangle(c, [(cx - s * 0.32, cy), (cx + s * 0.05, cy - s * 0.42), (cx + s * 0.05, cy + s * 0.42)], col)
    if waves:
        for k in (1, 2):
            for a in range(-45, 46, 3):
                r = math.radians(a)
                c.disc(cx + s * 0.05 + s * 0.2 * k * math.cos(r), cy + s * 0.2 * k * math.sin(r), 1.2, col)


def symbol_horn(c, cx, cy, s, col):
    triangle(c, [(cx - s * 0.45, cy), (cx + s * 0.45, cy - s * 0.35), (cx + s * 0.45, cy + s * 0.35)], col)
    c.rect(int(cx - s * 0.5), int(cy - s * 0.08), int(cx - s * 0.2), int(cy + s * 0.08), col)


def symbol_headlight(c, cx, cy, s, col):
    c.disc(cx - s * 0.1, cy, s * 0.3, col)
    c.rect(int(cx - s * 0.45), int(cy - s * 0.3), int(cx - s * 0.1), int(cy + s * 0.3), col)
    for k in (-2, -1, 0, 1, 2):
        y = cy + k * s * 0.14
        c.line(cx + s * 0.28, y, cx + s * 0.55, y + s * 0.04, col, 2)


def symbol_arrow(left):
    def draw(c, cx, cy, s, col):
        d = -1 if left else 1
        c.rect(int(cx - s * 0.4 if left else cx - s * 0.45), int(cy - s * 0.1),
               int(cx + s * 0.45 if left else cx + s * 0.4), int(cy + s * 0.1), col)
        tip = cx + d * s * 0.55
        triangle(c, [(tip, cy), (tip - d * s * 0.4, cy - s * 0.35), (tip - d * s * 0.4, cy + s * 0.35)], col)
    return draw


def symbol_hazard(c, cx, cy, s, col):
    h = s * 0.95
    pts = [(cx, cy - h * 0.55), (cx - h * 0.55, cy + h * 0.4), (cx + h * 0.55, cy + h * 0.4)]
    for a, b in zip(pts, pts[1:] + pts[:1]):
        c.line(a[0], a[1], b[0], b[1], col, 3)
    inner = [(cx, cy - h * 0.22), (cx - h * 0.25, cy + h * 0.22), (cx + h * 0.25, cy + h * 0.22)]
    for a, b in zip(inner, inner[1:] + inner[:1]):
        c.line(a[0], a[1], b[0], b[1], col, 2)


def symbol_worklight(c, cx, cy, s, col):
    c.rect(int(cx - s * 0.3), int(cy - s * 0.45), int(cx + s * 0.3), int(cy - s * 0.1), col)
    for k in (-2, -1, 0, 1, 2):
        x = cx + k * s * 0.15
        c.line(x, cy, x + k * s * 0.08, cy + s * 0.45, col, 2)


def symbol_stop(c, cx, cy, s, col):
    r = s * 0.5
    pts = [(cx + r * math.cos(math.radians(22.5 + 45 * k)), cy + r * math.sin(math.radians(22.5 + 45 * k)))
           for k in range(8)]
    for a, b in zip(pts, pts[1:] + pts[:1]):
        c.line(a[0], a[1], b[0], b[1], col, 2)
    c.text(int(cx - Canvas.text_width("STOP") / 2), int(cy - 3), "STOP", col)


def symbol_power(c, cx, cy, s, col):
    r = s * 0.38
    for a in range(-240, 61, 3):
        t = math.radians(a)
        c.disc(cx + r * math.cos(t), cy + r * math.sin(t), 1.6, col)
    c.line(cx, cy - s * 0.5, cx, cy - s * 0.05, col, 3)


def symbol_bulb(c, cx, cy, s, col):
    c.ring(cx, cy - s * 0.12, s * 0.3, col, 2.5)
    c.rect(int(cx - s * 0.13), int(cy + s * 0.2), int(cx + s * 0.13), int(cy + s * 0.42), col)


def symbol_lightbar(c, cx, cy, s, col):
    x0, x1 = cx - s * 0.6, cx + s * 0.6
    c.frame(int(x0), int(cy - s * 0.15), int(x1), int(cy + s * 0.15), col, 2)
    for k in range(4):
        a = x0 + (x1 - x0) * k / 4
        c.rect(int(a + 3), int(cy - s * 0.08), int(a + (x1 - x0) / 4 - 2), int(cy + s * 0.08), col)
    c.rect(int(cx - s * 0.4), int(cy + s * 0.15), int(cx - s * 0.3), int(cy + s * 0.35), col)
    c.rect(int(cx + s * 0.3), int(cy + s * 0.15), int(cx + s * 0.4), int(cy + s * 0.35), col)


PICTOGRAMS = [
    ("Gyrophare", symbol_beacon), ("Sirene", symbol_speaker), ("Klaxon", symbol_horn),
    ("Phare", symbol_headlight), ("FlecheGauche", symbol_arrow(True)), ("FlecheDroite", symbol_arrow(False)),
    ("Warning", symbol_hazard), ("FeuTravail", symbol_worklight), ("Stop", symbol_stop),
    ("Marche", symbol_power), ("Eclairage", symbol_bulb), ("Rampe", symbol_lightbar),
]


def key_pictures():
    for name, symbol in PICTOGRAMS:
        def round_key(c, symbol=symbol):
            c.disc(30.5, 30.5, 29, DARK)
            c.ring(30.5, 30.5, 28.5, GREY, 1.5)
            symbol(c, 30.5, 30.5, 30, WHITE)

        def square_key(c, symbol=symbol):
            rounded(c, 1, 1, 69, 49, 5, DARK)
            symbol(c, 35, 25, 30, WHITE)
        icon("Images/Touches/%s.trm" % name, 61, 61, round_key)
        icon("Images/Touches/%s.tcm" % name, 70, 50, square_key)


def editor_pictures():
    # Side bar and pages of the configuration editor.
    icon("Images/Environment/BanniereGauche.bmp", 160, 731, side_banner)
    icon("Images/Environment/ArcBlue.bmp", 142, 32, arc_blue)
    icon("Images/Environment/BanniereHaut.bmp", 756, 76, top_banner)
    icon("Images/Icons/BtnModCde.bmp", 96, 48, keypad_button)
    icon("Images/Icons/BtnModPui.bmp", 96, 48, power_button)
    icon("Images/Icons/BtnModInt.bmp", 60, 48, interface_button)
    icon("Images/Icons/BtnAsserv.bmp", 48, 48, interlock_button)
    icon("Images/Icons/Perso.bmp", 48, 48, perso_button)
    icon("Images/Icons/BtnGeneraux.bmp", 48, 48, general_button)
    icon("Images/Icons/Home.bmp", 40, 40, home_icon)
    icon("Images/Icons/Save.bmp", 40, 40, save_icon)
    icon("Images/Icons/Save_As.bmp", 40, 40, save_as_icon)
    icon("Images/Icons/Print.bmp", 40, 40, print_icon)
    icon("Images/Icons/Export.bmp", 40, 40, export_icon)
    icon("Images/Icons/ArrowTop.bmp", 22, 22, arrow_top)
    icon("Images/Icons/ArrowBottom.bmp", 22, 22, arrow_bottom)
    icon("Images/Icons/Help.bmp", 48, 48, help_icon)
    icon("Images/Icons/AddAsser.bmp", 30, 30, plus_minus(GREEN, True))
    icon("Images/Icons/RemAsser.bmp", 30, 30, plus_minus(RED, False))
    icon("Images/Icons/AsserUp.bmp", 30, 30, interlock_move(True))
    icon("Images/Icons/AsserDown.bmp", 30, 30, interlock_move(False))

    # Wizard: the battery, the plus and minus glyphs and one picture per model.
    icon("Images/Icons/Battery.bmp", 56, 44, battery)
    icon("Images/Icons/Add.bmp", 20, 20, plus_minus(GREEN, True))
    icon("Images/Icons/Remove.bmp", 20, 20, plus_minus(RED, False))
    power = [("Morwen", "MORWEN", BLUE), ("Brakka", "BRAKKA", ORANGE), ("Velgan", "VELGAN", GREEN),
             ("Nerith", "NERITH", (150, 60, 170)), ("Halv", "HALVEK", RED), ("Ruvio", "RUVIO", YELLOW),
             ("Tessal", "TESSAL", (0, 150, 160))]
    for file_word, name, accent in power:
        icon("Images/Products/ModPui_%s_2.bmp" % file_word, 80, 55, power_module(name, accent))
    icon("Images/Products/ModPui_Pmv_2.bmp", 80, 55, message_panel)
    keypads = [("Kesta", "KESTA", 3, 2, True), ("Valmo", "VALMO", 4, 2, True), ("Drenikb", "DRENIK", 4, 3, True),
               ("Sorvel", "SORVEL", 6, 3, False), ("Quarnel", "QUARNEL", 9, 4, False)]
    for file_word, name, cols, rows, round_keys in keypads:
        icon("Images/Products/ModCde_%s_2.bmp" % file_word, 80, 55, keypad(name, cols, rows, round_keys))
    icon("Images/Products/ModInt_Ostrel_2.bmp", 80, 55, interface_box("OSTREL", inputs_detail))
    icon("Images/Products/ModInt_Cavro_2.bmp", 80, 55, interface_box("CAVRO", relay_detail))
    icon("Images/Products/ModInt_Chauff_2.bmp", 80, 55, interface_box("CHAUFF", heater_detail))
    icon("Images/Products/ModInt_Anemo_2.bmp", 80, 55, interface_box("ANEMO", anemometer_detail))

    # Export dialog buttons.
    icon("Images/Icons/Export_2.bmp", 55, 55, export_big)
    icon("Images/Icons/ShowDir.bmp", 55, 55, show_dir)
    icon("Images/Icons/Cancel_2.bmp", 55, 55, cancel_big)

    # Master-module choice: the logo and the wider pictures of the master-capable models.
    banner("Images/Environment/Korvane_2.bmp", 150, 60, 3, WHITE)
    for file_word, name, accent in power[:5]:
        icon("Images/Products/ModPui_%s_3.bmp" % file_word, 136, 61, power_module(name, accent))

    # The key pictograms the editor hands to the keypad frames.
    key_pictures()


def draw_families(out):
    """Runs every picture module of scripts/pictures in name order."""
    folder = pathlib.Path(HERE) / "pictures"
    for path in sorted(folder.glob("*.py")):
        if path.name.startswith("_"):
            continue
        spec = importlib.util.spec_from_file_location("pictures_" + path.stem, path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        module.draw(pathlib.Path(out))


def main():
    global TOP
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=TOP, help="output top folder (default: the repository)")
    parser.add_argument("--stamp", help="file touched once every picture is drawn")
    args = parser.parse_args()
    TOP = os.path.abspath(args.out)
    flag("Images/Flags/France.bmp", 96, 59, vertical([(0, 35, 149), WHITE, (237, 41, 57)]))
    flag("Images/Flags/UK.bmp", 96, 63, uk)
    flag("Images/Flags/Germany.bmp", 96, 63, horizontal([BLACK, (221, 0, 0), (255, 206, 0)]))
    flag("Images/Flags/Italy.bmp", 96, 59, vertical([(0, 146, 70), WHITE, (206, 43, 55)]))
    flag("Images/Flags/Spain.bmp", 96, 60, horizontal([(170, 21, 27), (241, 191, 0), (170, 21, 27)], [1, 2, 1]))
    globe("Images/Flags/Globe.bmp")

    icon("Images/Icons/HexFolder.bmp", 48, 48, hex_folder)
    icon("Images/Icons/WritePart.bmp", 88, 56, write_part)
    icon("Images/Icons/ReadPart.bmp", 72, 56, read_part)
    icon("Images/Icons/Param.bmp", 48, 48, param)
    icon("Images/Icons/File_New.bmp", 48, 48, file_new)
    icon("Images/Icons/Open.bmp", 48, 48, open_icon)
    icon("Images/Icons/Diagnostic.bmp", 48, 48, diagnostic)
    icon("Images/Icons/Exit.bmp", 48, 48, exit_icon)
    icon("Images/Icons/CouteauxSuises.bmp", 48, 48, couteau)
    icon("Images/Icons/RS232.bmp", 48, 48, rs232)
    icon("Images/Icons/PMV.bmp", 48, 48, pmv)
    icon("Images/Icons/Ok.bmp", 24, 24, ok_icon)
    icon("Images/Icons/Cancel.bmp", 24, 24, cancel_icon)

    banner("Images/Environment/Korvane.bmp", 205, 107, 4)
    banner("Images/Environment/Korvane_4.bmp", 106, 41, 2, WHITE)
    verrouillage("Images/Environment/Verrouillage2.bmp")
    loading_animation("datas/iso_xml.pbm")
    editor_pictures()
    draw_families(TOP)
    if args.stamp:
        pathlib.Path(args.stamp).touch()


if __name__ == "__main__":
    main()
