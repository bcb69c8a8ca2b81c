#!/usr/bin/env python3
"""Writes the layout mockups of docs/design/: the main menu, the collection, the set selection and
the game, at 1080 x 1920 (portrait) and 2532 x 1170 (landscape), in the Gems and Tea palettes.
They are the targets the scenes are built to: the places of things, the plates, rims and shadows,
not the final art (pieces are stand-in shapes in the palette's colours).
  python3 docs/design/make_mockups.py      # then: rsvg-convert -w 540 FILE.svg > FILE.png
"""
import os

from mockup_svg import HERE, Picture

INK = "#2E2A47"

PALETTES = {
    "gems": dict(light="#F3F3F3", mid="#C8C8C8", dark="#9C9C9C", highlight="#F3F3F3",
                 accent="#A0DD92", negative="#FB9797",
                 background=["#9C9C9C", "#5D8AF5", "#9C9C9C", "#F58790", "#9C9C9C", "#8ED584",
                             "#9C9C9C", "#A97BFF"],
                 pieces=["#F58790", "#5D8AF5", "#8ED584", "#A97BFF"]),
    "tea": dict(light="#FFEC99", mid="#90DDFF", dark="#71B3FF", highlight="#F3F3F3",
                accent="#90DDFF", negative="#FFA5F4", background=["#90DDFF", "#71B3FF"],
                pieces=["#FFA5F4", "#FFD97B", "#A0DD92", "#71B3FF"]),
}


class Svg(Picture):
    def __init__(self, width, height, palette):
        super().__init__(width, height)
        self.p = palette
        self.unit = min(width / 1080, height / 1080) if width > height else width / 1080

    def u(self, v):
        return v * self.unit

    def background(self):
        stops = self.p["background"]
        n = len(stops)
        # The picture's rows bottom first; between them the blend follows the hue circle.
        s = "".join(f'<stop offset="{1 - (i + 0.5) / n:.3f}" stop-color="{c}"/>'
                    for i, c in reversed(list(enumerate(stops))))
        self.parts.append(f'<defs><linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">{s}'
                          f'</linearGradient><filter id="shadow" x="-20%" y="-20%" width="140%" '
                          f'height="140%"><feGaussianBlur in="SourceAlpha" stdDeviation="{self.u(10):.1f}"/>'
                          f'<feOffset dy="{self.u(12):.1f}"/><feComponentTransfer><feFuncA '
                          f'type="linear" slope="0.22"/></feComponentTransfer><feMerge><feMergeNode/>'
                          f'<feMergeNode in="SourceGraphic"/></feMerge></filter></defs>'
                          f'<rect width="{self.w}" height="{self.h}" fill="url(#bg)"/>')

    def plate(self, x, y, w, h, r, fill, rim=None, shadow=True, opacity=1):
        f = ' filter="url(#shadow)"' if shadow else ""
        stroke = f' stroke="{rim}" stroke-width="{self.u(12):.1f}"' if rim else ""
        radius = min(self.u(r), w / 2, h / 2)  # a pill keeps round ends, never an ellipse
        self.parts.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" '
                          f'rx="{radius:.1f}" ry="{radius:.1f}" fill="{fill}" '
                          f'fill-opacity="{opacity}"{stroke}{f}/>')

    def text(self, x, y, size, words, fill="#F3F3F3", anchor="middle", weight="bold"):
        self.parts.append(f'<text x="{x:.1f}" y="{y:.1f}" font-family="Comfortaa, sans-serif" '
                          f'font-size="{self.u(size):.1f}" font-weight="{weight}" fill="{fill}" '
                          f'stroke="{INK}" stroke-width="{self.u(size) / 9:.1f}" '
                          f'paint-order="stroke" text-anchor="{anchor}" '
                          f'dominant-baseline="middle">{words}</text>')

    def button(self, x, y, w, h, label, kind="secondary"):
        fill = {"primary": self.p["accent"], "secondary": self.p["light"],
                "destructive": self.p["negative"]}[kind]
        self.plate(x, y, w, h, 44, fill, rim=INK if kind == "secondary" else None)
        self.parts.append(f'<rect x="{x + self.u(20):.1f}" y="{y + self.u(6):.1f}" '
                          f'width="{w - self.u(40):.1f}" height="{self.u(6):.1f}" '
                          f'rx="{self.u(3):.1f}" fill="#fff" fill-opacity="0.5"/>')
        self.text(x + w / 2, y + h / 2, 72 if kind == "primary" else 64, label,
                  fill="#F3F3F3" if kind != "secondary" else INK,
                  weight="bold")

    def piece(self, cx, cy, size, colour):
        s = size / 2
        self.parts.append(f'<polygon points="{cx - s:.1f},{cy - s * 0.3:.1f} {cx - s * 0.55:.1f},'
                          f'{cy - s * 0.8:.1f} {cx + s * 0.55:.1f},{cy - s * 0.8:.1f} {cx + s:.1f},'
                          f'{cy - s * 0.3:.1f} {cx:.1f},{cy + s * 0.8:.1f}" fill="{colour}" '
                          f'stroke="#00000055" stroke-width="{self.u(6):.1f}" '
                          f'stroke-linejoin="round"/>')

    def write(self, name):
        self.write_svg(os.path.join(HERE, name), "".join(self.parts))


