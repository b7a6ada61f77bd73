#!/usr/bin/env python3
"""The page's release, the last step of its build: takes the page's files as
the build leaves them in FILES_DIR (every file there is one of the page) and
writes them into OUT_DIR ready for any static host. It names the build by a
hash of those files' content and fills in the two markers the files may hold:
{{{ BUILD }}}, the build's name, which the page puts on the addresses of the
files a host may keep a year (written `NAME?v={{{ BUILD }}}`), so that a page
never loads another build's game; and {{{ FILES }}}, the service worker's list
of the page's files to keep for playing offline. Beside every file but the PNG
icons, which are compressed already, it writes a .br and a .gz. Running it
again on the same files changes nothing.

Usage: web_release.py FILES_DIR OUT_DIR"""

import gzip
import hashlib
import json
import os
import re
import subprocess
import sys

# The page itself, which the service worker keeps as the folder's address,
# and the service worker, which is not in its own list.
PAGE, SERVICE_WORKER = "index.html", "sw.js"
BUILD, FILES = b"{{{ BUILD }}}", b"{{{ FILES }}}"
MARKER = re.compile(rb"\{\{\{ [A-Z_]+ \}\}\}")
VERSIONED = re.compile(rb"([\w.-]+)\?v=" + re.escape(BUILD))


def fail(why):
    sys.exit("web_release: " + why)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    if os.path.exists(path) and read(path) == data:
        return
    with open(path, "wb") as f:
        f.write(data)


def page_files(folder):
    """The page's files by name, each with its content, as the build left them."""
    names = sorted(n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n)))
    if PAGE not in names or SERVICE_WORKER not in names:
        fail(f"{folder} holds no {PAGE} or no {SERVICE_WORKER}")
    for name in names:
        # A wasm newer than the script that loads it is a link that stopped half-way.
        script = os.path.join(folder, name[:-len(".wasm")] + ".js")
        if name.endswith(".wasm") and os.path.getmtime(os.path.join(folder, name)) > os.path.getmtime(script):
            fail(f"{script} is older than its wasm")
    return {name: read(os.path.join(folder, name)) for name in names}


def build_name(files):
    digest = hashlib.sha256()
    for name, data in files.items():
        digest.update(name.encode() + b"\0" + len(data).to_bytes(8, "little") + data)
    return digest.hexdigest()[:16]


def offline_list(files, build):
    """The addresses the service worker keeps: the page's folder for the page,
    and every other file as the page asks for it."""
    versioned = {m.decode() for data in files.values() for m in VERSIONED.findall(data)}
    return ["./"] + [name + ("?v=" + build if name in versioned else "")
                     for name in files if name not in (PAGE, SERVICE_WORKER)]


def released(name, data, build, offline):
    data = data.replace(BUILD, build.encode()).replace(FILES, json.dumps(offline).encode())
    left = MARKER.search(data) if not name.endswith(".wasm") else None
    if left:
        fail(f"{name} holds {left.group().decode()}, which the release does not know")
    return data


def precompress(path):
    write(path + ".gz", gzip.compress(read(path), compresslevel=9, mtime=0))
    br = path + ".br"
    if not os.path.exists(br) or os.path.getmtime(br) < os.path.getmtime(path):
        try:
            subprocess.run(["brotli", "--best", "--force", "--output=" + br, path], check=True)
        except FileNotFoundError:
            fail("brotli is missing (scripts/install-web-deps.sh installs it)")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, out = sys.argv[1:]
    files = page_files(source)
    build = build_name(files)
    offline = offline_list(files, build)
    os.makedirs(out, exist_ok=True)
    for name, data in files.items():
        path = os.path.join(out, name)
        write(path, released(name, data, build, offline))
        if not name.endswith(".png"):
            precompress(path)
    print(build)


if __name__ == "__main__":
    main()
