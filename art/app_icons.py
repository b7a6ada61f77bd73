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

Every PNG is recompressed by zopflipng, losslessly; the page's 192 and 512
pixel icons, which go into its offline cache beside the game, are first
reduced to a palette by pngquant (WEB_COLOURS).

Usage: app_icons.py <openmoji svg dir> <work dir> <assets dir>"""

import os
import subprocess
import sys

from PIL import Image

import icon_painting
import icons

PAINTED = (48, 64, 128, 192, 256, 512)
FITTED = (16, 24, 32)
HICOLOR = (16, 24, 32, 48, 64, 128, 256, 512)
WINDOWS = (16, 24, 32, 48, 64, 128, 256)
FAVICON = (16, 32, 48)
# The palette of the page's large icons, by side. The washes' grain hides the
# dithering (at half strength: at full strength it leaves light specks in the
# pale patches); 128 colours look the same as the painting at 100% and take a
# third of its bytes. The 192-pixel icon, the one a home screen shows at 1:1,
# keeps 256 for the little it costs. The 32-pixel favicon is MAINICON's
# pixels and stays exact.
WEB_COLOURS = {192: 256, 512: 128}


def save_png(image, path, work, colours=None):
    """Writes `image` to `path` as a PNG recompressed by zopflipng, first
    reduced to `colours` by pngquant if given. Both keep no time stamps or
    other chunks, and pngquant runs on one thread (its threads may share out
    the work differently from run to run), so the bytes are the same on every
    run."""
    name = os.path.join(work, "png", os.path.basename(path))
    os.makedirs(os.path.dirname(name), exist_ok=True)
    image.save(name)
    if colours:
        quantised = name[:-len(".png")] + "-%d.png" % colours
        subprocess.run(["pngquant", "--strip", "--speed=1", "--floyd=0.5", "--force",
                        "--output", quantised, str(colours), "--", name],
                       check=True, env=dict(os.environ, OMP_NUM_THREADS="1"))
        name = quantised
    # zopflipng keeps an existing output that is smaller than its own.
    if os.path.exists(path):
        os.remove(path)
    subprocess.run(["zopflipng", "-m", "-y", name, path], check=True, stdout=subprocess.DEVNULL)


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
    pixels.save(os.path.join(preview, "mainicon.png"))
    for size in HICOLOR:
        save_png(images[size], os.path.join(out, "passerive-%d.png" % size), work)
    save_ico(images, WINDOWS, os.path.join(out, "passerive.ico"))
    save_ico(images, FAVICON, os.path.join(web, "favicon.ico"))
    save_png(images[32], os.path.join(web, "favicon-32.png"), work)
    save_png(images[192], os.path.join(web, "icon-192.png"), work, WEB_COLOURS[192])
    save_png(images[512], os.path.join(web, "icon-512.png"), work, WEB_COLOURS[512])
    maskable = icon_painting.painted(layout, 512, work, layout.maskable_view(), frame=False)
    save_png(maskable, os.path.join(web, "icon-maskable-512.png"), work, WEB_COLOURS[512])


if __name__ == "__main__":
    main()
