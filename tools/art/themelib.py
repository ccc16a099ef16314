"""Shapes shared by the interface art: the theme, the icons, the logo and the title screen."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from artlib import OUTLINE, WHITE, f2, light, line_path, path, shade, star_points  # noqa: E402


def rrect(x, y, w, h, r):
    """A rounded rectangle as a path, so that it can be stroked and filled like any other outline."""
    r = min(r, w / 2, h / 2)
    return (f"M{f2(x + r)} {f2(y)} L{f2(x + w - r)} {f2(y)} Q{f2(x + w)} {f2(y)} {f2(x + w)} {f2(y + r)} "
            f"L{f2(x + w)} {f2(y + h - r)} Q{f2(x + w)} {f2(y + h)} {f2(x + w - r)} {f2(y + h)} "
            f"L{f2(x + r)} {f2(y + h)} Q{f2(x)} {f2(y + h)} {f2(x)} {f2(y + h - r)} "
            f"L{f2(x)} {f2(y + r)} Q{f2(x)} {f2(y)} {f2(x + r)} {f2(y)}Z")


def top_rrect(x, y, w, h, r):
    """Rounded at the top corners only: a tab."""
    return (f"M{f2(x)} {f2(y + h)} L{f2(x)} {f2(y + r)} Q{f2(x)} {f2(y)} {f2(x + r)} {f2(y)} "
            f"L{f2(x + w - r)} {f2(y)} Q{f2(x + w)} {f2(y)} {f2(x + w)} {f2(y + r)} L{f2(x + w)} {f2(y + h)}Z")


def stroke(width, colour=OUTLINE):
    return f'stroke="{colour}" stroke-width="{f2(width)}" stroke-linejoin="round" stroke-linecap="round"'


def lipped(x, y, w, h, r, fill, lip, width, highlight=True):
    """The house button body: a darker lip along the bottom, the face above it, a light streak along the top."""
    b = path(rrect(x, y, w, h, r), shade(fill, 0.28))
    b += path(rrect(x, y, w, h - lip, r), fill)
    if highlight:
        inset = max(r * 0.55, 8)
        b += path(rrect(x + inset, y + h * 0.1, w - 2 * inset, max(h * 0.16, 6), h * 0.08), light(fill, 0.55),
                  'opacity="0.9"')
    b += path(rrect(x, y, w, h, r), "none", stroke(width))
    return b


def disc(cx, cy, r, fill, width, lip=None):
    """A round body with a soft darker lower side and a glint on the upper left."""
    lip = r * 0.16 if lip is None else lip
    b = f'<circle cx="{f2(cx)}" cy="{f2(cy)}" r="{f2(r)}" fill="{shade(fill, 0.22)}"/>'
    b += f'<ellipse cx="{f2(cx)}" cy="{f2(cy - lip / 2)}" rx="{f2(r)}" ry="{f2(r - lip / 2)}" fill="{fill}"/>'
    b += line_path(arc(cx, cy, r * 0.68, 200, 250), light(fill, 0.7), max(r * 0.16, 2.5), 'opacity="0.85"')
    b += f'<circle cx="{f2(cx)}" cy="{f2(cy)}" r="{f2(r)}" fill="none" {stroke(width)}/>'
    return b


def arc(cx, cy, r, a0, a1):
    """An open arc from angle a0 to a1 in degrees, clockwise on screen."""
    p0 = (cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0)))
    p1 = (cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1)))
    large = 1 if (a1 - a0) % 360 > 180 else 0
    return f"M{f2(p0[0])} {f2(p0[1])} A{f2(r)} {f2(r)} 0 {large} 1 {f2(p1[0])} {f2(p1[1])}"


def soft_star(cx, cy, r_out, r_in, n=5, rot=-90):
    """A star with rounded points: each point is a curve through the tip."""
    p = star_points(cx, cy, r_out, r_in, n, rot)
    m = len(p)
    d = ""
    for i in range(0, m, 2):
        a, tip, b = p[i - 1], p[i], p[(i + 1) % m]
        k = 0.22
        s = (tip[0] + (a[0] - tip[0]) * k, tip[1] + (a[1] - tip[1]) * k)
        e = (tip[0] + (b[0] - tip[0]) * k, tip[1] + (b[1] - tip[1]) * k)
        d += ("M" if i == 0 else "L") + f"{f2(s[0])} {f2(s[1])} Q{f2(tip[0])} {f2(tip[1])} {f2(e[0])} {f2(e[1])} "
        d += f"L{f2(b[0])} {f2(b[1])} "
    return d + "Z"


def glint(x, y, r):
    return f'<circle cx="{f2(x)}" cy="{f2(y)}" r="{f2(r)}" fill="{WHITE}" opacity="0.9"/>'
