"""The application icon's picture: the goat's head on its blue-violet ground,
laid out as the 32-pixel icon lays it out, painted in watercolour with a fine
ink line like the drawings (large sizes), or fitted pixel by pixel from the
same layout (small sizes)."""

import os
import subprocess

import numpy as np
from PIL import Image, ImageDraw

import drawings
import shapes
import watercolour

# The view box of the goat's head in the openmoji drawing, as the icon cuts it.
HEAD_VIEW = (2, 5, 32, 32)
GROUND = (51, 51, 153)
GROUND_DITHER = (51, 51, 102)
FRAME = (0, 0, 0)
CARD = 96  # a drawing's size in pixels: the icon's washes keep a card's grain
WORK = 1536  # at most this many working pixels a side


def render(svg_body, view, pixels, path):
    """`svg_body` in the square view box `view` (x, y, side), rendered on
    transparency at `pixels` a side."""
    x, y, side = view
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" width="%d" '
           'height="%d">%s</svg>' % (x, y, side, side, pixels, pixels, svg_body))
    with open(path + ".svg", "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", path + ".png", path + ".svg"], check=True)
    image = Image.open(path + ".png").convert("RGBA")
    if image.size != (pixels, pixels):
        image = image.resize((pixels, pixels), Image.Resampling.LANCZOS)
    return image


class Layout:
    """Where the head sits: its bounding box fills the frame's inside from
    top to bottom or side to side, against the right edge and centred from
    top to bottom, one frame's width in from the edge (a 32nd of the side)."""

    def __init__(self, om, work):
        self.head = drawings.goat_head(om)
        x, y, w, h = HEAD_VIEW
        scale = 24
        probe = render(self.head, (x, y, max(w, h)), max(w, h) * scale,
                       os.path.join(work, "app-icon-probe"))
        alpha = probe.getchannel("A").point(lambda a: 255 if a > 24 else 0)
        left, top, right, bottom = (v / scale for v in alpha.getbbox())
        inner = max(right - left, bottom - top)
        frame = inner / 30
        self.side = inner + 2 * frame
        # The circle round the head (Badoiu and Clarkson's approximation:
        # step towards the farthest pixel), for the maskable icon.
        ys, xs = np.nonzero(np.asarray(alpha)[::4, ::4])
        points = np.stack([xs, ys], axis=1) * 4.0 / scale
        centre = points.mean(axis=0)
        for i in range(1, 200):
            far = points[np.argmax(((points - centre) ** 2).sum(axis=1))]
            centre = centre + (far - centre) / (i + 1)
        self.centre = (x + centre[0], y + centre[1])
        self.reach = float(np.sqrt(((points - centre) ** 2).sum(axis=1)).max())
        self.origin = (x + right - inner - frame, y + top - (inner - (bottom - top)) / 2 - frame)

    def svg(self, line, view=None):
        """The ground under all of `view` and the head cut out of the goat,
        its ink `line` units wide."""
        x, y, w, h = HEAD_VIEW
        gx, gy, side = view or self.view()
        ground = '<rect x="%g" y="%g" width="%g" height="%g" fill="#%02X%02X%02X"/>' % (
            (gx - 1, gy - 1, side + 2, side + 2) + GROUND)
        head = shapes.with_line(self.head, line)
        return ('%s<clipPath id="cut"><rect x="%g" y="%g" width="%g" height="%g"/></clipPath>'
                '<g clip-path="url(#cut)">%s</g>' % (ground, x, y, w, h, head))

    def view(self):
        return (self.origin[0], self.origin[1], self.side)

    def maskable_view(self):
        """A view with the head within the central circle of 0.4 of the side:
        what a mask of any shape leaves whole."""
        side = self.reach / 0.4
        return (self.centre[0] - side / 2, self.centre[1] - side / 2, side)


def frame_width(size):
    """The dark frame's width: one pixel up to 128, a 128th of the side above."""
    return max(1, round(size / 128))


