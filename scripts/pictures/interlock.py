"""Pictures of the interlock chooser and binding page: the animation shown when an
interlock has no movie of its own, and the tile of the identity card's background."""

import math

from PIL import Image, ImageDraw

# The no-picture text (bold, grey-blue) sits over the animation's top: that band stays pale.
PALE = (246, 248, 252)
BAND = (232, 236, 246)
GREY_BLUE = (158, 168, 199)
INK = (70, 80, 110)
LAMP_OFF = (210, 214, 224)
LAMP_ON = (250, 190, 30)
WIRE = (120, 130, 160)
PULSE = (30, 80, 200)


def no_movie_frames(w, h, count):
    """A switch closing on the left, a pulse running along the wire, the lamp lighting."""
    frames = []
    top = 120  # below the text band
    cy = top + (h - top) // 2
    sx, lx = 70, w - 80  # switch and lamp centres
    for f in range(count):
        im = Image.new("RGB", (w, h), PALE)
        d = ImageDraw.Draw(im)
        d.rectangle([0, 0, w - 1, h - 1], outline=GREY_BLUE, width=2)
        d.rectangle([2, 2, w - 3, 104], fill=BAND)
        # Switch: two contacts and a blade that closes during the first half.
        d.ellipse([sx - 40, cy - 4, sx - 32, cy + 4], fill=INK)
        d.ellipse([sx + 2, cy - 4, sx + 10, cy + 4], fill=INK)
        closed = f >= count // 4
        angle = 0 if closed else math.radians(35)
        bx = sx - 36 + int(42 * math.cos(angle))
        by = cy - int(42 * math.sin(angle))
        d.line([sx - 36, cy, bx, by], fill=INK, width=4)
        # Wire from the switch to the lamp, and back along the bottom.
        d.line([sx + 10, cy, lx - 26, cy], fill=WIRE, width=3)
        d.line([sx - 60, cy, sx - 40, cy], fill=WIRE, width=3)
        d.line([sx - 60, cy, sx - 60, h - 40], fill=WIRE, width=3)
        d.line([sx - 60, h - 40, lx, h - 40], fill=WIRE, width=3)
        d.line([lx, h - 40, lx, cy + 26], fill=WIRE, width=3)
        # The pulse runs once the switch is closed; the lamp lights when it arrives.
        lit = False
        if closed:
            run = (f - count // 4) / max(1, count - count // 4 - 2)
            if run < 1:
                px = sx + 10 + int((lx - 26 - sx - 10) * run)
                d.ellipse([px - 7, cy - 7, px + 7, cy + 7], fill=PULSE)
            else:
                lit = True
        colour = LAMP_ON if lit else LAMP_OFF
        d.ellipse([lx - 26, cy - 26, lx + 26, cy + 26], fill=colour, outline=INK, width=3)
        d.line([lx - 18, cy - 18, lx + 18, cy + 18], fill=INK, width=3)
        d.line([lx - 18, cy + 18, lx + 18, cy - 18], fill=INK, width=3)
        if lit:
            for k in range(8):
                a = k * math.pi / 4
                d.line([lx + int(34 * math.cos(a)), cy + int(34 * math.sin(a)),
                        lx + int(44 * math.cos(a)), cy + int(44 * math.sin(a))], fill=LAMP_ON, width=3)
        frames.append(im.quantize(colors=32, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE))
    return frames


def info_tile(size):
    """A pale tile with a fine diagonal weave: the card's labels stay readable on it."""
    im = Image.new("RGB", (size, size), (244, 246, 238))
    d = ImageDraw.Draw(im)
    # Lines every 8 pixels on a tile a multiple of 8 wide join up from tile to tile.
    for k in range(-size, 2 * size, 8):
        d.line([k, 0, k + size, size], fill=(232, 235, 224))
        d.line([k + size, 0, k, size], fill=(238, 240, 230))
    return im


def draw(out):
    env = out / "Images" / "Environment"
    env.mkdir(parents=True, exist_ok=True)
    frames = no_movie_frames(371, 382, 12)
    durations = [160] * len(frames)
    durations[-1] = 900  # the lamp stays lit a while before the loop starts again
    frames[0].save(env / "NoGifAsser.gif", save_all=True, append_images=frames[1:],
                   duration=durations, loop=0, optimize=False)
    info_tile(48).save(env / "InfoAsser.bmp")
