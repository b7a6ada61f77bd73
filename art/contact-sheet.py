"""A contact sheet for looking at the drawings: the board in play (a step of
the solution animation, which is drawn from the drawings), then the ten
drawings at 1:1 on the bank's maroon beneath it and at 4x, then the
application icon at every size at 1:1 beside the goat, the small sizes also
at 4x, and the maskable page icon. Writes art/work/contact-sheet.png.

Usage: contact-sheet.py   (after art/make-art)"""

import os

from PIL import Image

ART = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(ART, "..", "src", "art", "assets")
DRAWINGS = ["stick-start", "stick-far", "fire", "ferryman-start", "ferryman-far",
            "wolf-start", "wolf-far", "goat-start", "goat-far", "cabbage"]
BANK = (128, 0, 0)
GAP = 12
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)


def board(step):
    """The board as the solution animation shows it at `step`."""
    gif = Image.open(os.path.join(ASSETS, "solution.gif"))
    gif.seek(step)
    return gif.convert("RGB")


def icon_row(goat):
    """The goat drawing, then the application icon at each size at 1:1, the
    small ones again at 4x, and the maskable icon, on a neutral grey."""
    icons = [Image.open(os.path.join(ASSETS, "icons", "passerive-%d.png" % s)).convert("RGB")
             for s in ICON_SIZES]
    icons += [i.resize((i.width * 4, i.height * 4), Image.Resampling.NEAREST)
              for i in icons[:3]]
    icons.append(Image.open(os.path.join(ASSETS, "icons", "web", "icon-maskable-512.png"))
                 .convert("RGB"))
    row = [goat] + icons
    width = sum(i.width for i in row) + GAP * (len(row) + 1)
    strip = Image.new("RGB", (width, max(i.height for i in row) + 2 * GAP), (96, 96, 96))
    x = GAP
    for i in row:
        strip.paste(i, (x, strip.height - GAP - i.height))
        x += i.width + GAP
    return strip


def with_icons(sheet, goat):
    strip = icon_row(goat)
    out = Image.new("RGB", (max(sheet.width, strip.width), sheet.height + strip.height),
                    (96, 96, 96))
    out.paste(sheet, (0, 0))
    out.paste(strip, (0, sheet.height))
    return out


def main():
    pictures = [Image.open(os.path.join(ASSETS, name + ".jpg")).convert("RGB")
                for name in DRAWINGS]
    play = board(4)
    small_row = sum(p.width for p in pictures) + GAP * (len(pictures) + 1)
    big = [p.resize((p.width * 4, p.height * 4), Image.Resampling.NEAREST) for p in pictures]
    # The 4x drawings in two rows of five.
    rows = [big[:5], big[5:]]
    big_width = max(sum(b.width for b in row) + GAP * (len(row) + 1) for row in rows)
    big_height = sum(max(b.height for b in row) + GAP for row in rows)
    strip_height = max(p.height for p in pictures) + GAP * 2
    width = max(play.width + GAP * 2, small_row, big_width)
    height = play.height + GAP * 2 + strip_height + big_height + GAP
    sheet = Image.new("RGB", (width, height), (96, 96, 96))
    sheet.paste(play, (GAP, GAP))
    # The drawings at 1:1 on a strip of bank beneath the board.
    strip = Image.new("RGB", (small_row, strip_height), BANK)
    x = GAP
    for p in pictures:
        strip.paste(p, (x, GAP))
        x += p.width + GAP
    y = play.height + GAP * 2
    sheet.paste(strip, (0, y))
    y += strip_height + GAP
    for row in rows:
        x = GAP
        for b in row:
            sheet.paste(b, (x, y))
            x += b.width + GAP
        y += max(b.height for b in row) + GAP
    sheet = with_icons(sheet, pictures[7])
    out = os.path.join(ART, "work", "contact-sheet.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    sheet.save(out)
    print(out)


if __name__ == "__main__":
    main()
