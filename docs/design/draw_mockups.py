#!/usr/bin/env python3
"""Draws the UI kit's mockups: the pause menu, the accessibility menu, the credits and a sheet of
the kit's components, at 1080 x 1920 and 2532 x 1170, in the gem and tea palettes. Writes
<screen>-<width>x<height>-<palette>.svg next to this file; rsvg-convert rasterises them.

Sizes are in reference pixels (the 540 x 960 phone) and scaled to the mockup's size, as the game
scales its canvas. Run it after changing the kit; docs/ui-kit.md describes what it draws."""
import os

from mockup_svg import HERE, Picture

INK = "#2e2a47"

PALETTES = {
    "gem": dict(light="#f3f3f3", mid="#c8c8c8", dark="#9c9c9c", highlight="#f3f3f3",
                accent="#a0dd92", negative="#fb9797",
                background=["#9c9c9c", "#5d8af5", "#9c9c9c", "#f58790", "#9c9c9c", "#8ed584",
                            "#9c9c9c", "#a97bff"]),
    "tea": dict(light="#ffec99", mid="#90ddff", dark="#71b3ff", highlight="#f3f3f3",
                accent="#90ddff", negative="#ffa5f4", background=["#90ddff", "#71b3ff"]),
}
SIZES = [(1080, 1920), (2532, 1170)]


class Svg(Picture):
    def __init__(self, width, height, scale):
        super().__init__(width, height)
        self.s = scale

    def gradient(self, name, colours):
        # The palette lists its colours bottom to top; the stops go top first.
        stops = "".join(f'<stop offset="{i / max(1, len(colours) - 1):.3f}" stop-color="{c}"/>'
                        for i, c in enumerate(reversed(colours)))
        self.defs.append(f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{stops}'
                         '</linearGradient>')

    def text(self, x, y, words, size, face, outline=True, anchor="middle", weight="bold"):
        s = self.s
        stroke = (f' stroke="{INK}" stroke-opacity="0.85" stroke-width="{6 * s * size / 36:.1f}" '
                  'paint-order="stroke" stroke-linejoin="round"') if outline else ""
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-family="Comfortaa" font-weight="{weight}" '
                 f'font-size="{size * s:.1f}" fill="{face}" text-anchor="{anchor}" '
                 f'dy="0.36em"{stroke}>{words}</text>')

    def plate(self, x, y, w, h, corner, fill, rim=None, rim_width=0, shadow=True, opacity=1):
        s = self.s
        r = min(corner * s, h / 2, w / 2)
        if shadow:
            self.add(f'<rect x="{x:.1f}" y="{y + 6 * s:.1f}" width="{w:.1f}" height="{h:.1f}" '
                     f'rx="{r:.1f}" fill="#000" opacity="0.22" filter="url(#soft)"/>')
        if rim:
            g = rim_width * s
            self.add(f'<rect x="{x - g:.1f}" y="{y - g:.1f}" width="{w + 2 * g:.1f}" '
                     f'height="{h + 2 * g:.1f}" rx="{r + g:.1f}" fill="{rim}" '
                     f'fill-opacity="0.85"/>')
        self.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}" '
                 f'fill="{fill}" opacity="{opacity}"/>')
        # The lighter band along the top edge of a plate.
        self.add(f'<rect x="{x + r / 2:.1f}" y="{y + 3 * s:.1f}" width="{w - r:.1f}" '
                 f'height="{3 * s:.1f}" rx="{1.5 * s:.1f}" fill="#fff" opacity="0.35"/>')

    def save(self, path):
        defs = ("<defs>" + "".join(self.defs) +
                f'<filter id="soft" x="-20%" y="-20%" width="140%" height="140%">'
                f'<feGaussianBlur stdDeviation="{7 * self.s:.1f}"/></filter></defs>')
        self.write_svg(path, defs + "".join(self.parts))


