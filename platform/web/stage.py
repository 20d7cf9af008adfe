#!/usr/bin/env python3
"""Stages the web site: the page, the built program, two data packs, icons, service worker.

  stage.py --program DIR --assets DIR --icons DIR --out DIR

DIR of --program holds fish-carousel.js and fish-carousel.wasm (the web build); --assets the
generated pictures, sounds and font; --icons the application icons (artgen --icons). The
files named in splash-files.txt go into fc-splash.data, the rest into fc-rest.data. Every file
gets a .gz copy where gzip makes it smaller, and the service worker's cache is named after a
digest of the whole site, so any change to it is a new version. Prints a table of sizes and
writes it as sizes.json.
"""
import argparse
import gzip
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
SHELL = HERE / "shell"
PACKAGER = Path("/usr/share/emscripten/tools/file_packager.py")
PACK_ROOT = "/assets"
COMPRESSED = {".wasm", ".js", ".data", ".html", ".css", ".webmanifest", ".json"}


def fail(message):
    print(f"stage: {message}", file=sys.stderr)
    sys.exit(1)


def splash_names():
    lines = (HERE / "splash-files.txt").read_text().splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def make_pack(out, name, files):
    entries = [f"{f}@{PACK_ROOT}/{f.name}" for f in files]
    cmd = [sys.executable, str(PACKAGER), str(out / f"{name}.data"), "--preload", *entries,
           f"--js-output={out / (name + '.js')}", "--no-node"]
    done = subprocess.run(cmd, capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"the file packager failed for {name}: {done.stderr.strip()}")


def gzip_copy(path):
    data = path.read_bytes()
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    if len(packed) < len(data):
        path.with_name(path.name + ".gz").write_bytes(packed)
        return len(packed)
    return len(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    for flag in ("--program", "--assets", "--icons", "--out"):
        parser.add_argument(flag, required=True, type=Path)
    args = parser.parse_args()
    program = [args.program / "fish-carousel.js", args.program / "fish-carousel.wasm"]
    for f in program:
        if not f.is_file():
            fail(f"{f} is missing (build the web preset first)")
    if not (args.assets / "Lodding.png").is_file():
        fail(f"{args.assets} holds no generated assets (build the desktop tools first)")
    if not (args.icons / "icon-512.png").is_file():
        fail(f"{args.icons} holds no icons (build the app_icons target first)")

    out = args.out
    if out.exists():
        shutil.rmtree(out)
    (out / "icons").mkdir(parents=True)

    for name in ("index.html", "page.css", "manifest.webmanifest"):
        shutil.copy2(SHELL / name, out / name)
    for icon in sorted(args.icons.glob("icon-*.png")):
        shutil.copy2(icon, out / "icons" / icon.name)
    for f in program:
        shutil.copy2(f, out / f.name)

    first = splash_names()
    assets = sorted(p for p in args.assets.iterdir() if p.is_file())
    missing = [n for n in first if not (args.assets / n).is_file()]
    if missing:
        fail("splash-files.txt names files the build has not made: " + ", ".join(missing))
    make_pack(out, "fc-splash", [args.assets / n for n in first])
    make_pack(out, "fc-rest", [p for p in assets if p.name not in first])

    # What the progress bar counts: the files the first frame waits for.
    sizes = {n: (out / n).stat().st_size for n in ("fish-carousel.wasm", "fc-splash.data")}
    page = (SHELL / "page.js").read_text().replace("@SIZES@", json.dumps(sizes, sort_keys=True))
    (out / "page.js").write_text(page)

    files = sorted(p for p in out.rglob("*") if p.is_file())
    digest = hashlib.sha256()
    for p in files:
        digest.update(p.relative_to(out).as_posix().encode())
        digest.update(p.read_bytes())
    names = ["./"] + [p.relative_to(out).as_posix() for p in files]
    worker = (SHELL / "sw.js").read_text().replace("@VERSION@", digest.hexdigest()[:16])
    worker = worker.replace("@FILES@", json.dumps(names))
    (out / "sw.js").write_text(worker)

    table = {}
    for p in sorted(p for p in out.rglob("*") if p.is_file()):
        plain = p.stat().st_size
        packed = gzip_copy(p) if p.suffix in COMPRESSED else plain
        table[p.relative_to(out).as_posix()] = {"bytes": plain, "gzip": packed}
    (out / "sizes.json").write_text(json.dumps(table, indent=1, sort_keys=True) + "\n")
    for name in ("fish-carousel.wasm", "fish-carousel.js", "fc-splash.data", "fc-rest.data"):
        row = table[name]
        print(f"stage: {name:20} {row['bytes'] / 1e6:6.2f} MB, gzip {row['gzip'] / 1e6:6.2f} MB")
    print(f"stage: the site is in {out}")


if __name__ == "__main__":
    main()
