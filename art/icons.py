"""The four 16-colour icons and the 256-colour application icon, drawn pixel
by pixel and written as Windows icon files by hand, so that the palette order
and every header field are exactly the ones we want."""

import math
import struct

# The standard 16-colour palette, in its usual order, as (R, G, B).
VGA = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
       (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
       (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, TEAL, SILVER, GREY, YELLOW, BLUE, AQUA, WHITE = 0, 6, 7, 8, 11, 12, 14, 15

SIZE = 32


def ico(bits, palette, pixels, mask):
    """One 32x32 image as an icon file: directory, entry, bitmap header
    (height doubled for the mask), palette as B, G, R, 0, colour rows and then
    the AND mask, both bottom-up with rows padded to four bytes. `pixels` and
    `mask` are lists of rows, top-down; a true mask bit is transparent."""
    colours = 1 << bits
    xor_row = (SIZE * bits + 31) // 32 * 4
    and_row = (SIZE + 31) // 32 * 4
    image_size = xor_row * SIZE + and_row * SIZE
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, bits, 0, image_size, 0, 0, 0, 0)
    pal = b"".join(struct.pack("BBBB", b, g, r, 0)
                   for r, g, b in palette + [(0, 0, 0)] * (colours - len(palette)))
    xor = b""
    for row in reversed(pixels):
        if bits == 4:
            data = bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2))
        else:
            data = bytes(row)
        xor += data + b"\0" * (xor_row - len(data))
    andm = b""
    for row in reversed(mask):
        value = 0
        for x, transparent in enumerate(row):
            if transparent:
                value |= 1 << (31 - x)
        andm += struct.pack(">I", value) + b"\0" * (and_row - 4)
    image = header + pal + xor + andm
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, colours if bits < 8 else 0, 0, 1, bits,
                        len(image), 6 + 16)
    return struct.pack("<HHH", 0, 1, 1) + entry + image


def grid(value):
    return [[value] * SIZE for _ in range(SIZE)]


# --- arrows --------------------------------------------------------------

def right_arrow_yellow(row, col):
    head = 9 <= row <= 23 and 23 <= col <= 30 - abs(row - 16)
    shaft = 13 <= row <= 19 and 1 <= col <= 22
    return head or shaft


def arrow(mirrored):
    px = [[YELLOW if right_arrow_yellow(r, 31 - c if mirrored else c) else BLUE
           for c in range(SIZE)] for r in range(SIZE)]
    return ico(4, VGA, px, grid(False))


# --- question mark -------------------------------------------------------

def inside_mark(x, y, p):
    """Whether pixel centre (x, y) lies in the body of the question mark:
    a thick hook, a neck slanting back to the middle, the stem and the dot."""
    cx, cy = p["cx"], p["cy"]
    dx, dy = x - cx, y - cy
    r = math.hypot(dx, dy)
    a = math.degrees(math.atan2(dy, dx))  # 0 to the right, 90 down
    hook = p["r_in"] <= r <= p["r_out"] and not (90 - 1e-9 < a < p["open_to"])
    # The hook's left end is rounded off.
    ex, ey = cx + math.cos(math.radians(p["open_to"])) * (p["r_in"] + p["r_out"]) / 2, \
        cy + math.sin(math.radians(p["open_to"])) * (p["r_in"] + p["r_out"]) / 2
    cap = math.hypot(x - ex, y - ey) <= (p["r_out"] - p["r_in"]) / 2
    # The neck: a thick segment from the hook's lower right down to the stem.
    nx0, ny0 = cx + 1.5, cy + (p["r_in"] + p["r_out"]) / 2
    nx1, ny1 = p["stem_x"], p["stem_top"]
    t = max(0.0, min(1.0, ((x - nx0) * (nx1 - nx0) + (y - ny0) * (ny1 - ny0))
                     / ((nx1 - nx0) ** 2 + (ny1 - ny0) ** 2)))
    neck = math.hypot(x - (nx0 + t * (nx1 - nx0)), y - (ny0 + t * (ny1 - ny0))) <= p["half"]
    stem = abs(x - p["stem_x"]) <= p["half"] and p["stem_top"] <= y <= p["stem_bottom"]
    dot = (abs(x - p["stem_x"]) <= p["half"] and p["dot_top"] <= y <= p["dot_top"] + 2 * p["half"]
           and not (abs(x - p["stem_x"]) > p["half"] - 1 and
                    (y < p["dot_top"] + 0.6 or y > p["dot_top"] + 2 * p["half"] - 0.6)))
    return hook or cap or neck or stem or dot


QUESTION = dict(cx=14.5, cy=11.2, r_in=3.4, r_out=10.4, open_to=165.0, stem_x=14.5,
                stem_top=18.5, stem_bottom=21.5, dot_top=23.6, half=3.3)
