"""Shared helpers for the art scripts: colours, SVG files and the house style."""

import math
import os

OUTLINE = "#5B3A29"
CREAM = "#FFF8E7"
TAN = "#C98B62"
BUTTER = "#FFE3A3"
CORAL = "#EF6F5B"
SUN = "#FFC93C"
LEAF = "#6CC551"
SKY = "#5CB8F0"
WHITE = "#FFFFFF"
EYE = "#3B2418"
BLUSH = "#F59B95"
STROKE = 5.0  # the house outline at the authored size; about 3.4 px once a sheep is drawn 175 px wide


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02X%02X%02X" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(c, t=0.22):
    """The darker tone of a fill used on its lower side."""
    return mix(c, OUTLINE, t)


def light(c, t=0.5):
    return mix(c, WHITE, t)


def svg(width, height, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{d}{body}</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def f2(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def pts(points):
    return " ".join(f"{f2(x)},{f2(y)}" for x, y in points)


def vgrad(gid, top, bottom, mid=None):
    stops = f'<stop offset="0%" stop-color="{top}"/>'
    if mid:
        stops += f'<stop offset="50%" stop-color="{mid}"/>'
    stops += f'<stop offset="100%" stop-color="{bottom}"/>'
    return f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%">{stops}</linearGradient>'


def rgrad(gid, inner, outer):
    return (f'<radialGradient id="{gid}" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0%" stop-color="{inner}"/><stop offset="100%" stop-color="{outer}"/></radialGradient>')


def ol(width=STROKE):
    return f'stroke="{OUTLINE}" stroke-width="{f2(width)}" stroke-linejoin="round" stroke-linecap="round"'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{f2(cx)}" cy="{f2(cy)}" rx="{f2(rx)}" ry="{f2(ry)}" fill="{fill}" {extra}/>'


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{f2(cx)}" cy="{f2(cy)}" r="{f2(r)}" fill="{fill}" {extra}/>'


def path(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def line_path(d, colour, width, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f2(width)}" stroke-linecap="round" '
            f'stroke-linejoin="round" {extra}/>')


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    p = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return p


def rounded_star(cx, cy, r_out, r_in, fill, n=5, width=STROKE * 0.7, rot=-90):
    return f'<polygon points="{pts(star_points(cx, cy, r_out, r_in, n, rot))}" fill="{fill}" {ol(width)}/>'


def sparkle(cx, cy, r, fill=WHITE, outline=True):
    """A four-point twinkle."""
    q = r * 0.28
    d = (f"M{f2(cx)} {f2(cy - r)} Q{f2(cx + q)} {f2(cy - q)} {f2(cx + r)} {f2(cy)} "
         f"Q{f2(cx + q)} {f2(cy + q)} {f2(cx)} {f2(cy + r)} Q{f2(cx - q)} {f2(cy + q)} {f2(cx - r)} {f2(cy)} "
         f"Q{f2(cx - q)} {f2(cy - q)} {f2(cx)} {f2(cy - r)}Z")
    return path(d, fill, ol(2.5) if outline else "")


def bumpy(cx, cy, rx, ry, n, k, phase=0.0, droop=0.0):
    """A scalloped outline: n soft bumps around an ellipse, the wool edge of the house style."""
    def at(a, s=1.0):
        return cx + rx * s * math.cos(a), cy + ry * s * math.sin(a)

    step = 2 * math.pi / n
    p0 = at(phase)
    d = f"M{f2(p0[0])} {f2(p0[1])}"
    for i in range(n):
        a0 = phase + i * step
        a1 = a0 + step
        mid = (a0 + a1) / 2
        cxp, cyp = at(mid, 1 + k)
        s = math.sin(mid)
        if droop and s > 0.2:
            cyp += droop * ry * s * s
        x1, y1 = at(a1)
        d += f" Q{f2(cxp)} {f2(cyp)} {f2(x1)} {f2(y1)}"
    return d + "Z"


def blob(cx, cy, r, rnd, n=7, wobble=0.25):
    """A soft irregular spot."""
    radii = [r * (1 + rnd.uniform(-wobble, wobble)) for _ in range(n)]
    angles = [2 * math.pi * i / n for i in range(n)]
    p = [(cx + r * math.cos(a), cy + r * math.sin(a)) for r, a in zip(radii, angles)]
    d = ""
    for i in range(n):
        a, b = p[i], p[(i + 1) % n]
        m = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        if i == 0:
            d = f"M{f2(m[0])} {f2(m[1])}"
        c = b
        nb = p[(i + 2) % n]
        m2 = ((b[0] + nb[0]) / 2, (b[1] + nb[1]) / 2)
        d += f" Q{f2(c[0])} {f2(c[1])} {f2(m2[0])} {f2(m2[1])}"
    return d + "Z"
