"""The application icon at every size it is shown at, all from one layout of
the goat's head: painted in watercolour like the drawings from 48 pixels up,
fitted pixel by pixel at 16, 24 and 32 (the 32-pixel one is mainicon.ico, the
program's own icon). Writes, under <assets dir>:

  mainicon.ico                      the program's icon: one 8-bit 32x32 image
  icons/passerive-SIZE.png          the desktop's hicolor icons, 16 to 512
  icons/passerive.ico               every size from 16 to 256, for Windows
  icons/web/favicon.ico             16, 32 and 48 pixels, for the page
  icons/web/favicon-32.png
  icons/web/icon-192.png, icon-512.png        the page's manifest icons
  icons/web/icon-maskable-512.png   the same, full bleed, the head in the
                                    central safe circle

Usage: app_icons.py <openmoji svg dir> <work dir> <assets dir>"""

import os
import sys

from PIL import Image

import icon_painting
import icons

PAINTED = (48, 64, 128, 192, 256, 512)
FITTED = (16, 24, 32)
HICOLOR = (16, 24, 32, 48, 64, 128, 256, 512)
WINDOWS = (16, 24, 32, 48, 64, 128, 256)
FAVICON = (16, 32, 48)


def save_png(image, path):
    # No time stamps or other chunks, so the files come out the same each time.
    image.save(path, optimize=True)


def save_ico(images, sizes, path):
    """An icon file with one image of each of `sizes` (PNG-compressed)."""
    chosen = [images[s] for s in sizes]
    chosen[-1].save(path, format="ICO", sizes=[(s, s) for s in sizes],
                    append_images=chosen[:-1])


def main():
    om, work, assets = sys.argv[1:4]
    out = os.path.join(assets, "icons")
    web = os.path.join(out, "web")
    preview = os.path.join(work, "preview")
    for d in (work, out, web, preview):
        os.makedirs(d, exist_ok=True)
    layout = icon_painting.Layout(om, work)
    images = {size: icon_painting.painted(layout, size, work) for size in PAINTED}
    for size in FITTED:
        images[size] = icon_painting.fitted(layout, size, images[256], work)
    main_icon, pixels = icons.main_icon(images[32])
    with open(os.path.join(assets, "mainicon.ico"), "wb") as f:
        f.write(main_icon)
    # The 32-pixel icon everywhere is exactly the program's own.
    images[32] = pixels
    save_png(pixels, os.path.join(preview, "mainicon.png"))
    for size in HICOLOR:
        save_png(images[size], os.path.join(out, "passerive-%d.png" % size))
    save_ico(images, WINDOWS, os.path.join(out, "passerive.ico"))
    save_ico(images, FAVICON, os.path.join(web, "favicon.ico"))
    save_png(images[32], os.path.join(web, "favicon-32.png"))
    save_png(images[192], os.path.join(web, "icon-192.png"))
    save_png(images[512], os.path.join(web, "icon-512.png"))
    maskable = icon_painting.painted(layout, 512, work, layout.maskable_view(), frame=False)
    save_png(maskable, os.path.join(web, "icon-maskable-512.png"))


if __name__ == "__main__":
    main()
