#!/usr/bin/env python3
"""Writes the target pictures of the moment of play: the correct tap in four moments, the wrong
tap, the last five seconds, each results step (with and without a new best) and a tutorial page,
at 1080 x 1920 and 2532 x 1170 in the gem and tea palettes, as SVG files next to this script.

usage: feel_mockups.py   (rasterise one with: rsvg-convert FILE.svg -o FILE.png)
"""
import math
import os
import random

from mockup_svg import HERE, Picture

INK = "#2E2A47"
GOLD = "#FFC940"
WARM_RED = "#F0454B"
WHITE = "#FFFFFF"

PALETTES = {
    "gem": {"ground": ["#9C9C9C", "#5D8AF5", "#9C9C9C", "#F58790", "#9C9C9C", "#8ED584", "#9C9C9C", "#A97BFF"],
            "accent": "#A0DD92", "plate": "#F3F3F3", "plateRim": "#C8C8C8", "card": "#ECE8F7", "cardRim": "#BFB6DE",
            "secondary": "#FFFFFF", "hud": "#4B3F8C",
            "pieces": [("#EF5A5A", "rect"), ("#EF5A5A", "rect"), ("#5B9BEA", "diamond"), ("#5B9BEA", "rect"),
                       ("#5B9BEA", "diamond"), ("#EF5A5A", "rect"), ("#8FD36E", "diamond")],
            "name": "Gems", "spark": "#5CE07A", "confetti": ["#A0DD92", "#F58790", "#5D8AF5", "#A97BFF", GOLD]},
    "tea": {"ground": ["#90DDFF", "#71B3FF"],
            "accent": "#71B3FF", "plate": "#FFF6D6", "plateRim": "#E8D38A", "card": "#FFF6D6", "cardRim": "#E8D38A",
            "secondary": "#FFFFFF", "hud": "#3F5E9C",
            "pieces": [("#F59BD8", "cup"), ("#F59BD8", "cup"), ("#71B3FF", "pot"), ("#71B3FF", "cup"),
                       ("#71B3FF", "pot"), ("#F59BD8", "cup"), ("#FFD15D", "pot")],
            "name": "Tea sets", "spark": "#3FA0FF", "confetti": ["#90DDFF", "#FFA5F4", "#FFEC99", "#71B3FF", GOLD]},
}


def darker(hex_colour, f=0.72):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * f), int(g * f), int(b * f))


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(x + (y - x) * t) for x, y in zip(ca, cb))


class Svg(Picture):
    def text(self, x, y, s, size, fill=WHITE, outline=INK, anchor="middle", weight="700", opacity=1):
        stroke = f' stroke="{outline}" stroke-width="{max(3, size / 12):.1f}" paint-order="stroke" stroke-linejoin="round"' if outline else ""
        self.add(f'<text x="{x:.0f}" y="{y:.0f}" font-family="Comfortaa" font-weight="{weight}" font-size="{size:.0f}" '
                 f'text-anchor="{anchor}" dy="0.36em" fill="{fill}"{stroke} opacity="{opacity}">{s}</text>')

    def rrect(self, x, y, w, h, r, fill, stroke=None, sw=3, opacity=1, shadow=False):
        if shadow:
            self.add(f'<rect x="{x + 4:.0f}" y="{y + 10:.0f}" width="{w:.0f}" height="{h:.0f}" rx="{r:.0f}" fill="#000" opacity="0.18"/>')
        st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
        self.add(f'<rect x="{x:.0f}" y="{y:.0f}" width="{w:.0f}" height="{h:.0f}" rx="{r:.0f}" fill="{fill}"{st} opacity="{opacity}"/>')

    def save(self, path):
        defs = "<defs>" + "".join(self.defs) + "</defs>\n" if self.defs else ""
        self.write_svg(path, "\n" + defs + "\n".join(self.parts) + "\n")


def ground(svg, pal):
    stops = "".join(f'<stop offset="{i / max(1, len(pal["ground"]) - 1):.3f}" stop-color="{c}"/>'
                    for i, c in enumerate(reversed(pal["ground"])))
    svg.defs.append(f'<linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">{stops}</linearGradient>')
    svg.add(f'<rect width="{svg.w}" height="{svg.h}" fill="url(#ground)"/>')


