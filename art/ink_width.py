"""A check of a painted picture's look: the median width of its ink lines (the
same measure as the drawings' test: each dark dip's ink coverage, judged
against the colour on either side, corrected for the line's slant) and how
much the colour varies within each wash, away from the ink.

Usage: ink_width.py <picture>... [--frame N]   (ignores N border pixels)"""

import sys

import numpy as np
from PIL import Image, ImageFilter

INK_LUMINANCE = 0.299 * 40 + 0.587 * 30 + 0.114 * 25


def dips(line, reach):
    """The widths of the dark dips along `line`, keyed by the darkest pixel;
    a dip reaches at most `reach` pixels to each side of it and is at most as
    many pixels dark, or it is a dark area rather than a line."""
    found = {}
    n = len(line)
    for x in range(1, n - 1):
        if line[x] >= line[x - 1] or line[x] > line[x + 1]:
            continue
        a = b = x
        while a > 0 and x - a < reach and line[a - 1] >= line[a]:
            a -= 1
        while b + 1 < n and b - x < reach and line[b + 1] >= line[b]:
            b += 1
        shoulder = min(line[a], line[b])
        halfway = INK_LUMINANCE + 0.5 * (shoulder - INK_LUMINANCE)
        if shoulder - INK_LUMINANCE < 50 or line[x] > halfway:
            continue
        width, dark = 0.0, 0
        for i in range(a, b + 1):
            t = (i - a) / (b - a) if b > a else 0.0
            beneath = line[a] + (line[b] - line[a]) * t
            width += min(1.0, max(0.0, (beneath - line[i]) / (beneath - INK_LUMINANCE)))
            dark += line[i] < halfway
        if dark <= reach:
            found[x] = width
    return found


def median_ink_width(lum):
    # The drawings' test looks 4 pixels each way; a large icon's lines may be
    # wider, and must be seen to be counted.
    reach = max(4, lum.shape[1] // 20)
    found = {}
    for y in range(lum.shape[0]):
        for x, w in dips(lum[y], reach).items():
            found.setdefault((y, x), [0.0, 0.0])[0] = w
    for x in range(lum.shape[1]):
        for y, w in dips(lum[:, x], reach).items():
            found.setdefault((y, x), [0.0, 0.0])[1] = w
    widths = [h * v / np.hypot(h, v) if h > 0 and v > 0 else max(h, v)
              for h, v in found.values()]
    return float(np.median(widths)) if widths else 0.0


def wash_variation(rgb, lum):
    """The spread (standard deviation) of luminance within the washes: pixels
    two or more pixels from anything dark, grouped by their coarse colour."""
    dark = Image.fromarray((lum < 70).astype(np.uint8) * 255, "L")
    near_ink = np.asarray(dark.filter(ImageFilter.MaxFilter(5))) > 0
    keys = (rgb // 48).astype(np.int64) @ np.array([36, 6, 1])
    spreads = []
    for k in np.unique(keys[~near_ink]):
        values = lum[(keys == k) & ~near_ink]
        if len(values) >= 0.05 * lum.size:
            spreads.append(float(values.std()))
    return spreads


def main():
    args = sys.argv[1:]
    frame = 0
    if "--frame" in args:
        i = args.index("--frame")
        frame = int(args[i + 1])
        del args[i:i + 2]
    for path in args:
        rgb = np.asarray(Image.open(path).convert("RGB"), dtype=np.float64)
        if frame:
            rgb = rgb[frame:-frame, frame:-frame]
        lum = rgb @ np.array([0.299, 0.587, 0.114])
        print("%s: median ink width %.2f px; luminance spread within washes %s" % (
            path, median_ink_width(lum),
            ", ".join("%.1f" % s for s in wash_variation(rgb, lum))))


if __name__ == "__main__":
    main()
