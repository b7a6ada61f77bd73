#!/usr/bin/env python3
"""Writes the game's recorded first step (record_first_step's start.json,
board.rgba and icon.rgba in DIR) as a script for the page: the commands as
they are, the board and the icon as PNG files in data: addresses, so that the
page shows them with its first paint, without a request of their own. The
pictures are lossless: every pixel is the game's. ZOPFLIPNG, where given,
packs them tighter than zlib does.

Usage: write_first_step.py DIR OUT.js [ZOPFLIPNG]"""

import base64
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib


def chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png(width, height, rgba, alpha):
    """A PNG of 8-bit RGB (or RGBA where `alpha`) rows, each unfiltered."""
    step = 4 if alpha else 3
    rows = bytearray()
    for y in range(height):
        row = rgba[y * width * 4:(y + 1) * width * 4]
        if not alpha:
            rgb = bytearray(width * 3)
            for k in range(3):
                rgb[k::3] = row[k::4]
            row = rgb
        rows.append(0)
        rows += row
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    assert len(rows) == height * (width * step + 1)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def packed(data, zopflipng):
    if not zopflipng:
        return data
    with tempfile.TemporaryDirectory() as work:
        plain, small = os.path.join(work, "plain.png"), os.path.join(work, "small.png")
        with open(plain, "wb") as f:
            f.write(data)
        # Lossless only: every filter tried, nothing of the pixels given up.
        subprocess.run([zopflipng, "-y", "--filters=0me", plain, small], check=True,
                       stdout=subprocess.DEVNULL)
        with open(small, "rb") as f:
            return f.read()


def picture(folder, name, size, alpha, zopflipng):
    with open(os.path.join(folder, name + ".rgba"), "rb") as f:
        rgba = f.read()
    width, height = size["width"], size["height"]
    if len(rgba) != width * height * 4:
        sys.exit(f"write_first_step: {name}.rgba is not {width} x {height} pixels")
    data = packed(png(width, height, rgba, alpha), zopflipng)
    return "data:image/png;base64," + base64.b64encode(data).decode("ascii")


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    folder, out = sys.argv[1:3]
    zopflipng = sys.argv[3] if len(sys.argv) == 4 else None
    with open(os.path.join(folder, "start.json"), encoding="utf-8") as f:
        start = json.load(f)
    board = picture(folder, "board", start["board"], False, zopflipng)
    icon = picture(folder, "icon", start["icon"], True, zopflipng)
    commands = ",\n".join("        " + json.dumps(c, ensure_ascii=False) for c in start["commands"])
    text = ("// Written when the page is built (record_first_step): the game's first step,\n"
            "// the commands that make and show its main window, with the board its first\n"
            "// paint puts there and the application icon.\n"
            "const PasseriveStart = {\n"
            f"    commands: [\n{commands},\n    ],\n"
            f"    board: '{board}',\n"
            f"    icon: '{icon}',\n"
            "};\n")
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
