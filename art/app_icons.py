"""The application icon at the desktop's icon sizes, as PNG files for the
hicolor icon theme. The 32-pixel one is the application icon itself, its
pixels taken unchanged from mainicon.ico; every other size is drawn anew from
the same goat's head on the same framed, dithered ground, so that they match.

Usage: app_icons.py <openmoji svg dir> <work dir> <assets dir>
writes <assets dir>/icons/passerive-<size>.png."""

import os
import subprocess
import sys

from PIL import Image

import drawings
import icons

SIZES = (16, 24, 32, 48, 64, 128, 256)
# The view box of the goat's head in the openmoji drawing, as the
# application icon cuts it.
HEAD_VIEW = (2, 5, 32, 32)
HEAD_SCALE = 24  # pixels per openmoji unit: well above the largest size


def render_head(om, work):
    """The goat's head rendered large on transparency, cut to its visible
    pixels."""
    x, y, w, h = HEAD_VIEW
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" width="%d" '
           'height="%d">%s</svg>' % (x, y, w, h, w * HEAD_SCALE, h * HEAD_SCALE,
                                     drawings.goat_head(om)))
    svg_path = os.path.join(work, "app-icon-head.svg")
    png_path = os.path.join(work, "app-icon-head.png")
    with open(svg_path, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", png_path, svg_path], check=True)
    head = Image.open(png_path).convert("RGBA")
    alpha = head.getchannel("A").point(lambda a: 255 if a > 24 else 0)
    return head.crop(alpha.getbbox())


def drawn_icon(head, size):
    """The icon at `size`: the 32-pixel design scaled, with its black frame
    (one icon pixel, at least one real pixel), its ground dithered in icon
    pixels, and the head fitted into the frame, against its right edge and
    centred from top to bottom."""
    frame = max(1, round(size / icons.SIZE))
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 255))
    for y in range(frame, size - frame):
        for x in range(frame, size - frame):
            ix, iy = x * icons.SIZE // size, y * icons.SIZE // size
            dither = (ix * 3 + iy * 5) % 7 == 0
            canvas.putpixel((x, y), (icons.GROUND_DITHER if dither else icons.GROUND) + (255,))
    inner = size - 2 * frame
    fitted = head.copy()
    fitted = fitted.convert("RGBa")
    fitted.thumbnail((inner, inner), Image.Resampling.LANCZOS)
    fitted = fitted.convert("RGBA")
    box = Image.new("RGBA", (inner, inner), (0, 0, 0, 0))
    box.alpha_composite(fitted, (inner - fitted.width, (inner - fitted.height) // 2))
    canvas.alpha_composite(box, (frame, frame))
    return canvas.convert("RGB")


def main():
    om, work, assets = sys.argv[1:4]
    out = os.path.join(assets, "icons")
    os.makedirs(work, exist_ok=True)
    os.makedirs(out, exist_ok=True)
    head = render_head(om, work)
    for size in SIZES:
        if size == icons.SIZE:
            image = Image.open(os.path.join(assets, "mainicon.ico")).convert("RGB")
        else:
            image = drawn_icon(head, size)
        # No time stamps or other chunks, so the files come out the same each time.
        image.save(os.path.join(out, "passerive-%d.png" % size), optimize=True)


if __name__ == "__main__":
    main()