def title(s, x, y, w):
    h = w * 0.31
    s.plate(x, y, w, h, 120, s.p["mid"], rim=s.p["dark"])
    s.text(x + w / 2, y + h / 2, w / 1080 * 230 / s.unit, "Twinless")


def main_menu(s, wide):
    w, h = s.w, s.h
    if wide:
        title(s, w * 0.06, h * 0.25, w * 0.44)
        s.text(w * 0.28, h * 0.66, 44, "12 of 145 pieces found")
        s.text(w * 0.28, h * 0.72, 44, "40 points")
        spots = [(0.07, 0.1), (0.27, 0.08), (0.48, 0.1), (0.06, 0.88), (0.27, 0.9), (0.48, 0.88)]
        x0, bw, top, bh, gap = w * 0.58, w * 0.36, h * 0.06, h * 0.19, h * 0.045
    else:
        title(s, w * 0.1, h * 0.1, w * 0.8)
        s.text(w / 2, h * 0.305, 56, "12 of 145 pieces found")
        s.text(w / 2, h * 0.34, 56, "40 points")
        spots = [(0.1, 0.045), (0.9, 0.05), (0.09, 0.42), (0.91, 0.53), (0.1, 0.71), (0.9, 0.84),
                 (0.27, 0.94), (0.73, 0.945)]
        x0, bw, top, bh, gap = w * 0.2, w * 0.6, h * 0.4, h * 0.095, h * 0.028
    for i, (fx, fy) in enumerate(spots):
        s.piece(w * fx, h * fy, s.u(150), s.p["pieces"][i % 4])
    labels = [("Play", "primary"), ("Collection", "secondary"), ("Credits", "secondary"),
              ("Exit", "destructive")]
    for i, (label, kind) in enumerate(labels):
        grow = s.u(16) if kind == "primary" else 0
        s.button(x0 - grow, top + i * (bh + gap) - grow, bw + 2 * grow, bh + 2 * grow, label, kind)


def collection(s, wide):
    w, h = s.w, s.h
    head = h * (0.14 if wide else 0.12)
    s.plate(w * 0.03, head * 0.15, s.u(150), s.u(150), 75, s.p["accent"])
    s.plate(w * 0.97 - s.u(150), head * 0.15, s.u(150), s.u(150), 75, s.p["accent"])
    s.text(w / 2, head * 0.4, 88, "Gems")
    s.text(w / 2, head * 0.78, 48, "3 of 16 found")
    top, bottom = (0.15, 0.83) if wide else (0.13, 0.86)
    s.plate(w * 0.03, h * top, w * 0.94, h * (bottom - top), 56, s.p["light"], rim=s.p["dark"])
    cols, rows = (8, 2) if wide else (4, 4)
    for r in range(rows):
        for c in range(cols):
            cx = w * 0.03 + w * 0.94 * (c + 0.5) / cols
            cy = h * top + h * (bottom - top) * (r + 0.5) / rows
            found = (r * cols + c) in (1, 6, 11)
            s.piece(cx, cy, s.u(170), s.p["pieces"][c % 4] if found else "#B0B0B0")
    labels = [("Menu", "secondary"), ("Play", "primary"), ("Scores", "secondary")]
    bw = w * 0.3
    for i, (label, kind) in enumerate(labels):
        s.button(w * 0.03 + i * (bw + w * 0.02), h * (bottom + 0.025), bw,
                 h * (0.97 - bottom - 0.025), label, kind)


