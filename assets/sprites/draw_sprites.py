#!/usr/bin/env python3
"""Draws Twinless's piece art as SVG, one file per sprite: python3 assets/sprites/draw_sprites.py

Every sprite is written to assets/sprites/<set>/<stem>.svg (see README.md). The drawings are kept as
code so that the shared style (soft grey outlines, a top-left light, round joins) stays the same
across all sets. Parts the game tints are drawn in white and greys, so that the tint multiplies
them; parts it never tints carry their own colours.
"""
import math
import os

ROOT = os.path.dirname(os.path.abspath(__file__))

# Tinted parts: a white-to-grey body, a grey outline that the tint darkens into a deeper shade.
OUT = "#8d8d8d"
SHADE = "#d2d2d2"
DEEP = "#b4b4b4"
W = 7  # outline width on the 256 canvas

written = []


def svg(path, body, w=256, h=256, defs=""):
    full = os.path.join(ROOT, path + ".svg")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>{TINT_DEFS}{defs}</defs>\n{body}\n</svg>\n')
    with open(full, "w") as f:
        f.write(text)
    written.append(path)


# Light from the top left: a white body darkening to a light grey.
TINT_DEFS = ('<linearGradient id="body" x1="0" y1="0" x2="0.7" y2="1">'
             '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#e0e0e0"/></linearGradient>'
             '<radialGradient id="round" cx="0.38" cy="0.32" r="0.75">'
             '<stop offset="0" stop-color="#ffffff"/><stop offset="0.6" stop-color="#f1f1f1"/>'
             '<stop offset="1" stop-color="#c9c9c9"/></radialGradient>')


def tinted(d, fill="url(#body)", extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{OUT}" stroke-width="{W}" stroke-linejoin="round" {extra}/>'


def shine(cx, cy, rx, ry, rot=-30, op=0.85):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#ffffff" opacity="{op}" '
            f'transform="rotate({rot} {cx} {cy})"/>')


def face(cx, cy, s=1.0, ink="#4a3a48", cheeks="#ff9aa8"):
    """Two dots and a smile: the friendly face many pieces wear."""
    e = 7 * s
    return (f'<circle cx="{cx - 14 * s}" cy="{cy}" r="{e}" fill="{ink}"/>'
            f'<circle cx="{cx + 14 * s}" cy="{cy}" r="{e}" fill="{ink}"/>'
            f'<circle cx="{cx - 12 * s}" cy="{cy - 2.5 * s}" r="{2.4 * s}" fill="#fff"/>'
            f'<circle cx="{cx + 16 * s}" cy="{cy - 2.5 * s}" r="{2.4 * s}" fill="#fff"/>'
            f'<path d="M{cx - 9 * s} {cy + 10 * s} Q{cx} {cy + 19 * s} {cx + 9 * s} {cy + 10 * s}" fill="none" '
            f'stroke="{ink}" stroke-width="{4 * s}" stroke-linecap="round"/>'
            f'<ellipse cx="{cx - 25 * s}" cy="{cy + 10 * s}" rx="{6 * s}" ry="{4 * s}" fill="{cheeks}" opacity="0.7"/>'
            f'<ellipse cx="{cx + 25 * s}" cy="{cy + 10 * s}" rx="{6 * s}" ry="{4 * s}" fill="{cheeks}" opacity="0.7"/>')


def polar(cx, cy, r, a):
    return cx + r * math.cos(a), cy + r * math.sin(a)


def pts(points):
    return " ".join(f"{x:.1f} {y:.1f}" for x, y in points)


# ---------------------------------------------------------------- seashell (tinted whole)

def seashells():
    # Starfish: five rounded arms.
    cx, cy = 128, 136
    d = ""
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        tip = polar(cx, cy, 114, a)
        l = polar(cx, cy, 50, a - math.pi / 5)
        r = polar(cx, cy, 50, a + math.pi / 5)
        c1 = polar(cx, cy, 96, a - 0.2)
        c2 = polar(cx, cy, 96, a + 0.2)
        d += (f"{'M' if i == 0 else 'L'}{l[0]:.1f} {l[1]:.1f} Q{c1[0]:.1f} {c1[1]:.1f} {tip[0]:.1f} {tip[1]:.1f} "
              f"Q{c2[0]:.1f} {c2[1]:.1f} {r[0]:.1f} {r[1]:.1f} ")
    d += "Z"
    dots = "".join(f'<circle cx="{polar(cx, cy, r, -math.pi / 2 + i * 2 * math.pi / 5)[0]:.1f}" '
                   f'cy="{polar(cx, cy, r, -math.pi / 2 + i * 2 * math.pi / 5)[1]:.1f}" r="{6 - r / 30:.1f}" fill="{DEEP}"/>'
                   for i in range(5) for r in (66, 86))
    svg("seashell/starfish", tinted(d, "url(#round)") + dots + shine(92, 96, 16, 8) + face(cx, cy - 2, 0.95))

    # Jellyfish: a dome with wavy tentacles.
    tent = ""
    for i, x in enumerate((78, 108, 148, 178)):
        wave = 12 if i % 2 else -12
        tent += (f'<path d="M{x} 140 q{wave} 25 0 50 q{-wave} 25 0 50" fill="none" stroke="{OUT}" '
                 f'stroke-width="20" stroke-linecap="round"/>'
                 f'<path d="M{x} 140 q{wave} 25 0 50 q{-wave} 25 0 50" fill="none" stroke="#f4f4f4" '
                 f'stroke-width="8" stroke-linecap="round"/>')
    dome = "M34 146 C34 50 222 50 222 146 Q203 160 184 146 Q166 160 147 146 Q128 160 109 146 Q90 160 72 146 Q53 160 34 146 Z"
    svg("seashell/jellyfish", tent + tinted(dome, "url(#round)")
        + f'<path d="M60 132 Q128 112 196 132" fill="none" stroke="{SHADE}" stroke-width="6" stroke-linecap="round"/>'
        + shine(84, 78, 22, 10) + face(128, 112, 0.9))

    # Coral: a bushy branching stem.
    branches = ["M128 232 L128 150", "M128 182 Q92 170 80 120", "M80 120 L58 82", "M80 120 Q96 96 98 70",
                "M128 150 Q132 110 124 62", "M128 166 Q170 150 180 112", "M180 112 L206 78", "M180 112 Q160 90 160 66",
                "M124 104 L146 82"]
    b = "".join(f'<path d="{p}" fill="none" stroke="{OUT}" stroke-width="38" stroke-linecap="round" '
                f'stroke-linejoin="round"/>' for p in branches)
    b += "".join(f'<path d="{p}" fill="none" stroke="#f6f6f6" stroke-width="24" stroke-linecap="round" '
                 f'stroke-linejoin="round"/>' for p in branches)
    polyps = "".join(f'<circle cx="{x}" cy="{y}" r="4.5" fill="{DEEP}"/>'
                     for x, y in ((58, 82), (98, 70), (124, 62), (206, 78), (160, 66), (146, 82), (80, 120), (180, 112)))
    base = tinted("M78 234 Q128 206 178 234 Z", "#e4e4e4")
    svg("seashell/coral", b + polyps + base + face(128, 196, 0.8))


# ---------------------------------------------------------------- gem (tinted whole)

def facet(points, fill):
    return f'<polygon points="{pts(points)}" fill="{fill}" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>'


