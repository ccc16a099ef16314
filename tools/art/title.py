#!/usr/bin/env python3
"""Writes the title screen's background, in layers drawn back to front so that the clouds can drift.

Every layer is a full 960 x 1280 frame, transparent where it shows nothing: the widest screen the game fills (3:4)
sees all of it, a 9:16 one the middle 720. The clouds repeat across the width: a cloud that leaves on the right comes
back on the left, so the layer can scroll sideways without a seam.

Run from the worktree root: python3 tools/art/title.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))

from artlib import (CORAL, CREAM, LEAF, OUTLINE, SUN, TAN, WHITE, circle, ellipse, f2, light, line_path,  # noqa
                    mix, path, shade, svg, vgrad, write)
from themelib import rrect, stroke  # noqa: E402

ROOT = "resources/Art/Title"
W, H = 960, 1280
OFF = (W - 720) / 2  # where a 9:16 screen's left edge falls
LINE = 4.5  # the outline on the title screen
GRASS = "#8BD66E"
GRASS_DARK = "#4FA53A"
FAR_HILL = "#BDE5A1"
MID_HILL = "#9AD87A"
GLASS = "#A9DDF7"
DOOR = TAN
TRUNK = "#A8703F"


def layer(name, body, defs=""):
    write(f"{ROOT}/{name}.svg", svg(W, H, body, defs))


# ---------------------------------------------------------------- sky and clouds

def sky():
    defs = vgrad("sky", "#62BDF2", "#DDF4FF", "#9BD6F7")
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#sky)"/>'
    defs += ('<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFF6D8" '
             'stop-opacity="0.9"/><stop offset="100%" stop-color="#FFF6D8" stop-opacity="0"/></radialGradient>')
    b += circle(W / 2, 640, 420, "url(#glow)")
    layer("sky", b, defs)


def cloud(cx, cy, w):
    """A soft cloud: puffs on a flat base, a pale blue underside, no outline (it is far away)."""
    puffs = [(-0.34, 0.2), (-0.1, 0.34), (0.18, 0.27), (0.38, 0.16)]
    base_h = w * 0.18

    def shape(dy, fill):
        s = path(rrect(cx - w / 2, cy - base_h + dy, w, base_h * 2, base_h), fill)
        for px, r in puffs:
            s += circle(cx + px * w, cy - base_h * 0.3 + dy, r * w, fill)
        return s

    return shape(w * 0.06, "#D4ECFA") + shape(0, WHITE) + \
        ellipse(cx - w * 0.12, cy - w * 0.3, w * 0.12, w * 0.05, WHITE, 'opacity="0.9"')


def clouds():
    b = ""
    for cx, cy, w in ((20, 300, 130), (120 + OFF, 150, 190), (560 + OFF, 90, 150), (420 + OFF, 330, 120),
                      (660 + OFF, 470, 170), (90 + OFF, 560, 110), (905, 220, 120)):
        for shift in (-W, 0, W):  # copies so that the layer wraps sideways
            if -w < cx + shift < W + w:
                b += cloud(cx + shift, cy, w)
    layer("clouds", b)


# ---------------------------------------------------------------- hills and the farmhouse

def wave(y, amps, top_extra=0):
    """A rolling skyline from left to right at about y, closed along the bottom of the frame."""
    d = f"M-20 {f2(y)}"
    n = len(amps)
    step = (W + 40) / n
    for i, a in enumerate(amps):
        x0 = -20 + i * step
        d += f" Q{f2(x0 + step / 2)} {f2(y - a)} {f2(x0 + step)} {f2(y + top_extra * (-1) ** i)}"
    return d + f" L{W + 20} {H} L-20 {H}Z"


def tree(x, base, s, rnd):
    b = ellipse(x, base + 2, 34 * s, 8 * s, shade(MID_HILL, 0.25), 'opacity="0.45"')
    b += path(f"M{f2(x - 9 * s)} {f2(base)} Q{f2(x - 6 * s)} {f2(base - 40 * s)} {f2(x - 5 * s)} {f2(base - 70 * s)} "
             f"L{f2(x + 5 * s)} {f2(base - 70 * s)} Q{f2(x + 6 * s)} {f2(base - 40 * s)} {f2(x + 9 * s)} {f2(base)}Z",
             TRUNK, stroke(LINE))
    top = base - 108 * s
    b += circle(x, top + 4 * s, 52 * s, shade(LEAF, 0.2), stroke(LINE))
    b += ellipse(x - 4 * s, top - 2 * s, 46 * s, 44 * s, LEAF)
    b += ellipse(x - 18 * s, top - 24 * s, 14 * s, 8 * s, light(LEAF, 0.5), 'opacity="0.8"')
    b += circle(x, top + 4 * s, 52 * s, "none", stroke(LINE))
    for ax, ay in ((-24, 6), (18, -16), (22, 22), (-6, -26), (-2, 24)):
        b += circle(x + ax * s, top + ay * s, 6.5 * s, CORAL, stroke(3))
        b += circle(x + ax * s - 2 * s, top + ay * s - 2 * s, 1.8 * s, WHITE)
    return b


def farmhouse(x, base, s):
    """A cream cottage with a red roof, blue windows and an arched door."""
    w, wall, roof = 180 * s, 104 * s, 78 * s
    left, top = x - w / 2, base - wall
    b = ellipse(x, base + 2, w * 0.62, 10 * s, shade(MID_HILL, 0.25), 'opacity="0.45"')
    b += path(rrect(x + 38 * s, top - roof - 22 * s, 22 * s, 60 * s, 3 * s), "#B5524A", stroke(LINE))
    b += path(rrect(x + 34 * s, top - roof - 28 * s, 30 * s, 12 * s, 4 * s), "#D8645A", stroke(LINE))
    b += path(rrect(left, top, w, wall, 4 * s), shade(CREAM, 0.1), stroke(LINE))
    b += path(rrect(left + LINE / 2, top, w - LINE, wall - 14 * s, 2 * s), CREAM)
    b += path(rrect(left, top, w, wall, 4 * s), "none", stroke(LINE))
    for wx in (left + 24 * s, left + w - 58 * s):
        b += path(rrect(wx, top + 26 * s, 34 * s, 34 * s, 6 * s), GLASS, stroke(LINE))
        b += line_path(f"M{f2(wx + 17 * s)} {f2(top + 26 * s)} L{f2(wx + 17 * s)} {f2(top + 60 * s)} "
                       f"M{f2(wx)} {f2(top + 43 * s)} L{f2(wx + 34 * s)} {f2(top + 43 * s)}", OUTLINE, 3)
        b += line_path(f"M{f2(wx + 6 * s)} {f2(top + 38 * s)} L{f2(wx + 11 * s)} {f2(top + 32 * s)}", WHITE, 3)
    dw = 40 * s
    b += path(f"M{f2(x - dw / 2)} {f2(base)} L{f2(x - dw / 2)} {f2(base - 44 * s)} "
              f"A{f2(dw / 2)} {f2(dw / 2)} 0 0 1 {f2(x + dw / 2)} {f2(base - 44 * s)} L{f2(x + dw / 2)} {f2(base)}Z",
              DOOR, stroke(LINE))
    b += circle(x + 11 * s, base - 30 * s, 3 * s, SUN, stroke(2))
    eave = 16 * s
    roof_d = (f"M{f2(left - eave)} {f2(top + 6 * s)} L{f2(left + 30 * s)} {f2(top - roof)} "
              f"L{f2(left + w - 30 * s)} {f2(top - roof)} L{f2(left + w + eave)} {f2(top + 6 * s)}Z")
    b += path(roof_d, shade(CORAL, 0.25), stroke(LINE))
    b += path(f"M{f2(left - eave + 8 * s)} {f2(top - 4 * s)} L{f2(left + 32 * s)} {f2(top - roof + 4 * s)} "
              f"L{f2(left + w - 32 * s)} {f2(top - roof + 4 * s)} L{f2(left + w + eave - 8 * s)} {f2(top - 4 * s)}Z",
              CORAL)
    b += line_path(f"M{f2(left + 40 * s)} {f2(top - roof + 14 * s)} L{f2(left + w - 40 * s)} "
                   f"{f2(top - roof + 14 * s)}", light(CORAL, 0.5), 5, 'opacity="0.9"')
    b += path(roof_d, "none", stroke(LINE))
    return b


def hills():
    defs = vgrad("farHill", FAR_HILL, mix(FAR_HILL, GRASS, 0.5))
    defs += vgrad("midHill", light(MID_HILL, 0.15), MID_HILL)
    b = path(wave(640, [70, 30, 90, 40]), "url(#farHill)")
    b += path(wave(730, [40, 70, 30], 10), "url(#midHill)", stroke(LINE, mix(OUTLINE, MID_HILL, 0.35)))
    rnd = random.Random(3)
    for x in (40, 70 + OFF, 250 + OFF, 610 + OFF, 910):  # bushes along the hill
        b += path(f"M{x - 30} 760 Q{x - 30} 730 {x - 8} 736 Q{x} 716 {x + 16} 732 Q{x + 34} 728 {x + 32} 760Z",
                  mix(LEAF, MID_HILL, 0.3), stroke(LINE, mix(OUTLINE, MID_HILL, 0.35)))
    b += tree(30, 780, 0.8, rnd)
    b += tree(150 + OFF, 800, 1.0, rnd)
    b += tree(640 + OFF, 790, 0.85, rnd)
    b += tree(935, 775, 0.75, rnd)
    b += farmhouse(420 + OFF, 800, 1.05)
    layer("hills", b, defs)


# ---------------------------------------------------------------- meadow and fence

def tuft(x, y, s=1.0, colour=GRASS_DARK):
    d = (f"M{f2(x - 9 * s)} {f2(y)} Q{f2(x - 9 * s)} {f2(y - 10 * s)} {f2(x - 14 * s)} {f2(y - 16 * s)} "
         f"M{f2(x)} {f2(y)} Q{f2(x)} {f2(y - 14 * s)} {f2(x + 2 * s)} {f2(y - 22 * s)} "
         f"M{f2(x + 9 * s)} {f2(y)} Q{f2(x + 10 * s)} {f2(y - 10 * s)} {f2(x + 15 * s)} {f2(y - 15 * s)}")
    return line_path(d, colour, 4 * s)


def flower(x, y, petal, s=1.0):
    b = ""
    for i in range(5):
        a = math.radians(i * 72 - 90)
        b += circle(x + 6 * s * math.cos(a), y + 6 * s * math.sin(a), 5 * s, petal, stroke(2.2))
    b += circle(x, y, 4 * s, SUN, stroke(2))
    return b


def meadow():
    defs = vgrad("meadow", light(GRASS, 0.12), mix(LEAF, GRASS_DARK, 0.25), GRASS)
    top = 900
    d = (f"M-20 {top - 10} Q{180 + OFF} {top - 34} {360 + OFF} {top - 14} Q{540 + OFF} {top + 6} {W + 20} {top - 26} "
         f"L{W + 20} {H + 20} L-20 {H + 20}Z")
    b = path(d, "url(#meadow)", stroke(LINE, mix(OUTLINE, GRASS, 0.3)))
    for x, y, rx in ((150 + OFF, 1010, 130), (560 + OFF, 1120, 150), (300 + OFF, 1230, 170), (40, 1150, 110),
                     (920, 1000, 100)):  # soft light patches
        b += ellipse(x, y, rx, rx * 0.22, light(GRASS, 0.35), 'opacity="0.45"')
    rnd = random.Random(11)
    spots = []
    while len(spots) < 44:
        x, y = rnd.uniform(20, W - 20), rnd.uniform(940, H - 20)
        if all(math.hypot(x - a, y - c) > 60 for a, c in spots):
            spots.append((x, y))
    for i, (x, y) in enumerate(spots):
        s = 0.8 + (y - 900) / 380 * 0.6
        if i % 3 == 0:
            b += flower(x, y - 6 * s, WHITE if i % 2 == 0 else "#FFB3C1", s)
        else:
            b += tuft(x, y, s)
    layer("meadow", b, defs)


def fence():
    top, rail1, rail2, bottom = 858, 884, 934, 968
    b = ""
    for y in (rail1, rail2):
        b += path(rrect(-10, y - 10, W + 20, 20, 6), shade(CREAM, 0.14), stroke(LINE))
        b += line_path(f"M0 {y - 4} L{W} {y - 4}", light(CREAM, 0.5), 3, 'opacity="0.8"')
    step = 64
    for i in range(-1, W // step + 2):
        x = 24 + i * step
        pw = 26
        d = (f"M{x - pw / 2} {bottom} L{x - pw / 2} {top + 12} Q{x - pw / 2} {top + 2} {x} {top - 10} "
             f"Q{x + pw / 2} {top + 2} {x + pw / 2} {top + 12} L{x + pw / 2} {bottom}Z")
        b += path(d, shade(CREAM, 0.12))
        b += path(f"M{x - pw / 2} {bottom - 8} L{x - pw / 2} {top + 12} Q{x - pw / 2} {top + 2} {x} {top - 10} "
                  f"Q{x + pw / 2} {top + 2} {x + pw / 2} {top + 12} L{x + pw / 2 - 7} {bottom - 8}Z", CREAM)
        b += line_path(f"M{x - 6} {top + 14} L{x - 6} {top + 40}", WHITE, 3, 'opacity="0.9"')
        b += path(d, "none", stroke(LINE))
    layer("fence", b)


def main():
    sky()
    clouds()
    hills()
    meadow()
    fence()


if __name__ == "__main__":
    main()