def set_selection(s, wide):
    w, h = s.w, s.h
    s.parts.append(f'<rect width="{w}" height="{h}" fill="#000" fill-opacity="0.4"/>')
    if wide:
        x, y, cw, ch = w * 0.16, h * 0.02, w * 0.68, h * 0.94
    else:
        x, y, cw, ch = w * 0.05, h * 0.06, w * 0.9, h * 0.88
    s.plate(x, y, cw, ch, 56, s.p["dark"])
    m = s.u(40)
    band = s.u(140)
    if wide:
        s.text(x + m + s.u(200), y + m + band / 2, 44, "Points: 40")
        s.text(x + cw / 2, y + m + band / 2, 88, "Choose a set")
        s.button(x + cw - m - s.u(380), y + m + s.u(10), s.u(320), band - s.u(20), "Close")
        list_top, list_bottom = y + m + band + s.u(32), y + ch - m
        row, gap = s.u(130), s.u(12)
    else:
        s.text(x + cw / 2, y + m + band / 2, 88, "Choose a set")
        s.text(x + cw / 2, y + m + band + s.u(80), 56, "Points: 40")
        list_top, list_bottom = y + m + band + s.u(140), y + ch - m - s.u(190)
        row, gap = s.u(160), s.u(18)
        s.button(x + cw * 0.15, y + ch - m - s.u(150), cw * 0.7, s.u(150), "Close")
    s.plate(x + m, list_top, cw - 2 * m, list_bottom - list_top, 56, s.p["light"], shadow=False)
    names = [("Seashells", "select"), ("Gems", "selected"), ("Flowers", "75"), ("Art supplies",
             "select"), ("Winter wear", "150"), ("Cakes", "150"), ("Tea sets", "select"),
             ("Aliens", "300")]
    ry = list_top + s.u(20)
    for i, (name, kind) in enumerate(names):
        if ry + row > list_bottom:
            break
        fill = {"selected": s.p["accent"], "select": s.p["mid"]}.get(kind, s.p["dark"])
        rim = INK if kind == "selected" else None
        s.plate(x + m + s.u(20), ry, cw - 2 * m - s.u(40), row, 44, fill, rim=rim, shadow=False,
                opacity=0.7 if kind not in ("select", "selected") else 1)
        s.piece(x + m + s.u(20) + row / 2, ry + row / 2, row * 0.6, s.p["pieces"][i % 4])
        s.text(x + m + s.u(40) + row, ry + row / 2, 60, name, anchor="start")
        if kind == "selected":
            s.text(x + cw - m - s.u(60), ry + row / 2, 60, "✓", anchor="end")
        elif kind != "select":
            s.text(x + cw - m - s.u(60), ry + row / 2, 60, "locked " + kind, anchor="end")
        ry += row + gap
    # The shade at the list's cut edge follows the plate's rounded corners.
    s.parts.append(f'<rect x="{x + m:.1f}" y="{list_bottom - s.u(70):.1f}" '
                   f'width="{cw - 2 * m:.1f}" height="{s.u(70):.1f}" rx="{s.u(56):.1f}" '
                   f'fill="{INK}" fill-opacity="0.2"/>')


def game(s, wide):
    w, h = s.w, s.h
    if wide:
        bx, by, bw, bh = w * 0.03, h * 0.03, w * 0.54, h * 0.94
        col = w * 0.6
        for i, fx in enumerate((0.66, 0.785, 0.91)):
            s.plate(w * fx - s.u(75), h * 0.06, s.u(150), s.u(150), 75,
                    s.p["accent"] if i < 2 else s.p["light"], rim=INK)
        s.plate(col + w * 0.01, h * 0.3, w * 0.36, h * 0.11, 1000, INK, opacity=0.55)
        s.text(col + w * 0.04, h * 0.355, 72, "Score: 12", anchor="start")
        s.plate(col, h * 0.5, w * 0.26, h * 0.06, 1000, INK, shadow=False, opacity=0.6)
        s.plate(col + s.u(12), h * 0.5 + s.u(12), w * 0.17, h * 0.06 - s.u(24), 1000,
                s.p["accent"], shadow=False)
        s.text(w * 0.91, h * 0.53, 120, "14")
        s.text(w * 0.785, h * 0.75, 88, "Superb!")
    else:
        bx, by, bw, bh = w * 0.04, h * 0.2, w * 0.92, h * 0.66
        s.plate(w * 0.03, h * 0.02, w * 0.52, h * 0.06, 1000, INK, opacity=0.55)
        s.text(w * 0.07, h * 0.05, 72, "Score: 12", anchor="start")
        for i, fx in enumerate((0.625, 0.76, 0.9)):
            s.plate(w * fx - s.u(65), h * 0.015, s.u(130), s.u(130), 65,
                    s.p["accent"] if i < 2 else s.p["light"], rim=INK)
        s.plate(w * 0.05, h * 0.09, w * 0.79, h * 0.03, 1000, INK, shadow=False, opacity=0.6)
        s.plate(w * 0.05 + s.u(12), h * 0.09 + s.u(12), w * 0.5, h * 0.03 - s.u(24), 1000,
                s.p["accent"], shadow=False)
        s.text(w * 0.9, h * 0.105, 120, "14")
    s.plate(bx, by, bw, bh, 56, s.p["light"], rim=s.p["dark"])
    n = 5
    for r in range(n):
        for c in range(n):
            size = min(bw, bh) / n
            s.piece(bx + bw / 2 + (c - (n - 1) / 2) * size, by + bh / 2 + (r - (n - 1) / 2) * size,
                    size * 0.75, s.p["pieces"][(r * 3 + c) % 4])


SCREENS = {"main-menu": main_menu, "collection": collection, "set-selection": set_selection,
           "game": game}

for screen, draw in SCREENS.items():
    for width, height in ((1080, 1920), (2532, 1170)):
        for name, palette in PALETTES.items():
            svg = Svg(width, height, palette)
            svg.background()
            draw(svg, width > height)
            svg.write(f"{screen}-{width}x{height}-{name}.svg")