def outline(points):
    return (f'<polygon points="{pts(points)}" fill="none" stroke="{OUT}" stroke-width="{W + 1}" '
            f'stroke-linejoin="round"/>')


def gems():
    # Dimond: crown and pavilion.
    t = [(70, 60), (186, 60), (232, 104), (128, 228), (24, 104)]
    g = facet([(70, 60), (186, 60), (160, 104), (96, 104)], "#ffffff")
    g += facet([(70, 60), (96, 104), (24, 104)], "#e9e9e9")
    g += facet([(186, 60), (232, 104), (160, 104)], "#d5d5d5")
    g += facet([(24, 104), (96, 104), (128, 228)], "#dedede")
    g += facet([(96, 104), (160, 104), (128, 228)], "#f4f4f4")
    g += facet([(160, 104), (232, 104), (128, 228)], "#c2c2c2")
    svg("gem/dimond", g + outline(t) + shine(96, 76, 12, 6, -10))

    # Rectangle: an emerald cut, upright.
    o = [(78, 28), (178, 28), (204, 54), (204, 202), (178, 228), (78, 228), (52, 202), (52, 54)]
    i = [(96, 64), (160, 64), (168, 72), (168, 184), (160, 192), (96, 192), (88, 184), (88, 72)]
    g = facet(o, "#dcdcdc")
    g += facet([o[0], o[1], i[1], i[0]], "#ffffff") + facet([o[2], o[3], i[3], i[2]], "#c8c8c8")
    g += facet([o[4], o[5], i[5], i[4]], "#bdbdbd") + facet([o[6], o[7], i[7], i[6]], "#ececec")
    g += facet([o[1], o[2], i[2], i[1]], "#e0e0e0") + facet([o[3], o[4], i[4], i[3]], "#c4c4c4")
    g += facet([o[5], o[6], i[6], i[5]], "#d3d3d3") + facet([o[7], o[0], i[0], i[7]], "#f6f6f6")
    g += facet(i, "#f0f0f0")
    svg("gem/rectangle", g + outline(o) + shine(112, 92, 14, 30, 0, 0.7))

    # Triangle: a trillion cut, point down... point up reads better as a "triangle".
    o = [(128, 22), (236, 214), (20, 214)]
    i = [(128, 92), (178, 182), (78, 182)]
    g = facet([o[0], o[1], i[1], i[0]], "#d4d4d4") + facet([o[1], o[2], i[2], i[1]], "#bcbcbc")
    g += facet([o[2], o[0], i[0], i[2]], "#f7f7f7") + facet(i, "#e8e8e8")
    svg("gem/triangle", g + outline(o) + shine(100, 110, 8, 22, 30, 0.8))

    # Oval: a faceted egg, lying down.
    cx, cy, rx, ry = 128, 128, 108, 80
    ring = [polar(cx, cy, 1, a) for a in [i * math.pi / 5 for i in range(10)]]
    outer = [(cx + rx * (x - cx), cy + ry * (y - cy)) for x, y in ring]
    inner = [(cx + 0.55 * rx * (x - cx), cy + 0.55 * ry * (y - cy)) for x, y in ring]
    g = f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#d8d8d8"/>'
    greys = ["#c0c0c0", "#cacaca", "#d6d6d6", "#e4e4e4", "#f2f2f2", "#ffffff", "#f6f6f6", "#e2e2e2", "#cfcfcf", "#c4c4c4"]
    for k in range(10):
        g += facet([outer[k], outer[(k + 1) % 10], inner[(k + 1) % 10], inner[k]], greys[k])
    g += facet(inner, "#eeeeee")
    g += (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="{OUT}" stroke-width="{W + 1}"/>')
    svg("gem/oval", g + shine(92, 100, 16, 8, -20))


# ---------------------------------------------------------------- flower

FLOWERS = {
    # shape: petal kind, petals when few, petals when many, petal length, face radius
    "daisy": ("long", 8, 16, 96, 28),
    "bigDaisy": ("long", 8, 16, 120, 32),
    "anemone": ("round", 5, 10, 86, 30),
    "bigAnemone": ("round", 5, 10, 112, 34),
    "sunflower": ("pointed", 10, 20, 98, 36),
    "bigSunflower": ("pointed", 10, 20, 122, 40),
}


def petal(kind, length, width, angle):
    cx, cy = 128, 128
    a = math.degrees(angle)
    if kind == "long":
        d = f"M128 128 C{128 - width} {128 - length * 0.3} {128 - width} {128 - length} 128 {128 - length} " \
            f"C{128 + width} {128 - length} {128 + width} {128 - length * 0.3} 128 128 Z"
    elif kind == "round":
        d = f"M128 128 C{128 - width * 1.6} {128 - length * 0.4} {128 - width * 1.4} {128 - length * 1.05} 128 " \
            f"{128 - length} C{128 + width * 1.4} {128 - length * 1.05} {128 + width * 1.6} {128 - length * 0.4} 128 128 Z"
    else:
        d = f"M128 128 Q{128 - width} {128 - length * 0.55} 128 {128 - length} Q{128 + width} {128 - length * 0.55} 128 128 Z"
    vein = f'<path d="M128 {128 - length * 0.35} L128 {128 - length * 0.8}" stroke="{SHADE}" stroke-width="4" ' \
           f'stroke-linecap="round"/>'
    return f'<g transform="rotate({a:.1f} {cx} {cy})">{tinted(d)}{vein}</g>'


def petal_ring(kind, count, length, width, offset=0.0):
    return "".join(petal(kind, length, width, offset + i * 2 * math.pi / count) for i in range(count))


def flowers():
    for shape, (kind, few, many, length, face_r) in FLOWERS.items():
        width = {"long": 17, "round": 30, "pointed": 20}[kind] * (1.15 if shape.startswith("big") else 1)
        svg(f"flower/{shape}_petals_few", petal_ring(kind, few, length, width))
        # Many petals: a second ring, shorter, between the first ring's petals.
        back = petal_ring(kind, many // 2, length, width)
        front = petal_ring(kind, many // 2, length * 0.78, width * 0.85, math.pi / (many // 2))
        svg(f"flower/{shape}_petals_many", back + front)
        for tone in ("dark", "light"):
            svg(f"flower/{shape}_face_{tone}", flower_face(kind, face_r, tone))


def flower_face(kind, r, tone):
    cx, cy = 128, 128
    if kind == "long":
        fill, rim, ink = (("#a86a32", "#7a4a20", "#3d2510") if tone == "dark" else ("#ffe066", "#e0a92a", "#6a4a1a"))
        dots = ""
    elif kind == "round":
        fill, rim, ink = (("#3e3458", "#241d36", "#f4e9ff") if tone == "dark" else ("#dff0a0", "#a8c060", "#4a5a20"))
        dots = "".join(f'<circle cx="{polar(cx, cy, r + 6, i * math.pi / 8)[0]:.1f}" '
                       f'cy="{polar(cx, cy, r + 6, i * math.pi / 8)[1]:.1f}" r="4.5" fill="{rim}"/>' for i in range(16))
    else:
        fill, rim, ink = (("#6b4220", "#4a2b12", "#f6e0b0") if tone == "dark" else ("#d9a85a", "#a87a35", "#4a3014"))
        seed = "#8a5a30" if tone == "dark" else "#c08a45"
        dots = "".join(f'<circle cx="{polar(cx, cy, rr, a * 0.7 + rr)[0]:.1f}" cy="{polar(cx, cy, rr, a * 0.7 + rr)[1]:.1f}" '
                       f'r="3" fill="{seed}"/>' for rr in (r * 0.82, r * 0.62) for a in range(14))
    centre = (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{rim}" stroke-width="{W}"/>' + dots
              + shine(cx - r * 0.4, cy - r * 0.45, r * 0.28, r * 0.14, -30, 0.45)
              + face(cx, cy - 2, r / 40, ink=ink))
    return centre


# ---------------------------------------------------------------- art (256 x 384; coloured under base)

def art():
    H = 384
    # Crayon: a fat coloured crayon; the wrapper's printed stripes and wave lie on top.
    body = "M54 118 L108 24 Q128 8 148 24 L202 118 L202 336 Q202 358 180 358 L76 358 Q54 358 54 336 Z"
    col = tinted(body) + tinted("M54 118 L202 118 L202 134 L54 134 Z", "#e0e0e0")
    col += f'<path d="M96 84 L118 40" stroke="#ffffff" stroke-width="9" stroke-linecap="round" opacity="0.85"/>'
    col += f'<rect x="68" y="142" width="18" height="200" rx="8" fill="#ffffff" opacity="0.55"/>'
    wrap = (f'<path d="M58 166 L198 166 M58 188 L198 188 M58 306 L198 306 M58 328 L198 328" stroke="#4e463c" '
            f'stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M72 247 q14 -24 28 0 t28 0 t28 0 t28 0" fill="none" stroke="#4e463c" stroke-width="7" '
            f'stroke-linecap="round"/>')
    svg("art/crayon_colored", col, h=H)
    svg("art/crayon_base", wrap, h=H)

    # Glue: a coloured bottle and nozzle; the white label with its drop lies on top.
    cap = tinted("M104 34 Q128 6 152 34 L162 92 L94 92 Z") + tinted("M70 92 L186 92 L186 134 L70 134 Z")
    bottle = tinted("M78 132 L178 132 Q214 152 214 196 L214 336 Q214 362 188 362 L68 362 Q42 362 42 336 L42 196 "
                    "Q42 152 78 132 Z")
    bottle += f'<rect x="52" y="150" width="14" height="190" rx="7" fill="#ffffff" opacity="0.6"/>'
    label = (f'<path d="M66 196 L190 196 L190 316 L66 316 Z" fill="#fdfdfd" stroke="#8d8d8d" stroke-width="{W - 1}" '
             f'stroke-linejoin="round"/>'
             f'<path d="M128 212 Q154 244 150 262 A22 22 0 1 1 106 262 Q102 244 128 212 Z" fill="#dfe8f0" '
             f'stroke="#8d8d8d" stroke-width="5" stroke-linejoin="round"/>'
             f'<ellipse cx="119" cy="262" rx="5" ry="9" fill="#ffffff"/>'
             f'<path d="M120 38 L124 80" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>')
    svg("art/glue_colored", cap + bottle, h=H)
    svg("art/glue_base", label, h=H)

    # Marker: coloured cap, barrel and tip; a white label band and the clip's shine on top.
    tip = tinted("M100 330 L156 330 L140 372 Q128 382 116 372 Z")
    capm = tinted("M62 34 Q62 12 86 12 L170 12 Q194 12 194 34 L194 140 L62 140 Z")
    barrel = tinted("M68 140 L188 140 L188 306 Q188 334 160 334 L96 334 Q68 334 68 306 Z")
    clip = tinted("M172 24 L190 24 L190 118 Q181 130 172 118 Z", "#e4e4e4")
    svg("art/marker_colored", tip + barrel + capm + clip, h=H)
    svg("art/marker_base",
        f'<path d="M68 208 L188 208 L188 262 L68 262 Z" fill="#fdfdfd" stroke="#8d8d8d" stroke-width="{W}" '
        f'stroke-linejoin="round"/><path d="M84 226 L160 226 M84 244 L132 244" stroke="#b9b9b9" stroke-width="6" '
        f'stroke-linecap="round"/><path d="M80 34 L80 122" stroke="#fff" stroke-width="9" stroke-linecap="round" '
        f'opacity="0.9"/>', h=H)

    # Eraser: a soft coloured block, its lower end in a card sleeve.
    block = tinted("M46 74 Q46 46 74 46 L182 46 Q210 46 210 74 L210 320 Q210 348 182 348 L74 348 Q46 348 46 320 Z")
    block += shine(80, 84, 12, 24, 0, 0.8) + f'<path d="M70 60 Q128 52 186 60" stroke="#ffffff" stroke-width="6" ' \
                                              f'fill="none" stroke-linecap="round" opacity="0.7"/>'
    sleeve = (f'<path d="M38 236 L218 236 L218 346 Q218 356 208 356 L48 356 Q38 356 38 346 Z" fill="#d9bb8c" '
              f'stroke="#9b7a4c" stroke-width="{W}" stroke-linejoin="round"/>'
              f'<path d="M62 268 L194 268 M62 292 L160 292 M62 316 L176 316" stroke="#8a6a3c" stroke-width="8" '
              f'stroke-linecap="round"/>')
    svg("art/eraser_colored", block, h=H)
    svg("art/eraser_base", sleeve, h=H)

    # Paint brush: a coloured handle and paint-dipped tip; the ferrule and clean bristles on top.
    bristles = tinted("M74 140 L182 140 Q206 66 128 10 Q50 66 74 140 Z")
    handle = tinted("M70 196 L186 196 Q184 290 160 336 Q128 360 96 336 Q72 290 70 196 Z")
    handle += f'<path d="M92 214 Q94 280 106 320" stroke="#ffffff" stroke-width="8" fill="none" ' \
              f'stroke-linecap="round" opacity="0.75"/>'
    # A splat of the brush's paint beneath it.
    splat = tinted("M40 346 Q24 318 60 314 Q70 290 100 306 Q128 288 156 306 Q186 290 196 314 Q232 318 216 346 "
                   "Q222 374 186 372 Q128 384 70 372 Q34 374 40 346 Z")
    splat += tinted("M30 286 A12 12 0 1 1 30.1 286 Z") + tinted("M226 280 A9 9 0 1 1 226.1 280 Z")
    svg("art/paintBrush_colored", splat + bristles + handle, h=H)
    top = (f'<path d="M74 140 L182 140 Q188 116 184 96 Q128 82 72 96 Q68 116 74 140 Z" fill="#f3e3c4" '
           f'stroke="#a8875a" stroke-width="{W}" stroke-linejoin="round"/>'
           f'<path d="M96 100 L98 136 M128 94 L128 136 M160 100 L158 136" stroke="#c9ab7c" stroke-width="4" '
           f'stroke-linecap="round"/>'
           f'<path d="M66 136 L190 136 L186 200 L70 200 Z" fill="#d4d9e0" stroke="#7d848e" stroke-width="{W}" '
           f'stroke-linejoin="round"/><path d="M70 158 L186 158 M70 180 L186 180" stroke="#9aa2ad" stroke-width="5"/>'
           f'<path d="M82 144 L82 192" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>')
    svg("art/paintBrush_base", top, h=H)


# ---------------------------------------------------------------- winter (base and detail, both tinted)

def fluff(cx, cy, r, bumps, bump_r):
    return "".join(f'<circle cx="{polar(cx, cy, r, a * 2 * math.pi / bumps)[0]:.1f}" '
                   f'cy="{polar(cx, cy, r, a * 2 * math.pi / bumps)[1]:.1f}" r="{bump_r}" fill="url(#round)" '
                   f'stroke="{OUT}" stroke-width="5"/>' for a in range(bumps))


def bigger(drawing):
    """The scarf is slim: drawn a size up so it fills the piece like the other attire."""
    return f'<g transform="translate(128 120) scale(1.24) translate(-128 -132)">{drawing}</g>'


def winter():
    # Hat: a ribbed beanie; detail = the tall folded brim and the pompom.
    dome = "M30 186 Q26 44 128 38 Q230 44 226 186 Z"
    ribs = "".join(f'<path d="M{x} 178 Q{x + (x - 128) * 0.1:.0f} 120 {128 + (x - 128) * 0.6:.0f} 74" fill="none" '
                   f'stroke="{SHADE}" stroke-width="5" stroke-linecap="round"/>' for x in (70, 99, 128, 157, 186))
    svg("winter/hat_base", tinted(dome) + ribs + shine(76, 106, 18, 10, -40, 0.8))
    brim = "M22 164 Q128 146 234 164 Q244 200 234 240 Q128 222 22 240 Q12 200 22 164 Z"
    pom = fluff(128, 36, 24, 10, 14) + f'<circle cx="128" cy="36" r="27" fill="url(#round)"/>'
    knit = "".join(f'<path d="M{x} 180 l9 12 l9 -12 M{x} 204 l9 12 l9 -12" fill="none" stroke="{SHADE}" '
                   f'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>' for x in range(36, 220, 22))
    svg("winter/hat_detail", tinted(brim) + knit + pom + shine(118, 28, 9, 5, -30, 0.9))

    # Earmuff: headband and the muffs' shells; detail = the fluffy rims.
    band = (f'<path d="M56 150 Q56 26 128 26 Q200 26 200 150" fill="none" stroke="{OUT}" stroke-width="50" '
            f'stroke-linecap="round"/><path d="M56 150 Q56 26 128 26 Q200 26 200 150" fill="none" '
            f'stroke="url(#body)" stroke-width="36" stroke-linecap="round"/>'
            f'<path d="M76 76 Q92 48 120 42" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>')
    shells = "".join(f'<circle cx="{cx}" cy="170" r="34" fill="url(#round)" stroke="{OUT}" stroke-width="5"/>'
                     f'<circle cx="{cx - 8}" cy="160" r="9" fill="#ffffff" opacity="0.8"/>' for cx in (62, 194))
    svg("winter/earmuff_base", band + shells)
    rims = ""
    for cx in (62, 194):
        rims += fluff(cx, 170, 44, 12, 17)
        rims += f'<circle cx="{cx}" cy="170" r="40" fill="none" stroke="url(#round)" stroke-width="20"/>'
    svg("winter/earmuff_detail", rims)

    # Mitten: hand and thumb; detail = the ribbed cuff and a big heart.
    hand = "M56 170 L54 92 Q54 24 124 24 Q198 24 198 92 L198 170 Z"
    thumb = "M196 104 Q236 86 242 124 Q246 152 196 172 Z"
    svg("winter/mitten_base", tinted(thumb) + tinted(hand) + shine(84, 62, 16, 9, -40, 0.8))
    cuff = "M42 160 L212 160 Q222 196 212 238 L42 238 Q32 196 42 160 Z"
    rib = "".join(f'<path d="M{x} 170 L{x} 228" stroke="{SHADE}" stroke-width="6" stroke-linecap="round"/>'
                  for x in range(60, 206, 18))
    heart = "M126 146 C66 108 74 46 108 52 Q120 56 126 72 Q132 56 144 52 C178 46 186 108 126 146 Z"
    svg("winter/mitten_detail", tinted(cuff) + rib + tinted(heart, "url(#round)"))

    # Scarf: a knotted loop with two hanging ends; detail = wide stripes and the fringe.
    loop = "M30 66 Q128 30 226 66 Q236 98 222 124 Q128 94 34 124 Q20 98 30 66 Z"
    end1 = "M80 100 L138 100 L128 216 L70 212 Z"
    end2 = "M140 100 L186 94 L216 196 L168 208 Z"
    svg("winter/scarf_base", bigger(tinted(end2) + tinted(end1) + tinted(loop) + shine(74, 66, 18, 7, -8, 0.8)))
    stripes = (tinted("M76 134 L135 136 L132 168 L73 164 Z") + tinted("M71 184 L131 188 L129 212 L70 210 Z")
               + tinted("M150 128 L193 122 L201 152 L158 158 Z") + tinted("M163 176 L207 166 L214 192 L168 204 Z")
               + tinted("M64 50 L108 40 L112 110 L68 118 Z") + tinted("M148 40 L192 50 L188 118 L144 110 Z"))
    fringe = "".join(f'<path d="M{x} {y} l{dx} 20" stroke="{OUT}" stroke-width="13" stroke-linecap="round"/>'
                     f'<path d="M{x} {y} l{dx} 20" stroke="#f2f2f2" stroke-width="6" stroke-linecap="round"/>'
                     for x, y, dx in ((76, 214, -2), (92, 215, -1), (108, 216, 0), (122, 216, 1), (174, 208, 2),
                                      (188, 204, 3), (202, 200, 4), (214, 196, 5)))
    svg("winter/scarf_detail", bigger(stripes + fringe))


# ---------------------------------------------------------------- cake (bottom, frosted cake, filling, fruit)

SPONGE = ("#ffe0a8", "#c99555")
FROSTING = {"vanilla": ("#fff6e6", "#d8c29c", "#ffffff"), "chocolate": ("#8a5433", "#56301a", "#b57a52")}
# Every shape leaves the fruit its place around (128, 62) so one fruit sprite sits on all three.


def cake_line(col):
    return f'stroke="{col}" stroke-width="{W}" stroke-linejoin="round"'


def cakes():
    plate = (f'<ellipse cx="128" cy="222" rx="118" ry="24" fill="#eef3f7" stroke="#9aa6b2" stroke-width="{W}"/>'
             f'<ellipse cx="128" cy="218" rx="86" ry="13" fill="#dde5ec"/>')
    # Square: a cube seen from the front and a little above.
    svg("cake/square_bottom", plate)
    for name, (top, rim, gloss) in FROSTING.items():
        spng = f'<path d="M40 112 L216 112 L216 212 Q128 226 40 212 Z" fill="{SPONGE[0]}" {cake_line(SPONGE[1])}/>'
        cover = (f'<path d="M40 112 L70 84 L186 84 L216 112 L216 134 Q206 150 196 134 Q184 154 170 134 Q158 150 146 134 '
                 f'Q132 156 118 134 Q104 150 92 134 Q78 154 64 134 Q52 150 40 134 Z" fill="{top}" {cake_line(rim)}/>'
                 f'<path d="M70 96 L110 96" stroke="{gloss}" stroke-width="6" stroke-linecap="round"/>')
        svg(f"cake/square_{name}", spng + cover)
    svg("cake/square_filling", tinted("M44 166 L212 166 L212 186 L44 186 Z")
        + f'<path d="M56 172 L200 172" stroke="#fff" stroke-width="4" stroke-linecap="round"/>')

    # Cupcake: a pleated wrapper, a swirl of frosting on top.
    wrapper = (f'<path d="M52 150 L204 150 L184 234 Q128 244 72 234 Z" fill="#f7f1fb" stroke="#a595b3" '
               f'stroke-width="{W}" stroke-linejoin="round"/>'
               + "".join(f'<path d="M{x} 156 L{x + (128 - x) * 0.13:.0f} 232" stroke="#cbbcd8" stroke-width="5" '
                         f'stroke-linecap="round"/>' for x in (74, 96, 118, 140, 162, 184)))
    svg("cake/cupcake_bottom", wrapper)
    for name, (top, rim, gloss) in FROSTING.items():
        swirl = (f'<path d="M38 156 Q30 126 60 120 Q50 96 84 92 Q84 66 116 70 L140 70 Q172 66 172 92 Q206 96 196 120 '
                 f'Q226 126 218 156 Q128 172 38 156 Z" fill="{top}" {cake_line(rim)}/>'
                 f'<path d="M62 138 Q128 150 194 138 M86 112 Q128 122 170 112" fill="none" stroke="{rim}" '
                 f'stroke-width="5" stroke-linecap="round"/>'
                 f'<path d="M70 128 Q80 120 92 122" stroke="{gloss}" stroke-width="6" fill="none" stroke-linecap="round"/>')
        svg(f"cake/cupcake_{name}", swirl)
    drizzle = "M44 130 Q86 114 128 124 Q170 134 212 118 L214 140 Q204 162 196 142 Q170 154 128 146 Q104 142 84 144 " \
              "Q74 166 64 146 Q52 148 42 152 Z"
    svg("cake/cupcake_filling", tinted(drizzle))

    # Slice: a tall wedge seen from its side, tip to the left; its top meets the fruit's place.
    svg("cake/slice_bottom", f'<ellipse cx="134" cy="222" rx="112" ry="22" fill="#eef3f7" stroke="#9aa6b2" '
        f'stroke-width="{W}"/><ellipse cx="140" cy="218" rx="80" ry="11" fill="#dde5ec"/>')
    for name, (top, rim, gloss) in FROSTING.items():
        wedge = f'<path d="M20 204 L200 62 L232 62 L232 214 Z" fill="{SPONGE[0]}" {cake_line(SPONGE[1])}/>'
        cover = (f'<path d="M14 204 L198 50 L238 50 L238 84 Q230 100 220 86 Q210 104 200 90 L28 214 Z" fill="{top}" '
                 f'{cake_line(rim)}/><path d="M232 90 L232 212" fill="none" stroke="{rim}" stroke-width="12" '
                 f'stroke-linecap="round"/><path d="M78 152 L150 92" stroke="{gloss}" stroke-width="6" '
                 f'stroke-linecap="round"/>')
        svg(f"cake/slice_{name}", wedge + cover)
    svg("cake/slice_filling", tinted("M100 164 L226 116 L226 144 L76 192 Z"))

    # Fruits, all centred on the fruit's place.
    leaves = lambda cx, cy: (f'<path d="M{cx} {cy} q-22 -14 -30 -2 q14 10 30 2 q-6 -22 8 -26 q8 16 -8 26 q22 -12 28 2 '
                             f'q-14 10 -28 -2 Z" fill="#7cc46a" stroke="#3f7d35" stroke-width="4" stroke-linejoin="round"/>')
    straw = (f'<path d="M128 104 Q94 84 96 56 Q100 34 128 38 Q156 34 160 56 Q162 84 128 104 Z" fill="#ff6b86" '
             f'stroke="#b8334e" stroke-width="{W - 1}" stroke-linejoin="round"/>'
             + "".join(f'<ellipse cx="{x}" cy="{y}" rx="2.6" ry="4" fill="#ffe08a"/>'
                       for x, y in ((112, 56), (128, 52), (144, 56), (118, 72), (138, 72), (128, 88), (108, 64), (148, 64)))
             + leaves(128, 40) + shine(110, 50, 6, 3, -30, 0.7))
    svg("cake/fruit_strawberry", straw)
    banana = (f'<path d="M74 52 Q70 42 80 42 Q100 88 176 70 Q186 70 184 78 Q160 112 110 100 Q80 88 74 52 Z" '
              f'fill="#ffe36b" stroke="#c9a02c" stroke-width="{W - 1}" stroke-linejoin="round"/>'
              f'<path d="M90 64 Q110 88 160 84" fill="none" stroke="#f5c944" stroke-width="5" stroke-linecap="round"/>'
              f'<path d="M76 44 l-6 -10" stroke="#6b5424" stroke-width="7" stroke-linecap="round"/>'
              f'<circle cx="183" cy="76" r="5" fill="#6b5424"/>')
    svg("cake/fruit_banana", banana)
    seg = "".join(f'<path d="M128 96 L{polar(128, 96, 44, math.pi + (k + 0.12) * math.pi / 5)[0]:.1f} '
                  f'{polar(128, 96, 44, math.pi + (k + 0.12) * math.pi / 5)[1]:.1f} A44 44 0 0 1 '
                  f'{polar(128, 96, 44, math.pi + (k + 0.88) * math.pi / 5)[0]:.1f} '
                  f'{polar(128, 96, 44, math.pi + (k + 0.88) * math.pi / 5)[1]:.1f} Z" fill="#ffb347"/>' for k in range(5))
    orange = (f'<path d="M70 96 A58 58 0 0 1 186 96 Z" fill="#ff9f2e" stroke="#c7681a" stroke-width="{W - 1}" '
              f'stroke-linejoin="round"/><path d="M80 96 A48 48 0 0 1 176 96 Z" fill="#fff3d6"/>' + seg
              + f'<path d="M66 98 L190 98" stroke="#c7681a" stroke-width="{W - 1}" stroke-linecap="round"/>')
    svg("cake/fruit_orange", orange)
    berry = "".join(f'<circle cx="{x}" cy="{y}" r="13" fill="#5b3a8a" stroke="#2e1b4a" stroke-width="4"/>'
                    f'<circle cx="{x - 4}" cy="{y - 4}" r="3.5" fill="#b89ae0"/>'
                    for x, y in ((112, 58), (136, 56), (100, 78), (124, 78), (148, 76), (112, 98), (136, 98), (124, 116)))
    svg("cake/fruit_blackberry", berry + leaves(124, 44))
    kiwi = (f'<circle cx="128" cy="72" r="46" fill="#8a6a3e" stroke="#5a4120" stroke-width="{W - 1}"/>'
            f'<circle cx="128" cy="72" r="38" fill="#8ed05a"/><circle cx="128" cy="72" r="15" fill="#f3f8d8"/>'
            + "".join(f'<ellipse cx="{polar(128, 72, 24, a * math.pi / 7)[0]:.1f}" '
                      f'cy="{polar(128, 72, 24, a * math.pi / 7)[1]:.1f}" rx="2.5" ry="4.5" fill="#2a2a1a" '
                      f'transform="rotate({a * 180 / 7 + 90:.0f} {polar(128, 72, 24, a * math.pi / 7)[0]:.1f} '
                      f'{polar(128, 72, 24, a * math.pi / 7)[1]:.1f})"/>' for a in range(14)))
    svg("cake/fruit_kiwi", kiwi)


# ---------------------------------------------------------------- tea (coloured beneath, base above)

GOLD = "#d9a93a"


def decoration(variant, spots):
    """White dishes carry a gold trim and little roses; simple ones white polka dots."""
    if variant == "white":
        return "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="#f59ab0" stroke="#c9607e" stroke-width="3"/>'
                       f'<path d="M{x - 4} {y} q4 -5 8 0" fill="none" stroke="#c9607e" stroke-width="2.5"/>'
                       f'<ellipse cx="{x + 13}" cy="{y + 5}" rx="7" ry="3.5" fill="#7cc46a" '
                       f'transform="rotate(25 {x + 13} {y + 5})"/>' for x, y in spots)
    return "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="#ffffff" opacity="0.95"/>' for x, y in spots)


def trim(variant, d, width=6):
    colour = GOLD if variant == "white" else "#ffffff"
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


def tea():
    for v in ("white", "simple"):
        # Cup: a wide cup on a saucer.
        saucer = tinted("M20 206 Q128 178 236 206 Q236 228 128 232 Q20 228 20 206 Z")
        handle = (f'<path d="M192 116 Q236 112 230 146 Q226 176 186 178" fill="none" stroke="{OUT}" stroke-width="26" '
                  f'stroke-linecap="round"/><path d="M192 116 Q236 112 230 146 Q226 176 186 178" fill="none" '
                  f'stroke="#f0f0f0" stroke-width="12" stroke-linecap="round"/>')
        cup = tinted("M38 96 L218 96 Q214 196 128 206 Q42 196 38 96 Z")
        svg(f"tea/cup_{v}_colored", saucer + handle + cup)
        svg(f"tea/cup_{v}_base",
            f'<ellipse cx="128" cy="98" rx="86" ry="14" fill="#c9874a" stroke="{OUT}" stroke-width="5"/>'
            f'<ellipse cx="108" cy="96" rx="30" ry="5" fill="#e3a868"/>'
            + trim(v, "M50 116 Q128 130 206 116") + trim(v, "M44 214 Q128 200 212 214", 4)
            + decoration(v, ((92, 152), (128, 162), (164, 152))) + shine(66, 132, 8, 20, -20, 0.7))

        # Pot: round body, lid and knob, spout to the left, handle to the right.
        spout = tinted("M64 170 Q30 150 18 104 L34 96 Q52 130 80 138 Z")
        handlep = (f'<path d="M194 112 Q244 112 236 160 Q228 196 190 196" fill="none" stroke="{OUT}" stroke-width="28" '
                   f'stroke-linecap="round"/><path d="M194 112 Q244 112 236 160 Q228 196 190 196" fill="none" '
                   f'stroke="#f0f0f0" stroke-width="14" stroke-linecap="round"/>')
        body = tinted("M56 146 Q56 90 128 88 Q200 90 200 146 Q204 224 128 226 Q52 224 56 146 Z", "url(#round)")
        lid = tinted("M78 92 Q128 50 178 92 Q128 104 78 92 Z") + tinted("M116 58 A12 12 0 1 1 140 58 Z")
        knob = f'<circle cx="128" cy="50" r="13" fill="url(#round)" stroke="{OUT}" stroke-width="{W}"/>'
        svg(f"tea/pot_{v}_colored", spout + handlep + body + lid + knob)
        svg(f"tea/pot_{v}_base", trim(v, "M74 112 Q128 126 182 112") + trim(v, "M66 200 Q128 214 190 200")
            + decoration(v, ((96, 158), (128, 168), (160, 158))) + shine(86, 128, 10, 22, -30, 0.7)
            + trim(v, "M18 100 L32 94", 5))

        # Sugar: a low bowl with two ear handles, heaped with sugar cubes.
        ears = "".join(f'<path d="M{x} 150 q{dx} -2 {dx} 20 q0 18 {-dx} 18" fill="none" stroke="{OUT}" '
                       f'stroke-width="22" stroke-linecap="round"/><path d="M{x} 150 q{dx} -2 {dx} 20 q0 18 {-dx} 18" '
                       f'fill="none" stroke="#f0f0f0" stroke-width="9" stroke-linecap="round"/>'
                       for x, dx in ((46, -26), (210, 26)))
        bowl = tinted("M40 128 L216 128 Q212 218 128 222 Q44 218 40 128 Z")
        foot = tinted("M92 214 L164 214 L172 236 L84 236 Z")
        svg(f"tea/sugar_{v}_colored", ears + foot + bowl)
        cubes = "".join(f'<g transform="rotate({r} {x + 20} {y + 20})"><rect x="{x}" y="{y}" width="40" height="40" rx="7" '
                        f'fill="#ffffff" stroke="#a8a8a8" stroke-width="5"/><path d="M{x + 8} {y + 10} l10 0" '
                        f'stroke="#e2e2e2" stroke-width="5" stroke-linecap="round"/></g>'
                        for x, y, r in ((70, 92, -12), (110, 84, 8), (150, 94, 16), (92, 58, 4), (132, 54, -10)))
        svg(f"tea/sugar_{v}_base", cubes + trim(v, "M50 140 Q128 154 206 140")
            + decoration(v, ((96, 180), (128, 188), (160, 180))))

        # Milk: a tall jug with a pointed spout and a loop handle.
        handlem = (f'<path d="M168 92 Q226 92 218 142 Q212 182 168 186" fill="none" stroke="{OUT}" stroke-width="26" '
                   f'stroke-linecap="round"/><path d="M168 92 Q226 92 218 142 Q212 182 168 186" fill="none" '
                   f'stroke="#f0f0f0" stroke-width="12" stroke-linecap="round"/>')
        jug = tinted("M52 44 L120 56 L176 52 Q168 100 178 160 Q186 232 128 234 Q70 232 78 160 Q88 100 74 70 Z")
        svg(f"tea/milk_{v}_colored", handlem + jug)
        svg(f"tea/milk_{v}_base",
            f'<path d="M62 50 L118 60 L170 56 Q150 72 120 70 Q90 68 62 50 Z" fill="#ffffff" stroke="{OUT}" '
            f'stroke-width="4" stroke-linejoin="round"/>'
            + trim(v, "M86 92 Q128 100 170 90") + decoration(v, ((104, 160), (136, 176), (150, 138)))
            + shine(96, 130, 8, 26, -10, 0.7))


# ---------------------------------------------------------------- alien (full colour)

def eye(cx, cy, r, look=(2, 2)):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff" stroke="#2b2440" stroke-width="4"/>'
            f'<circle cx="{cx + look[0] * r / 8}" cy="{cy + look[1] * r / 8}" r="{r * 0.5}" fill="#2b2440"/>'
            f'<circle cx="{cx + look[0] * r / 8 - r * 0.2}" cy="{cy + look[1] * r / 8 - r * 0.22}" r="{r * 0.17}" '
            f'fill="#ffffff"/>')


def body(d, fill, rim):
    return f'<path d="{d}" fill="{fill}" stroke="{rim}" stroke-width="{W}" stroke-linejoin="round"/>'


def aliens():
    # Goobert: a green drippy blob with one big eye.
    g = body("M40 200 Q30 60 128 48 Q226 60 216 200 Q204 226 190 204 Q178 236 160 208 Q146 234 128 208 Q110 234 96 208 "
             "Q78 236 66 204 Q52 226 40 200 Z", "#8ee07a", "#3f8f34")
    g += shine(82, 92, 18, 10, -30, 0.6) + eye(128, 112, 38) + \
        '<path d="M100 166 Q128 188 156 166" fill="none" stroke="#2b2440" stroke-width="7" stroke-linecap="round"/>'
    svg("alien/goobert", g)

    # Mog: an orange square fellow with horns and a toothy grin.
    m = body("M58 62 L40 22 L86 52 Z", "#fff1d0", "#9b6a2a") + body("M198 62 L216 22 L170 52 Z", "#fff1d0", "#9b6a2a")
    m += body("M44 84 Q44 50 78 50 L178 50 Q212 50 212 84 L212 200 Q212 232 178 232 L78 232 Q44 232 44 200 Z",
              "#ffa24c", "#b3591a")
    m += shine(76, 80, 16, 8, -20, 0.6) + eye(96, 112, 20) + eye(160, 112, 20)
    m += ('<path d="M80 162 Q128 210 176 162 Z" fill="#5a1f1f" stroke="#2b2440" stroke-width="5" stroke-linejoin="round"/>'
          '<path d="M98 168 L106 182 L114 170 M142 170 L150 182 L158 168" fill="#ffffff" stroke="#ffffff" '
          'stroke-width="3" stroke-linejoin="round"/>')
    svg("alien/mog", m)

    # Slorp: a teal slug with eyes on stalks.
    s = (f'<path d="M98 120 Q88 70 70 44 M150 120 Q164 70 186 44" fill="none" stroke="#1f8a80" stroke-width="16" '
         f'stroke-linecap="round"/><path d="M98 120 Q88 70 70 44 M150 120 Q164 70 186 44" fill="none" stroke="#62e0cf" '
         f'stroke-width="7" stroke-linecap="round"/>')
    s += body("M24 220 Q20 180 60 176 Q70 110 128 108 Q190 110 200 170 Q236 172 236 206 Q236 226 210 226 L44 226 "
              "Q24 226 24 220 Z", "#62e0cf", "#1f8a80")
    s += eye(70, 42, 17, (3, 1)) + eye(186, 42, 17, (-1, 1)) + shine(100, 140, 16, 8, -20, 0.6)
    s += '<path d="M104 176 Q130 196 156 176" fill="none" stroke="#2b2440" stroke-width="7" stroke-linecap="round"/>'
    s += "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#3fbfae"/>' for x, y in ((170, 196), (190, 208), (64, 206)))
    svg("alien/slorp", s)

    # Nordle: a tall pink egg with three eyes and little arms.
    n = (f'<path d="M64 150 Q30 140 28 116 M192 150 Q226 140 228 116" fill="none" stroke="#b34784" stroke-width="18" '
         f'stroke-linecap="round"/><path d="M64 150 Q30 140 28 116 M192 150 Q226 140 228 116" fill="none" '
         f'stroke="#ff9bd0" stroke-width="8" stroke-linecap="round"/>')
    n += body("M128 22 Q200 24 204 136 Q206 236 128 236 Q50 236 52 136 Q56 24 128 22 Z", "#ff9bd0", "#b34784")
    n += shine(96, 70, 14, 24, 20, 0.55) + eye(98, 104, 15) + eye(158, 104, 15) + eye(128, 70, 13, (0, 2))
    n += '<ellipse cx="128" cy="168" rx="18" ry="13" fill="#5a1f3f"/><ellipse cx="128" cy="174" rx="9" ry="5" fill="#ff6f9f"/>'
    svg("alien/nordle", n)

    # Ouilet: a yellow octopus-like floater with curly legs.
    legs = ""
    for x, dx in ((62, -14), (96, -8), (128, 0), (160, 8), (194, 14)):
        d = f"M{x} 160 q{dx} 30 {dx / 2:.0f} 56 q-4 14 10 10"
        legs += (f'<path d="{d}" fill="none" stroke="#b08a10" stroke-width="22" stroke-linecap="round"/>'
                 f'<path d="{d}" fill="none" stroke="#ffe066" stroke-width="10" stroke-linecap="round"/>')
    o = legs + body("M40 160 Q32 52 128 44 Q224 52 216 160 Q128 190 40 160 Z", "#ffe066", "#b08a10")
    o += shine(84, 84, 18, 10, -30, 0.6) + eye(100, 112, 22, (1, 3)) + eye(156, 112, 22, (1, 3))
    o += "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#f5c23a"/>' for x, y in ((70, 120), (186, 120), (128, 64)))
    o += '<path d="M116 150 Q128 160 140 150" fill="none" stroke="#2b2440" stroke-width="6" stroke-linecap="round"/>'
    svg("alien/ouilet", o)

    # Floot: a lilac saucer rider under a glass dome, antenna bobbing.
    f = (f'<ellipse cx="128" cy="96" rx="70" ry="66" fill="#e6f6ff" fill-opacity="0.6" stroke="#7b8fa8" stroke-width="5"/>')
    f += body("M84 140 Q80 80 128 76 Q176 80 172 140 Z", "#c6a0ff", "#6d45b8")
    f += f'<path d="M128 78 L128 48" stroke="#6d45b8" stroke-width="6"/><circle cx="128" cy="44" r="10" fill="#ff8fb6" ' \
         f'stroke="#6d45b8" stroke-width="4"/>'
    f += eye(110, 108, 12) + eye(146, 108, 12)
    f += body("M20 168 Q20 134 128 132 Q236 134 236 168 Q236 200 128 202 Q20 200 20 168 Z", "#b0b8c8", "#5d6678")
    f += '<path d="M44 158 Q128 146 212 158" fill="none" stroke="#e8ecf3" stroke-width="8" stroke-linecap="round"/>'
    f += "".join(f'<circle cx="{x}" cy="182" r="8" fill="#ffe066" stroke="#5d6678" stroke-width="3"/>'
                 for x in (64, 100, 136, 172, 200))
    f += shine(92, 62, 16, 8, -30, 0.8)
    svg("alien/floot", f)


# ---------------------------------------------------------------- shared ui

def ui():
    # Highlight: a warm glowing ring with sparkles, drawn over the piece.
    sparkle = lambda x, y, s: (f'<path d="M{x} {y - s} Q{x} {y} {x + s} {y} Q{x} {y} {x} {y + s} Q{x} {y} {x - s} {y} '
                               f'Q{x} {y} {x} {y - s} Z" fill="#fff7c2" stroke="#e0a400" stroke-width="3" '
                               f'stroke-linejoin="round"/>')
    glow = ('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5"><stop offset="0.72" stop-color="#ffd23f" stop-opacity="0"/>'
            '<stop offset="0.86" stop-color="#ffd23f" stop-opacity="0.7"/><stop offset="1" stop-color="#ffd23f" '
            'stop-opacity="0"/></radialGradient>')
    svg("ui/highlight", '<circle cx="128" cy="128" r="126" fill="url(#glow)"/>'
        '<circle cx="128" cy="128" r="108" fill="none" stroke="#ffc928" stroke-width="10" stroke-dasharray="28 14" '
        'stroke-linecap="round"/>' + sparkle(40, 40, 22) + sparkle(218, 52, 16) + sparkle(210, 214, 20)
        + sparkle(44, 206, 14), defs=glow)

    # "New" label: a ribbon badge with a white star, which every language reads alike (a word would
    # not fit the badge in all of them).
    badge = ('<path d="M8 22 Q8 8 22 8 L154 8 Q168 8 168 22 L168 106 Q168 120 154 120 L22 120 Q8 120 8 106 Z" '
             'fill="#ff6f91" stroke="#b8334e" stroke-width="6"/>'
             '<path d="M20 22 L156 22" stroke="#ffb3c6" stroke-width="6" stroke-linecap="round"/>')
    points = " ".join(f"{88 + (40 if k % 2 == 0 else 17) * math.sin(k * math.pi / 5):.1f},"
                      f"{68 - (40 if k % 2 == 0 else 17) * math.cos(k * math.pi / 5):.1f}" for k in range(10))
    star = (f'<polygon points="{points}" fill="#ffffff" stroke="#b8334e" stroke-width="5" '
            'stroke-linejoin="round"/>')
    svg("ui/new_label", badge + star, w=176, h=128)

    # Tick: a white check on an ink disc, the mark of a day whose daily game is played; it reads
    # on every palette's button, as the colour symbols do on the pieces.
    svg("ui/tick", f'<circle cx="128" cy="128" r="116" fill="#2E2A47" stroke="#ffffff" stroke-width="10"/>'
        '<path d="M72 132 L112 172 L188 90" fill="none" stroke="#ffffff" stroke-width="26" '
        'stroke-linecap="round" stroke-linejoin="round"/>')

    # Lock: a padlock in white and greys, tinted by the unlock buttons in the palette's highlight.
    svg("ui/lock", '<path d="M78 116 L78 84 Q78 34 128 34 Q178 34 178 84 L178 116" fill="none" stroke="#d6d6d6" '
        'stroke-width="26" stroke-linecap="round"/>'
        '<rect x="48" y="108" width="160" height="124" rx="26" fill="url(#body)" stroke="#9d9d9d" stroke-width="6"/>'
        '<circle cx="128" cy="158" r="18" fill="#9d9d9d"/><path d="M128 166 L128 200" stroke="#9d9d9d" '
        'stroke-width="14" stroke-linecap="round"/>')


# Colour symbols: a white glyph on an ink disc, one per colour name, drawn on a piece's lower right
# when the player asks for symbols (src/presentation/ColorSymbols.cpp maps values to names).
SYMBOL_INK = "#2E2A47"


def star_points(cx, cy, outer, inner_r, count=5):
    return pts([polar(cx, cy, outer if i % 2 == 0 else inner_r, math.radians(-90 + i * 180 / count))
                for i in range(2 * count)])


def symbols():
    white = 'fill="#ffffff"'
    glyphs = {
        "circle": f'<circle cx="32" cy="32" r="13" {white}/>',
        "ring": '<circle cx="32" cy="32" r="15" fill="none" stroke="#ffffff" stroke-width="5"/>',
        "triangle": f'<polygon points="32 14 49 44 15 44" {white} stroke="#ffffff" stroke-width="3" '
                    'stroke-linejoin="round"/>',
        "square": f'<rect x="19" y="19" width="26" height="26" rx="2" {white}/>',
        "diamond": f'<polygon points="32 12 50 32 32 52 14 32" {white}/>',
        "star": f'<polygon points="{star_points(32, 33, 20, 8.5)}" {white} stroke="#ffffff" stroke-width="2" '
                'stroke-linejoin="round"/>',
        "heart": f'<path d="M32 49 C18 39 13 32 13 25 C13 18 18 14 23.5 14 C27.5 14 30.5 16.5 32 20 '
                 f'C33.5 16.5 36.5 14 40.5 14 C46 14 51 18 51 25 C51 32 46 39 32 49 Z" {white}/>',
        "plus": f'<path d="M27 14 L37 14 L37 27 L50 27 L50 37 L37 37 L37 50 L27 50 L27 37 L14 37 L14 27 '
                f'L27 27 Z" {white} stroke="#ffffff" stroke-width="2" stroke-linejoin="round"/>',
        "crescent": f'<path d="M39 13 A19 19 0 1 0 51 40 A15 15 0 1 1 39 13 Z" {white}/>',
    }
    for name, glyph in glyphs.items():
        disc = (f'<circle cx="32" cy="32" r="29" fill="{SYMBOL_INK}" stroke="#ffffff" stroke-opacity="0.9" '
                'stroke-width="2.5"/>')
        # Drawn on 64 x 64 and shrunk about the centre, to keep 4 px to spare around the disc.
        svg(f"symbols/{name}", f'<g transform="translate(3.2 3.2) scale(0.9)">{disc}{glyph}</g>', w=64, h=64)


# Set icons: small compositions of the pieces themselves, tinted through colour filters.

def tint_filter(name, rgb):
    r, g, b = (c / 255 for c in rgb)
    return (f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
            f'values="{r:.3f} 0 0 0 0 0 {g:.3f} 0 0 0 0 0 {b:.3f} 0 0 0 0 0 1 0"/></filter>')


def inner(path):
    """The drawing of a written sprite, without its svg element and defs."""
    with open(os.path.join(ROOT, path + ".svg")) as f:
        text = f.read()
    return text.split("</defs>\n", 1)[1].rsplit("\n</svg>", 1)[0]


def icons():
    rows = {
        "seashell": [("seashell/starfish", (255, 165, 244))],
        "gem": [("gem/dimond", (113, 179, 255))],
        "flower": [("flower/daisy_petals_few", (255, 255, 255)), ("flower/daisy_face_light", None)],
        "art": [("art/crayon_colored", (251, 151, 151)), ("art/crayon_base", None)],
        "winter": [("winter/hat_base", (113, 179, 255)), ("winter/hat_detail", (243, 243, 243))],
        "cake": [("cake/cupcake_bottom", None), ("cake/cupcake_vanilla", None),
                 ("cake/cupcake_filling", (251, 131, 180)), ("cake/fruit_strawberry", None)],
        "tea": [("tea/cup_simple_colored", (144, 221, 255)), ("tea/cup_simple_base", None)],
        "alien": [("alien/goobert", None)],
    }
    for name, layers in rows.items():
        defs, parts = "", ""
        for i, (path, rgb) in enumerate(layers):
            # Art is taller than wide: fit it into the square icon.
            fit = ' transform="translate(64 0) scale(0.6667)"' if path.startswith("art/") else ""
            if rgb:
                defs += tint_filter(f"t{i}", rgb)
                parts += f'<g filter="url(#t{i})"{fit}>{inner(path)}</g>'
            else:
                parts += f'<g{fit}>{inner(path)}</g>'
        disc = ('<circle cx="128" cy="128" r="122" fill="#ffffff" fill-opacity="0.9" stroke="#9d9d9d" stroke-width="6"/>')
        svg(f"ui/icon_{name}", disc + f'<g transform="translate(26 26) scale(0.797)">{parts}</g>', defs=defs)


if __name__ == "__main__":
    seashells()
    gems()
    flowers()
    art()
    winter()
    cakes()
    tea()
    aliens()
    ui()
    icons()
    symbols()
    print(f"{len(written)} sprites written")