# The shadow: the lower part of the inked mark, moved right and down.
SHADOW_FROM_ROW, SHADOW_DX, SHADOW_DY = 14, 3, 2
OPAQUE = SIZE * SIZE - 483


def question_mark():
    body = [[inside_mark(x + 0.5, y + 0.5, QUESTION) for x in range(SIZE)] for y in range(SIZE)]

    def b(x, y):
        return 0 <= x < SIZE and 0 <= y < SIZE and body[y][x]

    px = grid(0)
    opaque = grid(False)
    for y in range(SIZE):
        for x in range(SIZE):
            if b(x, y):
                # Relief: the right-hand faces fall into grey and silver, the
                # top of the hook catches a checkered white light.
                if not b(x + 1, y) or not b(x + 1, y + 1):
                    px[y][x] = GREY
                elif not b(x + 2, y) or not b(x + 2, y + 2):
                    px[y][x] = SILVER
                elif (not b(x, y - 1) or not b(x, y - 2)) and y < QUESTION["cy"] + 2:
                    px[y][x] = WHITE if (x + y) % 2 == 0 else YELLOW
                else:
                    px[y][x] = YELLOW
                opaque[y][x] = True
    # The ink outline, all round the body.
    for y in range(SIZE):
        for x in range(SIZE):
            if not b(x, y) and any(b(x + i, y + j) for i in (-1, 0, 1) for j in (-1, 0, 1)):
                px[y][x] = BLACK
                opaque[y][x] = True
    # The shadow falls to the lower right of the neck, the stem and the dot.
    # Its size is part of the design: together with the mark it makes
    # exactly OPAQUE opaque pixels, which is checked rather than forced.
    inked = [row[:] for row in opaque]
    for y in range(SHADOW_FROM_ROW, SIZE):
        for x in range(SIZE):
            tx, ty = x + SHADOW_DX, y + SHADOW_DY
            if inked[y][x] and tx < SIZE and ty < SIZE and not inked[ty][tx]:
                px[ty][tx] = GREY
                opaque[ty][tx] = True
    count = sum(map(sum, opaque))
    if count != OPAQUE:
        raise SystemExit("question mark: %d opaque pixels, not %d" % (count, OPAQUE))
    mask = [[not o for o in row] for row in opaque]
    return ico(4, VGA, px, mask), px, mask


# --- exit icon -----------------------------------------------------------

def exit_icon():
    px = grid(SILVER)

    def rect(x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px[y][x] = c

    # The floor: grey and silver checks along the bottom.
    for y in range(26, 32):
        for x in range(SIZE):
            px[y][x] = GREY if ((x // 2) + (y // 2)) % 2 == 0 else SILVER
    rect(0, 25, 31, 25, BLACK)
    # The doorway: a grey opening in a black frame.
    rect(14, 2, 26, 25, BLACK)
    rect(15, 3, 25, 25, GREY)
    # The door, swung open towards the viewer on the right, hinged on the
    # right-hand jamb: cyan, shaded teal along its inner edge, a white knob.
    for x in range(26, 32):
        top = 2 + (x - 26) // 2
        bottom = 25 + (x - 26) // 2
        for y in range(top, min(bottom, 31) + 1):
            edge = y == top or y == bottom or x == 31 or x == 26
            px[y][x] = BLACK if edge else (TEAL if x == 27 else AQUA)
    px[15][29] = WHITE
    px[16][29] = WHITE
    # The arrow, flying right into the doorway.
    shape = set()
    for y in range(11, 18):
        for x in range(2, 14):
            shape.add((x, y))
    for x in range(13, 22):
        half = 21 - x
        for y in range(14 - half, 14 + half + 1):
            if 0 <= y < SIZE:
                shape.add((x, y))
    for x, y in shape:
        below = (x, y + 1) not in shape or (x + 1, y + 1) not in shape
        px[y][x] = TEAL if below else AQUA
    for x, y in list(shape):
        for i in (-1, 0, 1):
            for j in (-1, 0, 1):
                if (x + i, y + j) not in shape and 0 <= x + i < SIZE and 0 <= y + j < SIZE:
                    px[y + j][x + i] = BLACK
    return ico(4, VGA, px, grid(False)), px


# --- application icon ----------------------------------------------------


def main_icon(picture):
    """The application icon's 32x32 RGB picture (the goat's head on a dithered
    dark blue-violet ground inside a one-pixel black frame, fitted pixel by
    pixel by the icon's painter) as a 256-colour icon."""
    from PIL import Image
    rgb = picture.convert("RGB")
    quantised = rgb.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    raw = quantised.getpalette()[:3 * 256]
    palette = [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]
    data = list(quantised.getdata())
    pixels = [data[y * SIZE:(y + 1) * SIZE] for y in range(SIZE)]
    return ico(8, palette, pixels, grid(False)), quantised.convert("RGB")