def piece(svg, cx, cy, size, colour, shape, scale=1.0, opacity=1.0, dark=0.0, cross=False, symbol=None, flash=0.0):
    """One board piece, centred, `size` its cell; `dark` darkens towards ink, `flash` whitens."""
    s = size * 0.36 * scale
    fill = mix(colour, INK, dark) if dark else colour
    fill = mix(fill, WHITE, flash) if flash else fill
    line = darker(fill)
    g = f'<g opacity="{opacity}">'
    g += f'<g transform="translate({cx + 6:.0f},{cy + 8:.0f})" opacity="0.22">{shape_path(shape, s, "#000", "none")}</g>'
    g += f'<g transform="translate({cx:.0f},{cy:.0f})">{shape_path(shape, s, fill, line)}</g>'
    g += f'<ellipse cx="{cx - s * 0.35:.0f}" cy="{cy - s * 0.45:.0f}" rx="{s * 0.12:.0f}" ry="{s * 0.22:.0f}" fill="#FFF" opacity="0.45"/>'
    if symbol:
        r = size * 0.09
        bx, by = cx + s * 0.75, cy + s * 0.85
        g += f'<circle cx="{bx:.0f}" cy="{by:.0f}" r="{r:.0f}" fill="{INK}"/>'
        g += f'<circle cx="{bx:.0f}" cy="{by:.0f}" r="{r * 0.45:.0f}" fill="none" stroke="#FFF" stroke-width="{r * 0.22:.0f}"/>'
    if cross:
        r = size * 0.12
        bx, by = cx + s * 0.8, cy - s * 0.9
        d = r * 0.45
        g += f'<circle cx="{bx:.0f}" cy="{by:.0f}" r="{r:.0f}" fill="{INK}" stroke="#FFF" stroke-width="4"/>'
        g += (f'<path d="M{bx - d:.0f},{by - d:.0f} L{bx + d:.0f},{by + d:.0f} M{bx + d:.0f},{by - d:.0f} L{bx - d:.0f},{by + d:.0f}" '
              f'stroke="#FFF" stroke-width="{r * 0.3:.0f}" stroke-linecap="round"/>')
    svg.add(g + "</g>")


def shape_path(shape, s, fill, line):
    sw = max(3, s * 0.06)
    if shape == "rect":
        c = s * 0.3
        pts = [(-s * 0.7 + c, -s), (s * 0.7 - c, -s), (s * 0.7, -s + c), (s * 0.7, s - c), (s * 0.7 - c, s),
               (-s * 0.7 + c, s), (-s * 0.7, s - c), (-s * 0.7, -s + c)]
    elif shape == "diamond":
        pts = [(-s, -s * 0.45), (-s * 0.5, -s * 0.85), (s * 0.5, -s * 0.85), (s, -s * 0.45), (0, s * 0.9)]
    elif shape == "cup":
        return (f'<path d="M{-s * 0.85:.0f},{-s * 0.5:.0f} L{s * 0.6:.0f},{-s * 0.5:.0f} Q{s * 0.55:.0f},{s * 0.6:.0f} {-s * 0.1:.0f},{s * 0.6:.0f} '
                f'Q{-s * 0.8:.0f},{s * 0.6:.0f} {-s * 0.85:.0f},{-s * 0.5:.0f} Z M{s * 0.55:.0f},{-s * 0.25:.0f} q{s * 0.5:.0f},0 {s * 0.3:.0f},{s * 0.4:.0f} '
                f'q-{s * 0.1:.0f},{s * 0.15:.0f} -{s * 0.4:.0f},{s * 0.15:.0f}" fill="{fill}" stroke="{line}" stroke-width="{sw:.0f}"/>'
                f'<ellipse cx="0" cy="{s * 0.75:.0f}" rx="{s:.0f}" ry="{s * 0.16:.0f}" fill="{fill}" stroke="{line}" stroke-width="{sw:.0f}"/>')
    else:  # pot
        return (f'<ellipse cx="0" cy="{s * 0.1:.0f}" rx="{s * 0.75:.0f}" ry="{s * 0.65:.0f}" fill="{fill}" stroke="{line}" stroke-width="{sw:.0f}"/>'
                f'<path d="M{s * 0.7:.0f},{-s * 0.1:.0f} L{s * 1.05:.0f},{-s * 0.5:.0f}" stroke="{line}" stroke-width="{sw * 2.5:.0f}" stroke-linecap="round"/>'
                f'<circle cx="0" cy="{-s * 0.65:.0f}" r="{s * 0.15:.0f}" fill="{fill}" stroke="{line}" stroke-width="{sw:.0f}"/>')
    d = "M" + " L".join(f"{x:.0f},{y:.0f}" for x, y in pts) + " Z"
    return f'<path d="{d}" fill="{fill}" stroke="{line}" stroke-width="{sw:.0f}" stroke-linejoin="round"/>'


