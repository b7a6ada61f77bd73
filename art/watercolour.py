"""Turns a flat vector rendering into a pencil-and-watercolour card.

The drawing is rendered twice at SCALE times the card's size, once with its
ink black and once with it white; the difference is the ink's coverage, the
rest is the flat colour beneath. Each flat colour is painted as a wash whose
pigment density varies with low-frequency noise, darkens where the wash dried
at its edges, granulates a little and deepens in a cool shadow glaze on the
side away from the light (after Bousseau et al., "Interactive watercolor
rendering with temporal coherence and abstraction", 2006, and Curtis et al.,
"Computer-Generated Watercolor", 1997). A few groups of coloured-pencil
strokes go into the shadows; the ink goes on top, slightly wobbly, in a dark
brown-black. The result is reduced to the card's size and laid on its paper.

Every random field comes from a fixed seed, so the output never changes."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

SCALE = 6  # working pixels per card pixel
INK = np.array([40, 30, 25], dtype=np.float64) / 255.0


class Style:
    """What varies from subject to subject."""

    def __init__(self, seed, pencil_angle=None, pencil_groups=6, highlight=0.06, unit=SCALE,
                 thinning=0.5):
        self.seed = seed
        # How far the wash thins to paper in its light places: on a dark
        # ground, pale spots read as snow.
        self.thinning = thinning
        # Working pixels to one card pixel of texture: a picture larger than
        # a card (the application icon) paints its washes at a card's grain.
        self.unit = unit
        self.pencil_angle = pencil_angle  # degrees, or None to follow the outline
        self.pencil_groups = pencil_groups
        self.highlight = highlight  # the share of the subject in white streaks


# --- fields ---------------------------------------------------------------

def blur(a, sigma):
    """Gaussian blur of a float array with values in [0, 1], at 8 bits."""
    img = Image.fromarray((np.clip(a, 0, 1) * 255).astype(np.uint8), "L")
    return np.asarray(img.filter(ImageFilter.GaussianBlur(sigma)), dtype=np.float64) / 255.0


def value_noise(rng, shape, cell):
    """Smooth noise in [-1, 1] with features about `cell` pixels apart."""
    h, w = shape
    gw, gh = max(2, int(math.ceil(w / cell)) + 2), max(2, int(math.ceil(h / cell)) + 2)
    grid = rng.random((gh, gw)).astype(np.float32)
    big = Image.fromarray(grid, "F").resize((int(gw * cell), int(gh * cell)),
                                            Image.Resampling.BICUBIC)
    a = np.asarray(big, dtype=np.float64)[:h, :w]
    a = (a - a.mean()) / (a.std() + 1e-9)
    return np.clip(a / 2.0, -1.0, 1.0)


def shift(a, dx, dy):
    """`a` moved by whole pixels, zero where nothing moved in."""
    out = np.zeros_like(a)
    h, w = a.shape[:2]
    dx, dy = int(round(dx)), int(round(dy))
    xs, xd = (0, dx) if dx >= 0 else (-dx, 0)
    ys, yd = (0, dy) if dy >= 0 else (-dy, 0)
    out[yd:h - ys if ys else h, xd:w - xs if xs else w] = \
        a[ys:h - yd if yd else h, xs:w - xd if xd else w]
    return out


def warp(a, dx, dy):
    """`a` sampled at (x + dx, y + dy), bilinearly."""
    h, w = a.shape
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float64)
    x = np.clip(xs + dx, 0, w - 1.001)
    y = np.clip(ys + dy, 0, h - 1.001)
    x0, y0 = x.astype(np.int64), y.astype(np.int64)
    fx, fy = x - x0, y - y0
    return (a[y0, x0] * (1 - fx) * (1 - fy) + a[y0, x0 + 1] * fx * (1 - fy)
            + a[y0 + 1, x0] * (1 - fx) * fy + a[y0 + 1, x0 + 1] * fx * fy)


# --- separating ink and colour -------------------------------------------

def separate(black, white):
    """Ink coverage and the flat colour beneath it, from the renderings with
    black and with white ink (RGBA, straight alpha)."""
    a = np.asarray(black, dtype=np.float64) / 255.0
    b = np.asarray(white, dtype=np.float64) / 255.0
    pa = a[..., :3] * a[..., 3:4]
    pb = b[..., :3] * b[..., 3:4]
    ink = np.clip((pb - pa).mean(axis=2), 0.0, 1.0)
    alpha = a[..., 3]
    rest = np.maximum(1.0 - ink, 1e-6)
    colour_alpha = np.clip((alpha - ink) / rest, 0.0, 1.0)
    colour = pa / (rest * np.maximum(colour_alpha, 1e-6))[..., None]
    known = (colour_alpha > 0.9) & (ink < 0.25)
    colour = fill_unknown(np.clip(colour, 0, 1), known)
    # The wash covers the whole subject, under its ink as well.
    cover = np.maximum(alpha, colour_alpha)
    return ink, colour, cover


def fill_unknown(colour, known):
    """Spreads the known colours into the unknown pixels, nearest first."""
    colour = colour * known[..., None]
    known = known.astype(np.float64)
    for _ in range(60):
        if known.min() > 0:
            break
        total = np.zeros_like(colour)
        count = np.zeros_like(known)
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            total += shift(colour * known[..., None], dx, dy)
            count += shift(known, dx, dy)
        grow = (known == 0) & (count > 0)
        colour[grow] = total[grow] / count[grow][:, None]
        known[grow] = 1.0
    return colour


def regions(colour, cover, unit):
    """The flat colours of the drawing and each pixel's nearest one."""
    inside = cover > 0.5
    flat = colour[inside]
    keys = (np.round(flat * 255).astype(np.int64) * np.array([65536, 256, 1])).sum(axis=1)
    values, counts = np.unique(keys, return_counts=True)
    order = np.argsort(-counts, kind="stable")
    palette = []
    for k in order:
        if counts[k] < 2 * unit * unit:
            break
        c = np.array([(values[k] >> 16) & 255, (values[k] >> 8) & 255, values[k] & 255]) / 255.0
        if all(np.abs(c - p).sum() > 0.05 for p in palette):
            palette.append(c)
    palette = np.array(palette)
    # One colour at a time, so that a large picture needs little memory.
    best = np.full(cover.shape, np.inf)
    label = np.zeros(cover.shape, dtype=np.int64)
    for i, p in enumerate(palette):
        d = ((colour - p) ** 2).sum(axis=2)
        closer = d < best
        best[closer] = d[closer]
        label[closer] = i
    return palette, label


