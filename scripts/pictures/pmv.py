"""Pictures of the message-panel tool: its logo, the exchange button's glyph and the tiles
of its two small dialogs (operating parameters, message exchange)."""

from _kit import BLUE, DARK, GREEN, GREY, NAVY, ORANGE, RED, WHITE, picture, triangle


def confirm_and_cancel(c):
    # The dialogs' clickable areas are 51 x 51 at 285,190 and 335,190.
    c.disc(310.5, 215.5, 22, GREEN)
    c.polyline([(298, 215), (306, 224), (322, 205)], WHITE, 4)
    c.disc(360.5, 215.5, 22, RED)
    c.line(351, 206, 370, 225, WHITE, 4)
    c.line(370, 206, 351, 225, WHITE, 4)


def tile_background(c):
    c.gradient(0, 0, c.w, c.h, (255, 255, 255), (225, 232, 255))
    c.frame(0, 0, c.w, c.h, NAVY, 2)


def slot(c, x, y, w, h):
    """A white place behind a borderless field."""
    c.rect(x - 2, y - 2, x + w + 2, y + h + 2, WHITE)
    c.frame(x - 2, y - 2, x + w + 2, y + h + 2, GREY)


def code_tile(c):
    """Operating parameters (392 x 263): four code characters at 128, 184, 240, 296 (top
    112, 25 x 25) and the anemometer's three values at 168, 208, 248 (top 208)."""
    tile_background(c)
    for x in (128, 184, 240, 296):
        slot(c, x, 112, 25, 25)
    c.line(20, 168, 372, 168, (180, 190, 220), 1)
    c.text(20, 180, "Anémomètre", NAVY, 8)
    for x, word in ((168, "Imp."), (208, "Bas"), (248, "Haut")):
        slot(c, x, 208, 25, 25)
        c.centred_text(196, word, DARK, 6, bold=False, x0=x - 8, x1=x + 33)
    confirm_and_cancel(c)


def swap_tile(c):
    """Message exchange (390 x 241): the two number fields at 159,140 and 295,140 (42 x 21)
    with exchange arrows between them."""
    tile_background(c)
    for x in (159, 295):
        slot(c, x, 140, 42, 21)
    for y, left in ((144, False), (157, True)):
        x0, x1 = (280, 214) if left else (214, 280)
        c.line(x0, y, x1 + (6 if left else -6), y, BLUE, 2.5)
        d = -1 if left else 1
        triangle(c, [(x1 + d * 2, y), (x1 - d * 7, y - 5), (x1 - d * 7, y + 5)], BLUE)
    confirm_and_cancel(c)


def exchange_icon(c):
    """The exchange button: two message lines and the arrows that swap them."""
    for y, colour in ((8, ORANGE), (30, GREEN)):
        c.rounded(12, y, 36, y + 10, 2, DARK)
        c.rect(15, y + 4, 33, y + 6, colour)
    # Down on the right, up on the left.
    c.arc(36, 24, 10, -80, 60, BLUE, 3)
    triangle(c, [(45.5, 31), (36, 34), (44, 39)], BLUE)
    c.arc(12, 24, 10, 100, 240, BLUE, 3)
    triangle(c, [(2.5, 17), (12, 14), (4, 9)], BLUE)


def logo(c):
    """The maker's name, shown in the panel settings (108 x 56, kept in proportion)."""
    c.rounded(1, 1, c.w - 1, c.h - 1, 6, WHITE, outline=NAVY, t=2)
    c.fitted_text(6, c.w - 6, 6, 32, "KORVANE", NAVY, largest=20)
    c.fitted_text(6, c.w - 6, 36, 48, "PMV", ORANGE, largest=11)


def draw(out):
    env = out / "Images/Environment"
    picture(env / "Korvane_3.bmp", 108, 56, logo)
    picture(env / "Code.bmp", 392, 263, code_tile)
    picture(env / "Swap_Env.bmp", 390, 241, swap_tile)
    picture(out / "Images/Icons/actualiser.bmp", 48, 48, exchange_icon)
