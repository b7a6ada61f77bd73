"""Regenerates every picture asset of the game from its sources: the ten
drawings as JPEG files, the four icons and the application icon as icon files,
and PNG previews of all of them for looking at.

Usage: build.py <openmoji svg dir> <encode-jpeg tool> <work dir> <output dir>"""

import os
import subprocess
import sys

from PIL import Image

import drawings
import icons

RENDER_SCALE = 16  # rendering resolution, in pixels per openmoji unit

WHITE = (255, 255, 255)
STICK_PAPER = (242, 246, 252)
FERRYMAN_PAPER = (250, 254, 254)
GOAT_PAPER = (248, 250, 253)


def render(svg_body, name, view, work):
    """Renders SVG `svg_body` (viewBox `view` = x, y, w, h) on transparency."""
    x, y, w, h = view
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%g %g %g %g" width="%d" '
           'height="%d">%s</svg>' % (x, y, w, h, w * RENDER_SCALE, h * RENDER_SCALE, svg_body))
    svg_path = os.path.join(work, name + ".svg")
    png_path = os.path.join(work, name + "-large.png")
    with open(svg_path, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-o", png_path, svg_path], check=True)
    return Image.open(png_path).convert("RGBA")


def tight(image):
    """Cuts a rendering to the box of its visible pixels."""
    alpha = image.getchannel("A").point(lambda a: 255 if a > 24 else 0)
    return image.crop(alpha.getbbox())


def on_paper(image, size, paper):
    """Scales a tight rendering to exactly `size` and lays it on its paper."""
    small = image.convert("RGBa").resize(size, Image.Resampling.LANCZOS).convert("RGBA")
    card = Image.new("RGBA", size, paper + (255,))
    card.alpha_composite(small)
    return card.convert("RGB")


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

    # name, SVG body, view box, size, paper, whether the body faces left as drawn
    subjects = [
        ("stick", drawings.stick(), (0, 0, 72, 72), (78, 88), STICK_PAPER, False),
        ("fire", drawings.fire(om), (0, 0, 72, 80), (51, 78), WHITE, None),
        ("ferryman", drawings.ferryman(om), (0, 0, 80, 110), (66, 106), FERRYMAN_PAPER, False),
        ("wolf", drawings.wolf(om), (0, 0, 72, 72), (84, 63), WHITE, True),
        ("goat", drawings.goat(om), (0, 0, 72, 72), (99, 64), GOAT_PAPER, True),
        ("cabbage", drawings.cabbage(), (0, 0, 72, 44), (72, 40), WHITE, None),
    ]
    for name, body, view, size, paper, faces_left in subjects:
        card = on_paper(tight(render(body, name, view, work)), size, paper)
        if faces_left:
            card = card.transpose(Image.Transpose.FLIP_LEFT_RIGHT)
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
    head = tight(render(drawings.goat_head(om), "goat-head", (2, 5, 32, 32), work))
    head.thumbnail((30, 30), Image.Resampling.LANCZOS)
    framed = Image.new("RGBA", (30, 30), (0, 0, 0, 0))
    framed.alpha_composite(head, (30 - head.width, (30 - head.height) // 2))
    main, _ = icons.main_icon(framed)
    save_icon("mainicon", main)
    for name in ("arrow-right", "arrow-left", "question-mark", "exit", "mainicon"):
        Image.open(os.path.join(out, name + ".ico")).convert("RGBA").save(
            os.path.join(work, "preview", name + ".png"))


if __name__ == "__main__":
    main()
