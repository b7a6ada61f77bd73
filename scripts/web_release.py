#!/usr/bin/env python3
"""Makes the linked page in DIR ready for any static host: names the build by
a hash of its files' content, puts that name on the addresses of the game's
worker and its wasm (so that a host may keep them a year, and a page never
loads another build's game), writes the service worker with that name and the
list of the page's files, and writes a .br and a .gz beside every file but
the PNG icons, which are compressed already.
Running it again on the same build changes nothing.

Usage: web_release.py DIR SW_TEMPLATE"""

import gzip
import hashlib
import json
import os
import re
import subprocess
import sys

# Every file of the page, which the service worker keeps for playing offline.
PAGE = ["index.html", "game.js", "game.wasm", "manifest.webmanifest", "favicon.png",
        "icon-192.png", "icon-512.png", "icon-maskable-512.png"]
# The files whose addresses carry the build's name, and those that name them.
VERSIONED = re.compile(r"\b(game\.(?:js|wasm))(?!\w)(\?v=[0-9a-f]*)?")
NAMING = ("index.html", "game.js")


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as f:
        return f.read()


def write(folder, name, data):
    path = os.path.join(folder, name)
    if os.path.exists(path) and read(folder, name) == data:
        return
    with open(path, "wb") as f:
        f.write(data)


def unversioned(data):
    return VERSIONED.sub(lambda m: m.group(1), data.decode("utf-8")).encode("utf-8")


def build_name(folder):
    digest = hashlib.sha256()
    for name in PAGE:
        data = read(folder, name)
        if name in NAMING:
            data = unversioned(data)
        digest.update(name.encode() + b"\0" + len(data).to_bytes(8, "little") + data)
    return digest.hexdigest()[:16]


def version(folder, build):
    for name in NAMING:
        text = unversioned(read(folder, name)).decode("utf-8")
        write(folder, name, VERSIONED.sub(lambda m: m.group(1) + "?v=" + build, text).encode("utf-8"))


def service_worker(folder, template, build):
    files = ["./"] + [VERSIONED.sub(lambda m: m.group(1) + "?v=" + build, n)
                      for n in PAGE if n != "index.html"]
    with open(template, encoding="utf-8") as f:
        text = f.read()
    text = text.replace("@BUILD@", build).replace("@FILES@", json.dumps(files))
    write(folder, "sw.js", text.encode("utf-8"))


def precompress(folder, name):
    data = read(folder, name)
    write(folder, name + ".gz", gzip.compress(data, compresslevel=9, mtime=0))
    br = os.path.join(folder, name + ".br")
    if not os.path.exists(br) or os.path.getmtime(br) < os.path.getmtime(os.path.join(folder, name)):
        subprocess.run(["brotli", "--best", "--force", "--output=" + br, os.path.join(folder, name)],
                       check=True)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, template = sys.argv[1:]
    build = build_name(folder)
    version(folder, build)
    service_worker(folder, template, build)
    for name in PAGE + ["sw.js"]:
        if name.endswith(".png"):
            # Already compressed: a .br or .gz would only be larger.
            for suffix in (".br", ".gz"):
                if os.path.exists(os.path.join(folder, name + suffix)):
                    os.remove(os.path.join(folder, name + suffix))
        else:
            precompress(folder, name)
    print(build)


if __name__ == "__main__":
    main()