def spark(svg, x, y, r, colour, star, opacity):
    if star:
        pts = []
        for i in range(10):
            a = -math.pi / 2 + i * math.pi / 5
            rr = r if i % 2 == 0 else r * 0.45
            pts.append(f"{x + rr * math.cos(a):.1f},{y + rr * math.sin(a):.1f}")
        svg.add(f'<polygon points="{" ".join(pts)}" fill="{colour}" stroke="#FFF" stroke-width="2" opacity="{opacity}"/>')
    else:
        svg.add(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{colour}" stroke="#FFF" stroke-width="2" opacity="{opacity}"/>')


def burst(svg, cx, cy, cell, pal, reach, opacity):
    """Sparks in the accent and gold reaching `reach` piece widths across."""
    rnd = random.Random(4)
    bright = pal["spark"]
    for i in range(36):
        a = i * 2 * math.pi / 36 + rnd.uniform(-0.1, 0.1)
        d = reach * cell * 0.5 * rnd.uniform(0.5, 1.0)
        colour = GOLD if i % 2 else bright
        spark(svg, cx + d * math.cos(a), cy + d * math.sin(a), cell * rnd.uniform(0.06, 0.11), colour, i % 3 == 0, opacity)


class Layout:
    """Where the HUD, the board and the results sit on a screen."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.landscape = w > h
        if self.landscape:
            u = h / 1170
            self.u = u
            self.board = (60 * u + 141, 40 * u, 1090 * u, 1090 * u)
            hx = self.board[0] + self.board[2] + 80 * u
            self.hud_x, self.hud_w = hx, w - hx - 141 - 40 * u
            self.buttons_y = 100 * u
            self.score = (hx, 200 * u, self.hud_w, 120 * u)
            self.bar = (hx, 380 * u, self.hud_w - 170 * u, 56 * u)
        else:
            u = w / 1080
            self.u = u
            self.board = (50 * u, 340 * u, 980 * u, 1240 * u)
            self.hud_x, self.hud_w = 34 * u, w - 68 * u
            self.buttons_y = 90 * u
            self.score = (34 * u, 40 * u, 560 * u, 110 * u)
            self.bar = (50 * u, 180 * u, 840 * u, 56 * u)
        self.seconds = (self.bar[0] + self.bar[2] + 85 * self.u, self.bar[1] + self.bar[3] / 2)

    def cells(self):
        x, y, w, h = self.board
        cols, rows = 3, 2
        cell = min(w / cols, h / (rows + 1.4)) * 0.9
        ox = x + (w - cell * cols) / 2
        oy = y + (h - cell * rows) / 2
        return cell, [(ox + cell * (c + 0.5), oy + cell * (r + 0.5)) for r in range(rows) for c in range(cols)]


def hud(svg, lay, pal, score, seconds, fill, seconds_size=36, seconds_colour=WHITE, bar_colour=None, pop=1.0):
    u = lay.u
    x, y, w, h = lay.score
    svg.rrect(x, y, w, h, h / 2, pal["hud"], shadow=True)
    svg.text(x + 40 * u, y + h / 2, f"Score: {score}", 72 * u * pop, fill=WHITE if pop == 1 else "#FFF4C2", anchor="start")
    # Pause, help and set buttons.
    if lay.landscape:
        centres = [(lay.hud_x + lay.hud_w * f, lay.buttons_y) for f in (0.15, 0.5, 0.85)]
    else:
        centres = [(660 * u, lay.buttons_y), (800 * u, lay.buttons_y), (960 * u, lay.buttons_y)]
    for i, (cx, cy) in enumerate(centres):
        svg.add(f'<circle cx="{cx:.0f}" cy="{cy + 6 * u:.0f}" r="{62 * u:.0f}" fill="#000" opacity="0.15"/>')
        svg.add(f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{60 * u:.0f}" fill="{pal["accent"] if i < 2 else WHITE}" stroke="{INK}" stroke-width="{5 * u:.0f}"/>')
        glyph = ["II", "?", "◆"][i]
        svg.text(cx, cy, glyph, 56 * u, fill=WHITE if i < 2 else pal["accent"])
    bx, by, bw, bh = lay.bar
    svg.rrect(bx, by, bw, bh, bh / 2, "#2C2A3E", stroke=INK, sw=4 * u)
    if fill > 0:
        svg.rrect(bx + 5 * u, by + 5 * u, max(bh - 10 * u, (bw - 10 * u) * fill), bh - 10 * u, (bh - 10 * u) / 2, bar_colour or pal["accent"])
    sx, sy = lay.seconds
    svg.text(sx, sy, str(seconds), seconds_size * 2.13 * u, fill=seconds_colour)
    return centres


def board(svg, lay, pal, scale=1.0, opacity=1.0, skip=None, marks=None, symbols=False):
    x, y, w, h = lay.board
    svg.rrect(x, y + 14 * lay.u, w, h, 48 * lay.u, "#000", opacity=0.16)
    svg.rrect(x, y, w, h, 48 * lay.u, pal["plateRim"])
    svg.rrect(x + 14 * lay.u, y + 14 * lay.u, w - 28 * lay.u, h - 28 * lay.u, 38 * lay.u, pal["plate"])
    cell, centres = lay.cells()
    marks = marks or {}
    for i, (cx, cy) in enumerate(centres):
        if skip and i in skip:
            continue
        colour, shape = pal["pieces"][i]
        piece(svg, cx, cy, cell, colour, shape, scale=scale, opacity=opacity, symbol=symbols, **marks.get(i, {}))
    return cell, centres


def floating(svg, lay, text, colour, rise, opacity=1):
    sx, sy = lay.seconds
    u = lay.u
    y = sy + 110 * u + rise * u  # under the seconds, rising towards them, clear of the buttons
    svg.rrect(sx - 95 * u, y - 38 * u, 190 * u, 76 * u, 38 * u, "#FFFFFF", opacity=0.0)
    svg.text(sx, y, text, 36 * 2.13 * u, fill=colour, opacity=opacity)


def correct(lay, pal, moment):
    svg = Svg(lay.w, lay.h)
    ground(svg, pal)
    pops = [1.25, 1.1, 1.0, 1.0]
    hud(svg, lay, pal, 7, 14, 0.72, pop=pops[moment])
    scale = [0.6, 1.05, 1.0, 1.0][moment]
    cell, centres = board(svg, lay, pal, scale=scale)
    tx, ty = centres[4]
    if moment < 3:
        burst(svg, tx, ty, cell, pal, [0.9, 2.6, 3.0][moment], [1, 1, 0.45][moment])
    if moment < 2:
        colour, shape = pal["pieces"][6]
        piece(svg, tx, ty, cell, colour, shape, scale=[1.0, 1.18][moment], flash=[0.8, 0.35][moment],
              opacity=[1, 0.7][moment])
    floating(svg, lay, "+2 s", "#FFE27A", [0, -20, -45, -80][moment], [1, 1, 1, 0.5][moment])
    if moment >= 2:
        x, y, w, h = lay.board
        svg.text(x + w / 2, y + 110 * lay.u, "Superb!", 64 * 2.13 * lay.u * (1.06 if moment == 2 else 1), fill=GOLD)
    return svg


def wrong(lay, pal):
    svg = Svg(lay.w, lay.h)
    ground(svg, pal)
    hud(svg, lay, pal, 7, 9, 0.45)
    board(svg, lay, pal, symbols=True, marks={0: {"dark": 0.5, "cross": True}, 1: {"dark": 0.5, "cross": True},
                                               5: {"dark": 0.5, "cross": True}})
    floating(svg, lay, "−5 s", "#FF8A8A", -10)
    return svg


def last_five(lay, pal):
    svg = Svg(lay.w, lay.h)
    ground(svg, pal)
    hud(svg, lay, pal, 12, 4, 0.16, seconds_size=44 * 1.12, seconds_colour=WARM_RED, bar_colour=mix(pal["accent"], WARM_RED, 0.8))
    sx, sy = lay.seconds
    svg.add(f'<circle cx="{sx:.0f}" cy="{sy:.0f}" r="{70 * lay.u:.0f}" fill="none" stroke="{WARM_RED}" stroke-width="{6 * lay.u:.0f}" opacity="0.35"/>')
    board(svg, lay, pal)
    return svg


def results_base(lay, pal):
    svg = Svg(lay.w, lay.h)
    ground(svg, pal)
    hud(svg, lay, pal, 12, 0, 0)
    return svg


def nav(svg, lay, pal, previous=True, nxt=True):
    u = lay.u
    if lay.landscape:
        x0, w, y, h = lay.hud_x, lay.hud_w, lay.h - 190 * u, 150 * u
    else:
        x0, w, y, h = 34 * u, lay.w - 68 * u, lay.h - 220 * u, 170 * u
    gap = 24 * u
    small = (w - 2 * gap) * 0.27
    big = w - 2 * gap - 2 * small
    if previous:
        svg.rrect(x0, y, small, h, 40 * u, WHITE, stroke=INK, sw=5 * u, shadow=True)
        svg.text(x0 + small / 2, y + h / 2, "Back", 36 * 2.13 * u, fill=INK, outline=None)
    if nxt:
        svg.rrect(x0 + small + gap, y, small, h, 40 * u, WHITE, stroke=INK, sw=5 * u, shadow=True)
        svg.text(x0 + small * 1.5 + gap, y + h / 2, "Next", 36 * 2.13 * u, fill=INK, outline=None)
    bx = x0 + 2 * small + 2 * gap
    svg.rrect(bx, y - 10 * u, big, h + 20 * u, 44 * u, darker(pal["accent"], 0.8), shadow=True)
    svg.rrect(bx, y - 10 * u, big, h + 10 * u, 44 * u, pal["accent"])
    svg.text(bx + big / 2, y + h / 2, "Play again", 34 * 2.13 * u)


def card_rect(lay):
    u = lay.u
    if lay.landscape:
        return (lay.board[0] + 60 * u, 60 * u, lay.board[2] - 120 * u, lay.h - 120 * u)
    return (60 * u, 300 * u, lay.w - 120 * u, lay.h - 600 * u)


def card(svg, lay, pal, rect=None):
    x, y, w, h = rect or card_rect(lay)
    u = lay.u
    svg.add(f'<rect width="{lay.w}" height="{lay.h}" fill="{INK}" opacity="0.35"/>')
    svg.rrect(x, y, w, h, 56 * u, pal["cardRim"], shadow=True)
    svg.rrect(x + 14 * u, y + 14 * u, w - 28 * u, h - 28 * u, 46 * u, pal["card"])
    return x, y, w, h


def confetti(svg, lay, pal, area):
    x, y, w, h = area
    rnd = random.Random(9)
    for i in range(60):
        cx, cy = x + rnd.uniform(0, w), y + rnd.uniform(0, h * 0.8)
        c = pal["confetti"][i % len(pal["confetti"])]
        a = rnd.uniform(0, 180)
        s = 18 * lay.u
        svg.add(f'<rect x="{cx:.0f}" y="{cy:.0f}" width="{s:.0f}" height="{s * 0.5:.0f}" fill="{c}" stroke="{INK}" stroke-width="1.5" '
                f'transform="rotate({a:.0f} {cx:.0f} {cy:.0f})"/>')


def ribbon(svg, lay, cx, cy, width, text="New best!"):
    u = lay.u
    h = 96 * u
    svg.add(f'<path d="M{cx - width / 2 - 40 * u:.0f},{cy + 20 * u:.0f} l40,{-h / 2:.0f} l0,{h:.0f} Z" fill="{darker(WARM_RED)}"/>')
    svg.add(f'<path d="M{cx + width / 2 + 40 * u:.0f},{cy + 20 * u:.0f} l-40,{-h / 2:.0f} l0,{h:.0f} Z" fill="{darker(WARM_RED)}"/>')
    svg.rrect(cx - width / 2, cy - h / 2, width, h, 12 * u, WARM_RED, stroke=INK, sw=4 * u)
    svg.text(cx, cy, text, 44 * 2.13 * u, fill=WHITE)


def results_message(lay, pal, best):
    svg = results_base(lay, pal)
    x, y, w, h = card(svg, lay, pal)
    u = lay.u * min(1, h / (1320 * lay.u))  # a landscape card is shorter: its content packs closer
    cx = x + w / 2
    if best:
        confetti(svg, lay, pal, (x, y, w, h))
    svg.text(cx, y + 110 * u, "Your score", 28 * 2.13 * u, fill=INK, outline=None)
    svg.text(cx, y + 270 * u, "12" if not best else "23", 64 * 2.13 * u * 1.6, fill=WHITE)
    svg.text(cx, y + 420 * u, "Best: 20" if not best else "Best: 23", 28 * 2.13 * u, fill=INK, outline=None)
    if best:
        ribbon(svg, lay, cx, y + 520 * u, w * 0.62)
    tile = 300 * u
    ty = y + (620 if best else 540) * u
    svg.rrect(cx - tile / 2, ty, tile, tile, 40 * u, WHITE, stroke=pal["cardRim"], sw=4 * u)
    colour, shape = pal["pieces"][6]
    piece(svg, cx, ty + tile / 2, tile * 1.1, colour, shape)
    svg.text(cx, ty + tile + 110 * u, "A fine start. Every piece you", 28 * 2.13 * u, fill=INK, outline=None)
    svg.text(cx, ty + tile + 180 * u, "find joins your collection.", 28 * 2.13 * u, fill=INK, outline=None)
    nav(svg, lay, pal, previous=False)
    return svg


def results_board(lay, pal):
    svg = Svg(lay.w, lay.h)
    ground(svg, pal)
    hud(svg, lay, pal, 12, 0, 0)
    cell, centres = board(svg, lay, pal)
    cx, cy = centres[4]
    svg.add(f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{cell * 0.52:.0f}" fill="none" stroke="{GOLD}" stroke-width="{12 * lay.u:.0f}"/>')
    svg.add(f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{cell * 0.52:.0f}" fill="none" stroke="{INK}" stroke-width="{3 * lay.u:.0f}"/>')
    nav(svg, lay, pal, previous=False)
    return svg


def results_pieces(lay, pal):
    svg = results_base(lay, pal)
    x, y, w, h = card(svg, lay, pal)
    u = lay.u
    svg.text(x + w / 2, y + 100 * u, "Pieces found", 44 * 2.13 * u)
    px, py, pw, ph = x + 50 * u, y + 190 * u, w - 100 * u, h - 260 * u
    svg.rrect(px, py, pw, ph, 36 * u, WHITE, stroke=pal["cardRim"], sw=4 * u)
    cols = 4
    cell = (pw - 40 * u) / cols
    rows = min(int((ph - 40 * u) // cell), 4)
    n = 0
    for r in range(rows):
        for c in range(cols):
            colour, shape = pal["pieces"][(r * cols + c) % 7]
            cx, cy = px + 20 * u + cell * (c + 0.5), py + 20 * u + cell * (r + 0.5)
            piece(svg, cx, cy, cell * 0.95, colour, shape)
            if n in (2, 5):
                svg.rrect(cx + cell * 0.08, cy - cell * 0.48, cell * 0.42, cell * 0.2, cell * 0.1, WARM_RED, stroke=INK, sw=3)
                svg.text(cx + cell * 0.29, cy - cell * 0.38, "New", cell * 0.12, fill=WHITE, outline=None)
            n += 1
    nav(svg, lay, pal)
    return svg


def results_scores(lay, pal, best):
    svg = results_base(lay, pal)
    x, y, w, h = card(svg, lay, pal)
    u = lay.u
    cx = x + w / 2
    svg.text(cx, y + 100 * u, pal["name"], 44 * 2.13 * u)
    scores = [23, 20, 15, 12, 9] if best else [20, 15, 12, 12, 9]
    mine = 0 if best else 3
    top = y + (300 if best else 200) * u
    if best:
        ribbon(svg, lay, cx, y + 215 * u, w * 0.62)
        confetti(svg, lay, pal, (x, y, w, h * 0.5))
    row_h = min(120 * u, (h - (top - y) - 180 * u) / 5.6)
    for i, s in enumerate(scores):
        ry = top + i * row_h * 1.15
        fill = pal["accent"] if i == mine else WHITE
        svg.rrect(x + 60 * u, ry, w - 120 * u, row_h, row_h / 2, fill, stroke=INK if i == mine else pal["cardRim"], sw=4 * u)
        svg.text(x + 120 * u, ry + row_h / 2, f"{i + 1}.", 36 * 2.13 * u, fill=INK, outline=None, anchor="start")
        svg.text(cx, ry + row_h / 2, str(s), 36 * 2.13 * u, fill=INK if i != mine else WHITE, outline=None if i != mine else INK)
        if i == mine:
            spark(svg, x + w - 130 * u, ry + row_h / 2, row_h * 0.32, INK, True, 1)
    svg.text(cx, y + h - 90 * u, "Points: 67", 36 * 2.13 * u, fill=INK, outline=None)
    nav(svg, lay, pal, nxt=False)
    return svg


def tutorial(lay, pal):
    svg = Svg(lay.w, lay.h)
    ground(svg, pal)
    hud(svg, lay, pal, 0, 20, 1.0)
    board(svg, lay, pal, opacity=0.0)
    u = lay.u
    if lay.landscape:
        rect = (lay.board[0] + 80 * u, 120 * u, lay.board[2] - 160 * u, 930 * u)
    else:
        rect = (70 * u, 420 * u, lay.w - 140 * u, 1120 * u)  # below the timer's number
    x, y, w, h = card(svg, lay, pal, rect)
    cx = x + w / 2
    svg.text(cx, y + 100 * u, "How to play", 44 * 2.13 * u)
    # The illustration: a mini board of the set with a hand tapping the piece without a twin.
    mw, mh = 520 * u, 340 * u
    mx, my = cx - mw / 2, y + 180 * u
    svg.rrect(mx, my, mw, mh, 30 * u, pal["plateRim"])
    svg.rrect(mx + 8 * u, my + 8 * u, mw - 16 * u, mh - 16 * u, 24 * u, pal["plate"])
    cell = mw / 3.3
    for i in range(6):
        c, r = i % 3, i // 3
        colour, shape = pal["pieces"][[0, 2, 6, 3, 4, 1][i]]
        px, py = mx + mw / 2 + (c - 1) * cell, my + mh / 2 + (r - 0.5) * cell * 0.95
        piece(svg, px, py, cell * 0.9, colour, shape)
    tx, ty = mx + mw / 2 + cell, my + mh / 2 - cell * 0.475
    svg.add(f'<circle cx="{tx:.0f}" cy="{ty:.0f}" r="{cell * 0.45:.0f}" fill="none" stroke="{GOLD}" stroke-width="{8 * u:.0f}"/>')
    hx, hy = tx + cell * 0.15, ty + cell * 0.2
    svg.add(f'<path d="M{hx:.0f},{hy:.0f} l{30 * u:.0f},{90 * u:.0f} l{60 * u:.0f},{-20 * u:.0f} l{-10 * u:.0f},{-60 * u:.0f} '
            f'l{-40 * u:.0f},{-10 * u:.0f} l{-20 * u:.0f},{-50 * u:.0f} Z" fill="#FFE0C2" stroke="{INK}" stroke-width="{5 * u:.0f}" stroke-linejoin="round"/>')
    svg.text(cx, my + mh + 90 * u, "Every piece has a twin but one.", 28 * 2.13 * u, fill=INK, outline=None)
    svg.text(cx, my + mh + 160 * u, "Tap the one without a twin!", 28 * 2.13 * u, fill=INK, outline=None)
    bw, bh = 380 * u, 130 * u
    by = y + h - bh - 50 * u
    svg.rrect(cx - bw / 2, by + 8 * u, bw, bh, 40 * u, darker(pal["accent"], 0.8))
    svg.rrect(cx - bw / 2, by, bw, bh, 40 * u, pal["accent"])
    svg.text(cx, by + bh / 2, "Next", 36 * 2.13 * u)
    svg.text(x + w - 90 * u, y + 100 * u, "1/3", 24 * 2.13 * u, fill=INK, outline=None)
    return svg


def main():
    for w, h in ((1080, 1920), (2532, 1170)):
        lay = Layout(w, h)
        for name, pal in PALETTES.items():
            shots = {f"correct-tap-{m + 1}": correct(lay, pal, m) for m in range(4)}
            shots.update({"wrong-tap": wrong(lay, pal), "last-five-seconds": last_five(lay, pal),
                          "results-board": results_board(lay, pal),
                          "results-message": results_message(lay, pal, False),
                          "results-message-new-best": results_message(lay, pal, True),
                          "results-pieces": results_pieces(lay, pal),
                          "results-scores": results_scores(lay, pal, False),
                          "results-scores-new-best": results_scores(lay, pal, True),
                          "tutorial-page": tutorial(lay, pal)})
            for screen, svg in shots.items():
                svg.save(os.path.join(HERE, f"{screen}-{w}x{h}-{name}.svg"))


if __name__ == "__main__":
    main()
