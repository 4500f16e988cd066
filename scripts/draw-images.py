#!/usr/bin/env python3
"""Draws the pictures the windows load (icons, flags, banners, the loading animation,
product and page drawings) into Images/ and datas/ under an output folder:

    python3 scripts/draw-images.py --out build

Every module of scripts/pictures whose name does not start with "_" is one family of
pictures with a draw(out); the "_" modules are the drawing kit they share. The build runs
this into its own folder; nothing it draws is committed."""

import argparse
import importlib.util
import pathlib
import sys

FAMILIES = pathlib.Path(__file__).resolve().parent / "pictures"


def draw_families(out):
    """Runs every picture module in name order."""
    sys.path.insert(0, str(FAMILIES))
    for path in sorted(FAMILIES.glob("*.py")):
        if path.name.startswith("_"):
            continue
        spec = importlib.util.spec_from_file_location("pictures_" + path.stem, path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        module.draw(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="output top folder (the build folder)")
    parser.add_argument("--stamp", help="file touched once every picture is drawn")
    args = parser.parse_args()
    draw_families(pathlib.Path(args.out).resolve())
    if args.stamp:
        pathlib.Path(args.stamp).touch()


if __name__ == "__main__":
    main()