def button(svg, x, y, w, h, label, kind, p, size=None):
    """The kit's buttons: primary (accent, larger label, wider rim), secondary, destructive. A
    label shrinks to fit, at most to the body size (28)."""
    fill = p["negative"] if kind == "destructive" else p["accent"]
    rim = 4.5 if kind == "primary" else 3
    svg.plate(x, y, w, h, 22, fill, INK, rim)
    size = size or (44 if kind == "primary" else 36)
    # About 0.62 em a letter in the bold face.
    fits = (w / svg.s - 24) / (0.62 * max(1, len(label)))
    svg.text(x + w / 2, y + h / 2, label, max(28, min(size, fits)), p["highlight"])


def switch(svg, x, y, height, on, p):
    """Track twice as wide as high; the knob at the right end and a tick when on."""
    s = svg.s
    w = 2 * height
    svg.plate(x, y, w, height, 1000, p["accent"] if on else p["dark"], INK, 3, shadow=False,
              opacity=1 if on else 0.55)
    inset = 0.08 * height
    k = height - 2 * inset
    kx = x + (w / 2 if on else 0) + inset
    svg.plate(kx, y + inset, k, k, 1000, "#ffffff", INK, 3)
    if on:
        tx, ty, t = x + 0.12 * w, y + 0.5 * height, 0.16 * height
        path = f"M{tx:.1f} {ty:.1f} l{t:.1f} {t:.1f} l{2 * t:.1f} {-2 * t:.1f}"
        svg.add(f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="{9 * s:.1f}" '
                'stroke-linecap="round" stroke-linejoin="round"/>')
        svg.add(f'<path d="{path}" fill="none" stroke="#fff" stroke-width="{5 * s:.1f}" '
                'stroke-linecap="round" stroke-linejoin="round"/>')


def icon(svg, kind, cx, cy, size, colour):
    """The menu's icons in the highlight, each in an ink ring."""
    s = svg.s
    u = size / 256

    def shape(stroke, extra):
        w = lambda n: f'{(n + extra) * u:.1f}'
        if kind == "sound":
            return (f'<path d="M{cx - 88 * u:.1f} {cy - 32 * u:.1f} h{48 * u:.1f} l{56 * u:.1f} '
                    f'{-48 * u:.1f} v{160 * u:.1f} l{-56 * u:.1f} {-48 * u:.1f} h{-48 * u:.1f}z" '
                    f'fill="{stroke}" stroke="{stroke}" stroke-width="{w(12)}" '
                    f'stroke-linejoin="round"/><path d="M{cx + 44 * u:.1f} {cy - 36 * u:.1f} '
                    f'q{24 * u:.1f} {36 * u:.1f} 0 {72 * u:.1f}" fill="none" stroke="{stroke}" '
                    f'stroke-width="{w(18)}" stroke-linecap="round"/>')
        if kind == "music":
            return (f'<ellipse cx="{cx - 50 * u:.1f}" cy="{cy + 60 * u:.1f}" rx="{38 * u + extra * u / 2:.1f}" '
                    f'ry="{30 * u + extra * u / 2:.1f}" fill="{stroke}"/>'
                    f'<path d="M{cx - 20 * u:.1f} {cy + 60 * u:.1f} V{cy - 72 * u:.1f} '
                    f'L{cx + 90 * u:.1f} {cy - 96 * u:.1f} V{cy + 30 * u:.1f}" fill="none" '
                    f'stroke="{stroke}" stroke-width="{w(16)}" stroke-linejoin="round"/>')
        if kind == "globe":
            return (f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{100 * u:.1f}" fill="none" '
                    f'stroke="{stroke}" stroke-width="{w(16)}"/><ellipse cx="{cx:.1f}" '
                    f'cy="{cy:.1f}" rx="{42 * u:.1f}" ry="{100 * u:.1f}" fill="none" '
                    f'stroke="{stroke}" stroke-width="{w(16)}"/><path d="M{cx - 100 * u:.1f} '
                    f'{cy:.1f} h{200 * u:.1f}" stroke="{stroke}" stroke-width="{w(16)}"/>')
        if kind == "text":
            return (f'<path d="M{cx - 104 * u:.1f} {cy + 80 * u:.1f} l{40 * u:.1f} {-96 * u:.1f} '
                    f'l{40 * u:.1f} {96 * u:.1f} M{cx - 12 * u:.1f} {cy + 80 * u:.1f} '
                    f'l{58 * u:.1f} {-160 * u:.1f} l{58 * u:.1f} {160 * u:.1f}" fill="none" '
                    f'stroke="{stroke}" stroke-width="{w(18)}" stroke-linecap="round" '
                    'stroke-linejoin="round"/>')
        if kind == "lock":
            return (f'<path d="M{cx - 50 * u:.1f} {cy - 12 * u:.1f} v{-30 * u:.1f} '
                    f'a{50 * u:.1f} {50 * u:.1f} 0 0 1 {100 * u:.1f} 0 v{30 * u:.1f}" fill="none" '
                    f'stroke="{stroke}" stroke-width="{w(24)}"/><rect x="{cx - 80 * u - extra * u / 2:.1f}" '
                    f'y="{cy - 20 * u - extra * u / 2:.1f}" width="{160 * u + extra * u:.1f}" '
                    f'height="{124 * u + extra * u:.1f}" rx="{26 * u:.1f}" fill="{stroke}"/>')
        if kind == "tick":
            return (f'<path d="M{cx - 80 * u:.1f} {cy + 8 * u:.1f} l{56 * u:.1f} {56 * u:.1f} '
                    f'l{104 * u:.1f} {-120 * u:.1f}" fill="none" stroke="{stroke}" '
                    f'stroke-width="{w(40)}" stroke-linecap="round" stroke-linejoin="round"/>')
        return ""

    svg.add(shape(INK, 28))
    svg.add(shape(colour, 0))


