"""Regenerates every picture asset of the game from its sources: the ten
drawings as JPEG files and the four icons as icon files, and PNG previews of
all of them for looking at (the application icon is app_icons.py's).

Usage: build.py <openmoji svg dir> <encode-jpeg tool> <work dir> <output dir>"""

import os
import subprocess
import sys

from PIL import Image

import drawings
import icons
import shapes
import watercolour
import wolf

RENDER_SCALE = 16  # pixels per openmoji unit, for finding a subject's extent

WHITE = (255, 255, 255)
STICK_PAPER = (242, 246, 252)
FERRYMAN_PAPER = (250, 254, 254)
GOAT_PAPER = (248, 250, 253)


def render(svg_body, name, view, work, scale):
    """Renders SVG `svg_body` (viewBox `view` = x, y, w, h) on transparency,
    `scale` pixels to the unit."""
    x, y, w, h = view
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" width="%d" '
           'height="%d">%s</svg>' % (x, y, w, h, round(w * scale), round(h * scale), svg_body))
    svg_path = os.path.join(work, name + ".svg")
    png_path = os.path.join(work, name + "-large.png")
    with open(svg_path, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", png_path, svg_path], check=True)
    return Image.open(png_path).convert("RGBA")


def extent(image):
    """The box of a rendering's visible pixels."""
    return image.getchannel("A").point(lambda a: 255 if a > 24 else 0).getbbox()


def painted(body, name, view, size, paper, style, work, mirror):
    """One subject as a pencil-and-watercolour card of `size`: its extent
    sets how many card pixels a drawing unit spans, so that every ink line
    comes out one card pixel wide; the subject is then rendered with black
    and with white ink at the working scale, cut tight, turned to face right
    if `mirror`, and painted."""
    probe = extent(render(shapes.with_line(body, 1.0), name, view, work, RENDER_SCALE))
    units = ((probe[2] - probe[0]) / RENDER_SCALE, (probe[3] - probe[1]) / RENDER_SCALE)
    per_unit = (size[0] / units[0] + size[1] / units[1]) / 2
    line = 1.0 / per_unit
    scale = watercolour.SCALE * per_unit
    svg = shapes.with_line(body, line)
    black = render(svg, name, view, work, scale)
    white = render(shapes.ink_colour(svg, "#FFFFFF"), name + "-white", view, work, scale)
    box = extent(black)
    work_size = (size[0] * watercolour.SCALE, size[1] * watercolour.SCALE)

    def cut(image):
        image = image.crop(box).convert("RGBa").resize(
            work_size, Image.Resampling.LANCZOS).convert("RGBA")
        # Turned to face right before it is painted, so that every card has
        # its light from the upper left.
        return image.transpose(Image.Transpose.FLIP_LEFT_RIGHT) if mirror else image
    return watercolour.card(cut(black), cut(white), size, paper, style)


def write_ppm(image, path):
    with open(path, "wb") as f:
        f.write(b"P6\n%d %d\n255\n" % image.size)
        f.write(image.tobytes())


def encode(image, name, encoder, work, out):
    ppm = os.path.join(work, name + ".ppm")
    write_ppm(image, ppm)
    jpg = os.path.join(out, name + ".jpg")
    subprocess.run([encoder, ppm, jpg], check=True)
    Image.open(jpg).convert("RGB").save(os.path.join(work, "preview", name + ".png"))


def main():
    om, encoder, work, out = sys.argv[1:5]
    os.makedirs(os.path.join(work, "preview"), exist_ok=True)
    os.makedirs(out, exist_ok=True)

    # name, SVG body, view box, size, paper, whether the body faces left as
    # drawn, and how it is painted
    Style = watercolour.Style
    subjects = [
        ("stick", drawings.stick(), (0, 0, 72, 72), (78, 88), STICK_PAPER, False,
         Style(11, pencil_angle=-45, pencil_groups=7)),
        ("fire", drawings.fire(om), (0, 0, 72, 80), (51, 78), WHITE, None,
         Style(12, pencil_angle=-80, pencil_groups=6, highlight=0.0)),
        ("ferryman", drawings.ferryman(om), (0, 0, 80, 110), (66, 106), FERRYMAN_PAPER, False,
         Style(13, pencil_angle=-40, pencil_groups=4)),
        ("wolf", wolf.wolf(), (-2, -2, 78, 60), (84, 63), WHITE, False,
         Style(14, pencil_groups=12)),
        ("goat", drawings.goat(om), (0, 0, 72, 72), (99, 64), GOAT_PAPER, True,
         Style(15, pencil_angle=-60, pencil_groups=8)),
        ("cabbage", drawings.cabbage(), (0, 0, 72, 44), (72, 40), WHITE, None,
         Style(16, pencil_angle=-30, pencil_groups=5)),
    ]
    for name, body, view, size, paper, faces_left, style in subjects:
        card = painted(body, name, view, size, paper, style, work, faces_left)
        if faces_left is None:
            encode(card, name, encoder, work, out)
        else:
            # The far side is the start side's pixels, mirrored.
            encode(card, name + "-start", encoder, work, out)
            encode(card.transpose(Image.Transpose.FLIP_LEFT_RIGHT), name + "-far", encoder, work,
                   out)

    def save_icon(name, data):
        with open(os.path.join(out, name + ".ico"), "wb") as f:
            f.write(data)

    save_icon("arrow-right", icons.arrow(False))
    save_icon("arrow-left", icons.arrow(True))
    question, _, _ = icons.question_mark()
    save_icon("question-mark", question)
    exit_data, _ = icons.exit_icon()
    save_icon("exit", exit_data)
    for name in ("arrow-right", "arrow-left", "question-mark", "exit"):
        Image.open(os.path.join(out, name + ".ico")).convert("RGBA").save(
            os.path.join(work, "preview", name + ".png"))


if __name__ == "__main__":
    main()
