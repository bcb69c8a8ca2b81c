#!/usr/bin/env python3
"""Puts pictures (SVG mockups, PNG screenshots) side by side in one PNG, each scaled to one
height and captioned, for comparing a mockup with the screen built to it and with the screen
before. Needs rsvg-convert.
  python3 docs/design/side_by_side.py OUT.png HEIGHT CAPTION=FILE [CAPTION=FILE ...]
"""
import base64
import struct
import subprocess
import sys
import tempfile


def png_size(data):
    return struct.unpack(">II", data[16:24])


def as_png(path):
    if path.endswith(".svg"):
        return subprocess.run(["rsvg-convert", path], check=True, capture_output=True).stdout
    with open(path, "rb") as f:
        return f.read()


def main(out, height, pairs):
    height = int(height)
    caption_band = 48
    gap = 24
    parts, x = [], gap
    for pair in pairs:
        caption, path = pair.split("=", 1)
        data = as_png(path)
        w, h = png_size(data)
        width = round(w * height / h)
        href = "data:image/png;base64," + base64.b64encode(data).decode()
        parts.append(f'<image x="{x}" y="{caption_band}" width="{width}" height="{height}" '
                     f'href="{href}"/>'
                     f'<text x="{x + width / 2}" y="32" font-family="sans-serif" font-size="26" '
                     f'text-anchor="middle" fill="#2E2A47">{caption}</text>')
        x += width + gap
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{x}" height="{height + caption_band + gap}">'
           f'<rect width="100%" height="100%" fill="#ffffff"/>' + "".join(parts) + "</svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg") as f:
        f.write(svg)
        f.flush()
        with open(out, "wb") as png:
            png.write(subprocess.run(["rsvg-convert", f.name], check=True,
                                     capture_output=True).stdout)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