def painted(layout, size, work, view=None, frame=True, seed=26):
    """The icon at `size` as a watercolour painting of `view` (the icon's own
    by default): ink about a 128th of the side (at least one pixel), washes
    with the grain of a card of CARD pixels, in a thin dark frame if `frame`.
    It is painted with a margin all round, cut off afterwards, so that the
    washes show no edge at the picture's border."""
    x, y, side = view or layout.view()
    grain = max(1.0, size / CARD)
    margin = int(np.ceil(3 * grain))
    whole = size + 2 * margin
    per_pixel = side / size
    ink = max(1.0, size / 128) * per_pixel
    scale = max(1, min(watercolour.SCALE, WORK // whole))
    view = (x - margin * per_pixel, y - margin * per_pixel, whole * per_pixel)
    body = layout.svg(ink, view)
    name = os.path.join(work, "app-icon-%d%s" % (size, "" if frame else "-bleed"))
    black = render(body, view, whole * scale, name)
    white = render(shapes.ink_colour(body, "#FFFFFF"), view, whole * scale, name + "-white")
    style = watercolour.Style(seed, pencil_angle=-60, pencil_groups=8, highlight=0.03,
                              unit=scale * grain, thinning=0.12)
    picture = watercolour.card(black, white, (whole, whole), GROUND, style)
    picture = picture.crop((margin, margin, margin + size, margin + size))
    return framed(picture, frame_width(size)) if frame else picture


def framed(picture, width):
    """`picture` in a dark frame `width` pixels wide, drawn over its edge."""
    draw = ImageDraw.Draw(picture)
    size = picture.width
    for i in range(width):
        draw.rectangle((i, i, size - 1 - i, size - 1 - i), outline=FRAME)
    return picture


# For each small size: the ink line's width in pixels, and the share of a
# pixel that the horns' yellow and the ink need to take it. The smaller the
# icon, the thinner the line and the sooner yellow wins, so that the horns
# and the eye stay and the inner lines do not turn the head to mush.
FIT = {16: (0.5, 0.2, 0.6), 24: (0.8, 0.25, 0.45), 32: (0.9, 0.3, 0.4)}


def fitted(layout, size, painting, work):
    """The icon at a small `size`, pixel by pixel: each pixel is ground, ink
    or head, whichever covers enough of it (FIT), so the silhouette stays
    crisp; the eye keeps at least one yellow pixel; a head pixel takes the
    painting's colour there, the ground stays the exact dithered
    blue-violet, in a one-pixel frame."""
    k = 8
    line, enough_yellow, enough_ink = FIT[size]
    body = layout.svg(layout.side / size * line)
    name = os.path.join(work, "app-icon-fit-%d" % size)
    black = render(body, layout.view(), size * k, name)
    white = render(shapes.ink_colour(body, "#FFFFFF"), layout.view(), size * k,
                   name + "-white")
    ink, colour, _ = watercolour.separate(black, white)
    ground = np.abs(colour - np.array(GROUND) / 255.0).sum(axis=2) < 0.08
    yellow = (colour[..., 0] > 0.8) & (colour[..., 1] > 0.6) & (colour[..., 2] < 0.4)
    paint = np.asarray(painting.resize((size * k, size * k), Image.Resampling.BICUBIC),
                       dtype=np.float64)

    def share(mask):
        return mask.reshape(size, k, size, k).mean(axis=(1, 3))
    inky = ink > 0.5
    head = ~inky & ~ground
    ink_share, head_share, yellow_share = share(inky), share(head), share(yellow & ~inky)
    ox, oy, side = layout.view()
    eye = (int((drawings.HEAD_EYE[0] - ox) / side * size),
           int((drawings.HEAD_EYE[1] - oy) / side * size))
    yellow_share[eye[1], eye[0]] = max(yellow_share[eye[1], eye[0]], enough_yellow)
    out = np.zeros((size, size, 3))
    for y in range(size):
        for x in range(size):
            cell = (slice(y * k, (y + 1) * k), slice(x * k, (x + 1) * k))
            if yellow_share[y, x] >= enough_yellow and (yellow[cell] & ~inky[cell]).any():
                out[y, x] = paint[cell][yellow[cell] & ~inky[cell]].mean(axis=0)
            elif ink_share[y, x] >= enough_ink:
                out[y, x] = watercolour.INK * 255
            elif head_share[y, x] >= 0.5:
                out[y, x] = paint[cell][head[cell]].mean(axis=0)
            elif (x * 3 + y * 5) % 7 == 0:
                out[y, x] = GROUND_DITHER
            else:
                out[y, x] = GROUND
    picture = Image.fromarray(np.round(out).astype(np.uint8), "RGB")
    return framed(picture, 1)