def slider(svg, x, y, w, h, value, p):
    svg.plate(x, y + h * 0.3, w, h * 0.4, 1000, p["dark"], shadow=False)
    svg.plate(x, y + h * 0.3, w * value, h * 0.4, 1000, p["light"], shadow=False)
    svg.plate(x + w * value - h / 2, y, h, h, 1000, "#ffffff", INK, 3)


def backdrop(svg, p, dim=True):
    svg.gradient("bg", p["background"])
    svg.add(f'<rect width="{svg.w}" height="{svg.h}" fill="url(#bg)"/>')
    if dim:
        svg.add(f'<rect width="{svg.w}" height="{svg.h}" fill="#000" opacity="0.4"/>')


def card(svg, x, y, w, h, p, heading):
    s = svg.s
    svg.plate(x, y, w, h, 28, p["dark"])
    svg.plate(x + 8 * s, y + 8 * s, w - 16 * s, h - 16 * s, 20, p["mid"], shadow=False)
    if heading:
        svg.text(x + w / 2, y + 52 * s, heading, 44, p["highlight"])


def pause_menu(svg, p, landscape):
    s = svg.s
    backdrop(svg, p)
    if landscape:
        x, y, w, h = svg.w * 0.16, svg.h * 0.03, svg.w * 0.68, svg.h * 0.93
    else:
        x, y, w, h = svg.w * 0.06, svg.h * 0.1, svg.w * 0.88, svg.h * 0.8
    card(svg, x, y, w, h, p, "Paused")
    m = 24 * s
    top = y + 110 * s
    options_w = (w - 3 * m) / 2 if landscape else w - 2 * m
    row = 64 * s
    rows = [("sound", 0.7), ("music", 0.45), ("globe", None), ("text", None)]
    for i, (kind, value) in enumerate(rows):
        ry = top + i * (row + 12 * s)
        icon(svg, kind, x + m + 26 * s, ry + row / 2, 44 * s, p["highlight"])
        left = x + m + 64 * s
        if value is not None:
            slider(svg, left, ry + 4 * s, options_w - 70 * s, row - 8 * s, value, p)
        elif kind == "globe":
            button(svg, left, ry + 4 * s, options_w - 70 * s, row - 8 * s, "English",
                   "secondary", p)
        else:
            svg.text(left, ry + row / 2, "Larger text", 28, p["highlight"], anchor="start")
            switch(svg, x + m + options_w - 2 * 44 * s, ry + 10 * s, 44 * s, False, p)
    ways = [("Best scores", "secondary"), ("Accessibility", "secondary"),
            ("Collection", "secondary"), ("Main menu", "destructive")]
    bh = 64 * s
    if landscape:
        wx, wy, ww = x + 2 * m + options_w, top, options_w
        for i, (label, kind) in enumerate(ways):
            button(svg, wx, wy + i * (bh + 14 * s), ww, bh, label, kind, p)
    else:
        wy = top + 4 * (row + 12 * s) + 24 * s
        bw = (w - 2 * m - 14 * s) / 2
        for i, (label, kind) in enumerate(ways):
            button(svg, x + m + (i % 2) * (bw + 14 * s), wy + (i // 2) * (bh + 14 * s), bw, bh,
                   label, kind, p)
    rh = 78 * s
    button(svg, x + w * 0.2, y + h - m - rh, w * 0.6, rh, "Resume", "primary", p)


def access_menu(svg, p, landscape):
    s = svg.s
    backdrop(svg, p)
    if landscape:
        x, y, w, h = svg.w * 0.22, svg.h * 0.06, svg.w * 0.56, svg.h * 0.88
    else:
        x, y, w, h = svg.w * 0.08, svg.h * 0.22, svg.w * 0.84, svg.h * 0.56
    card(svg, x, y, w, h, p, "Accessibility")
    m = 28 * s
    rows = [("Colour symbols", True), ("Relaxed pace", False), ("Reduced motion", False)]
    area = h - 120 * s - 110 * s
    step = area / len(rows)
    for i, (label, on) in enumerate(rows):
        cy = y + 120 * s + step * (i + 0.5)
        svg.text(x + m, cy, label, 32, p["highlight"], anchor="start")
        switch(svg, x + w - m - 2 * 48 * s, cy - 24 * s, 48 * s, on, p)
    button(svg, x + w * 0.25, y + h - m - 64 * s, w * 0.5, 64 * s, "Close", "secondary", p)


def credits(svg, p, landscape):
    s = svg.s
    backdrop(svg, p, dim=False)
    if landscape:
        x, y, w, h = svg.w * 0.2, svg.h * 0.04, svg.w * 0.6, svg.h * 0.76
    else:
        x, y, w, h = svg.w * 0.06, svg.h * 0.04, svg.w * 0.88, svg.h * 0.82
    svg.plate(x, y, w, h, 28, p["dark"])
    svg.plate(x + 8 * s, y + 8 * s, w - 16 * s, h - 16 * s, 20, p["light"], shadow=False)
    entries = [("Twinless", ["Game design, code, piece art,", "sounds and music made for",
                             "this project by the", "Twinless developers."]),
               ("SDL2", ["Window, input and graphics", "context. zlib licence."]),
               ("OpenAL Soft", ["Sound output.", "GNU LGPL 2.1 or later."]),
               ("stb", ["Image loading, font", "rasterising and PNG writing."]),
               ("JSON for Modern C++", ["Saved documents and data", "files. MIT licence."]),
               ("libcurl", ["Networked saves.", "curl licence."])]
    cy = y + 56 * s
    for heading, lines in entries:
        if cy > y + h - 40 * s:
            break
        svg.text(x + w / 2, cy, heading, 36, INK, outline=False)
        cy += 40 * s
        for line in lines:
            if cy > y + h - 40 * s:
                break
            svg.text(x + w / 2, cy, line, 24 if landscape else 26, INK, outline=False)
            cy += 32 * s
        cy += 20 * s
    # The list goes on below: a fade in the panel's rounded bottom and a chevron.
    fy = y + h - 8 * s - 70 * s
    svg.defs.append(f'<linearGradient id="fade" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
                    f'stop-color="{p["light"]}" stop-opacity="0"/><stop offset="1" '
                    f'stop-color="{p["light"]}"/></linearGradient>')
    svg.add(f'<path d="M{x + 8 * s:.1f} {fy:.1f} h{w - 16 * s:.1f} v{70 * s - 20 * s:.1f} '
            f'a{20 * s:.1f} {20 * s:.1f} 0 0 1 {-20 * s:.1f} {20 * s:.1f} h{-(w - 56 * s):.1f} '
            f'a{20 * s:.1f} {20 * s:.1f} 0 0 1 {-20 * s:.1f} {-20 * s:.1f}z" fill="url(#fade)"/>')
    cx, chy = x + w / 2, y + h - 30 * s
    svg.add(f'<path d="M{cx - 16 * s:.1f} {chy - 8 * s:.1f} l{16 * s:.1f} {12 * s:.1f} '
            f'l{16 * s:.1f} {-12 * s:.1f}" fill="none" stroke="{INK}" stroke-width="{5 * s:.1f}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    bw, bh = (w * 0.5, 70 * s)
    button(svg, x + (w - bw) / 2, y + h + 24 * s, bw, bh, "Main menu", "secondary", p)


def components(svg, p, landscape):
    s = svg.s
    backdrop(svg, p, dim=False)
    m = 24 * s
    col_w = (svg.w - 3 * m) / 2 if landscape else svg.w - 2 * m
    x0, y = m, m

    def heading(x, yy, words):
        svg.text(x, yy, words, 28, p["highlight"], anchor="start")

    # Buttons.
    heading(x0, y + 16 * s, "Buttons")
    y += 44 * s
    button(svg, x0, y, col_w, 84 * s, "Play", "primary", p)
    y += 104 * s
    half = (col_w - 16 * s) / 2
    button(svg, x0, y, half, 68 * s, "Collection", "secondary", p)
    button(svg, x0 + half + 16 * s, y, half, 68 * s, "Exit", "destructive", p)
    y += 100 * s
    heading(x0, y, "Switches")
    y += 30 * s
    svg.text(x0, y + 26 * s, "Off", 28, p["highlight"], anchor="start")
    switch(svg, x0 + 80 * s, y, 52 * s, False, p)
    svg.text(x0 + col_w / 2, y + 26 * s, "On", 28, p["highlight"], anchor="start")
    switch(svg, x0 + col_w / 2 + 70 * s, y, 52 * s, True, p)
    y += 90 * s
    if landscape:
        x0, y = 2 * m + col_w, m
    heading(x0, y + 16 * s, "Rows")
    y += 44 * s
    rh = 72 * s
    # Selected: dark base plate, an accent rim and a tick.
    svg.plate(x0, y, col_w, rh, 22, p["dark"], p["accent"], 5)
    svg.text(x0 + 24 * s, y + rh / 2, "Tea sets", 30, p["highlight"], anchor="start")
    icon(svg, "tick", x0 + col_w - 40 * s, y + rh / 2, 44 * s, "#ffffff")
    y += rh + 16 * s
    svg.plate(x0, y, col_w, rh, 22, p["accent"], INK, 3)
    svg.text(x0 + 24 * s, y + rh / 2, "Seashells", 30, p["highlight"], anchor="start")
    y += rh + 16 * s
    svg.plate(x0, y, col_w, rh, 22, p["dark"], INK, 3, opacity=0.6)
    icon(svg, "lock", x0 + 36 * s, y + rh / 2, 40 * s, p["highlight"])
    svg.text(x0 + 72 * s, y + rh / 2, "Cakes", 30, p["highlight"], anchor="start")
    svg.text(x0 + col_w - 24 * s, y + rh / 2, "150", 30, p["highlight"], anchor="end")
    y += rh + 30 * s
    # A dialog card.
    dh = 230 * s
    card(svg, x0, y, col_w, dh, p, "Leave the game?")
    svg.text(x0 + col_w / 2, y + 110 * s, "Leaving now ends this game.", 28, p["highlight"])
    bw = (col_w - 3 * 24 * s) / 2
    button(svg, x0 + 24 * s, y + dh - 24 * s - 60 * s, bw * 0.9, 60 * s, "Cancel", "secondary",
           p)
    button(svg, x0 + 24 * s + bw * 0.9 + 24 * s, y + dh - 24 * s - 60 * s, bw * 1.1, 60 * s,
           "Leave", "destructive", p)


SCREENS = {"pause-menu": pause_menu, "access-menu": access_menu, "credits": credits,
           "components": components}


def main():
    for name, draw in SCREENS.items():
        for width, height in SIZES:
            landscape = width > height
            scale = height / 960 * 1.0 if not landscape else height / 620
            for palette, colours in PALETTES.items():
                svg = Svg(width, height, scale)
                draw(svg, colours, landscape)
                svg.save(os.path.join(HERE, f"{name}-{width}x{height}-{palette}.svg"))


if __name__ == "__main__":
    main()
