#!/usr/bin/env python3
"""A target picture beside the game's screenshot of the same moment, at one height, as a PNG.

usage: side_by_side.py MOCKUP.svg SCREENSHOT.png OUT.png [HEIGHT]
The pictures are read through an SVG written for the moment in the folder that holds both
OUT.png's folder and the screenshot (rsvg-convert reads images only from the SVG's folder and
below).
"""
import os
import re
import struct
import subprocess
import sys


def size(path):
    if path.endswith(".png"):
        with open(path, "rb") as f:
            return struct.unpack(">II", f.read(24)[16:24])
    m = re.search(r'width="(\d+)" height="(\d+)"', open(path).read(600))
    return int(m.group(1)), int(m.group(2))


def main(mockup, shot, out, height=900):
    height = int(height)
    folder = os.path.dirname(os.path.abspath(out))
    raster = os.path.join(folder, os.path.basename(mockup).replace(".svg", "-mockup.png"))
    subprocess.run(["rsvg-convert", "-h", str(height), mockup, "-o", raster], check=True)
    parts, x = [], 0
    for path in (raster, shot):
        w, h = size(path)
        width = w * height / h
        parts.append(f'<image x="{x:.0f}" y="0" width="{width:.0f}" height="{height}" '
                     f'href="file://{os.path.abspath(path)}"/>')
        x += width + 16
    common = os.path.commonpath([folder, os.path.dirname(os.path.abspath(shot))])
    svg = os.path.join(common, "." + os.path.basename(out) + ".svg")
    with open(svg, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{x - 16:.0f}" height="{height}">'
                f'<rect width="100%" height="100%" fill="#222"/>{"".join(parts)}</svg>')
    subprocess.run(["rsvg-convert", svg, "-o", out], check=True)
    os.remove(svg)


if __name__ == "__main__":
    main(*sys.argv[1:])