# --- painting --------------------------------------------------------------

def apply_density(c, d):
    """Bousseau's pigment density: d > 1 deepens the colour, d < 1 thins it."""
    return np.clip(c - (c - c * c) * (d - 1.0)[..., None], 0.0, 1.0)


def paint(colour, cover, style):
    """Each flat colour of `colour` as a watercolour wash, with pencil."""
    rng = np.random.default_rng(style.seed)
    h, w = cover.shape
    s = style.unit
    palette, label = regions(colour, cover, style.unit)
    inside = cover > 0.5

    low = 0.6 * value_noise(rng, (h, w), 6 * s) + 0.4 * value_noise(rng, (h, w), 3 * s)
    grain = value_noise(rng, (h, w), 1.1 * s)
    hue = value_noise(rng, (h, w), 5 * s)
    density = 1.0 + 0.28 * low + 0.07 * grain
    shadow = np.zeros((h, w))
    lit = np.zeros((h, w))
    edge = np.zeros((h, w))
    for r in range(len(palette)):
        m = ((label == r) & inside).astype(np.float64)
        if m.sum() == 0:
            continue
        b = blur(m, 0.8 * s)
        edge += np.clip((m - b) * 2.0, 0, 1) * m
        wide = blur(m, 1.6 * s)
        shadow += np.clip((1.0 - shift(wide, -1.2 * s, -1.2 * s)) * 1.8 - 0.25, 0, 1) * m
        lit += np.clip((1.0 - shift(wide, 1.2 * s, 1.2 * s)) * 1.8 - 0.25, 0, 1) * m
    # The whole subject's shade as well, so that a part in the shadow of the
    # body is darker than one in the light.
    whole = blur(inside.astype(np.float64), 3.0 * s)
    body_shadow = np.clip((1.0 - shift(whole, -2.5 * s, -2.5 * s)) * 1.5, 0, 1) * inside
    shade = np.clip(0.6 * shadow + 0.6 * body_shadow, 0, 1)
    density += 0.7 * edge + 0.45 * shade

    base = palette[label]
    # A few colour variations within one wash: warmer here, cooler there.
    tint = np.stack([1 + 0.05 * hue, 1 + 0.01 * hue, 1 - 0.05 * hue], axis=2)
    wash = apply_density(np.clip(base * tint, 0, 1), density)
    cool = np.array([0.82, 0.88, 1.05])
    wash = wash * (1 - 0.18 * shade[..., None]) + np.clip(wash * cool, 0, 1) * (
        0.18 * shade[..., None])

    # Paper showing through where the wash ran thin, and white highlight
    # streaks on the lit side.
    thin = np.clip((low - 0.45) * 2.0, 0, 1) * (1 - shade) * style.thinning
    streak = value_noise(rng, (h, w // 4 + 1), 2 * s)
    streak = np.asarray(Image.fromarray(streak.astype(np.float32), "F").resize(
        (w, h), Image.Resampling.BICUBIC), dtype=np.float64)
    if style.highlight > 0:
        threshold = np.quantile(streak[inside] + 2 * lit[inside], 1 - style.highlight) \
            if inside.any() else 9
        high = np.clip((streak + 2 * lit - threshold) * 4, 0, 1) * lit * inside
        thin = np.maximum(thin, 0.55 * high)
    wash = wash * (1 - thin[..., None]) + thin[..., None]

    wash = pencil(wash, palette, label, inside, shade, style, rng)
    return wash


def pencil(wash, palette, label, inside, shade, style, rng):
    """Sparse groups of two or three coloured-pencil strokes in the shadows,
    a darker shade of the colour they lie on."""
    s = style.unit
    h, w = label.shape
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    sil = blur(inside.astype(np.float64), 2.0 * s)
    gy, gx = np.gradient(sil)
    candidates = np.argwhere(inside & (shade > 0.35))
    if len(candidates) == 0:
        return wash
    picks = rng.choice(len(candidates), size=min(style.pencil_groups, len(candidates)),
                       replace=False)
    for i in sorted(picks):
        y, x = candidates[i]
        if style.pencil_angle is None:
            angle = math.atan2(gy[y, x], gx[y, x]) + math.pi / 2
        else:
            angle = math.radians(style.pencil_angle)
        angle += rng.normal(0, 0.15)
        c = palette[label[y, x]]
        dark = tuple(int(v) for v in np.clip(c * 0.55 * 255, 0, 255)) + (200,)
        ux, uy = math.cos(angle), math.sin(angle)
        nx, ny = -uy, ux
        for k in range(int(rng.integers(2, 4))):
            length = rng.uniform(4, 7) * s
            off = (k - 1) * 1.3 * s
            cx, cy = x + nx * off + ux * rng.normal(0, 0.5 * s), y + ny * off
            draw.line([(cx - ux * length / 2, cy - uy * length / 2),
                       (cx + ux * length / 2, cy + uy * length / 2)], fill=dark,
                      width=int(round(0.7 * s)))
    strokes = np.asarray(layer, dtype=np.float64) / 255.0
    alpha = strokes[..., 3:4] * inside[..., None]
    return wash * (1 - alpha) + strokes[..., :3] * alpha


def card(black, white, size, paper, style):
    """The finished card of `size` from the two renderings (each the same
    whole multiple of `size`, SCALE for a drawing), on its paper colour."""
    ink, colour, cover = separate(black, white)
    rng = np.random.default_rng(style.seed + 1000)
    h, w = ink.shape
    s = style.unit
    wash = paint(colour, cover, style)

    # A loose register: the colour sits a little off its outline.
    dx, dy = 0.65 * s, -0.6 * s
    wash = np.stack([shift(wash[..., k], dx, dy) for k in range(3)], axis=2)
    cover = shift(cover, dx, dy)

    # The ink line wobbles a little and swells here and there.
    wx = value_noise(rng, (h, w), 8 * s) * 0.35 * s
    wy = value_noise(rng, (h, w), 8 * s) * 0.35 * s
    line = warp(ink, wx, wy)
    swell = np.clip(value_noise(rng, (h, w), 5 * s), 0, 1) * 0.6
    grown = np.asarray(Image.fromarray((line * 255).astype(np.uint8), "L").filter(
        ImageFilter.MaxFilter(3)), dtype=np.float64) / 255.0
    line = np.maximum(line, grown * swell)

    p = np.array(paper, dtype=np.float64) / 255.0
    out = p * (1 - cover[..., None]) + wash * cover[..., None]
    out = out * (1 - line[..., None]) + INK * line[..., None]
    big = Image.fromarray(np.clip(np.round(out * 255), 0, 255).astype(np.uint8), "RGB")
    small = big.resize(size, Image.Resampling.LANCZOS)

    # Clean paper beyond one pixel from the subject.
    subject = np.maximum(cover, line)
    near = Image.fromarray((subject * 255).astype(np.uint8), "L").resize(
        size, Image.Resampling.BOX).point(lambda v: 255 if v > 3 else 0).filter(
        ImageFilter.MaxFilter(3))
    clean = Image.new("RGB", size, tuple(paper))
    return Image.composite(small, clean, near)
