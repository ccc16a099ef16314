#!/usr/bin/env python3
"""Writes the farm's buildings in their three looks, the land of the plots, the construction site and the markers.

Run from the worktree root: python3 tools/art/buildings.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))

from artlib import EYE, rounded_star  # noqa: E402
from world_parts import (BLUSH, BUTTER, CORAL, CREAM, GRASS, GRASS_DEEP, LILAC, LINE, OUTLINE, PINK,  # noqa: E402
                         SKY, SOIL, STONE, SUN, TAN, WHITE, WOOD, WOOD_DARK, Defs, circle, ellipse, f2,
                         flower, hay_bale, highlight, light, line_path, olw, path, pebble, poly, rrect,
                         shade, sparkle, svg, tuft, write)

ROOT = "resources/Art/Buildings"
SIZE = 240  # a building's frame, about 3.4 units
BASE = 220  # the ground line; (120, 220) stands on the plot's centre
CX = SIZE / 2
LAND_W, LAND_H = 240, 140  # the plot's ground, centred on the plot
MARK = 120  # a marker's frame; its pivot is the bottom centre
GOLD = "#FFC93C"
RANKS = ("low", "mid", "high")  # ranks 1-4, 5-9, 10 and more


# ---------------------------------------------------------------- building pieces


def face(cx, cy, s=1.0):
    b = ""
    for x in (cx - 8 * s, cx + 8 * s):
        b += ellipse(x, cy, 2.8 * s, 3.4 * s, EYE) + circle(x + 0.9 * s, cy - 1.2 * s, 1.1 * s, WHITE)
        b += ellipse(x + (-4 if x < cx else 4) * s, cy + 5 * s, 3.4 * s, 2.2 * s, BLUSH, 'opacity="0.75"')
    b += line_path(f"M{f2(cx - 3 * s)} {f2(cy + 4 * s)} Q{f2(cx)} {f2(cy + 7 * s)} {f2(cx + 3 * s)} {f2(cy + 4 * s)}",
                   OUTLINE, 1.8 * s)
    return b


def window(x, y, w, h, defs, shutters=None, round_top=False):
    r = w / 2 if round_top else 6
    b = ""
    if shutters:
        for sx in (x - w * 0.42, x + w):
            b += rrect(sx, y, w * 0.42, h, 3, shutters, olw(2.6))
    b += rrect(x, y, w, h, r, defs.vgrad("#A9DDF7", "#6CB8E6"), olw(3))
    b += line_path(f"M{f2(x + w / 2)} {f2(y + 3)} L{f2(x + w / 2)} {f2(y + h - 3)} M{f2(x + 3)} {f2(y + h * 0.52)} "
                   f"L{f2(x + w - 3)} {f2(y + h * 0.52)}", CREAM, 3.2)
    b += line_path(f"M{f2(x + 5)} {f2(y + h * 0.36)} L{f2(x + w * 0.3)} {f2(y + 6)}", WHITE, 2.6, 'opacity="0.85"')
    b += rrect(x - 3, y + h - 2, w + 6, 6, 3, CREAM, olw(2.4))
    return b


def door(x, w, h, colour, defs, base=BASE):
    d = (f"M{f2(x)} {f2(base)} L{f2(x)} {f2(base - h + w / 2)} Q{f2(x)} {f2(base - h)} {f2(x + w / 2)} {f2(base - h)} "
         f"Q{f2(x + w)} {f2(base - h)} {f2(x + w)} {f2(base - h + w / 2)} L{f2(x + w)} {f2(base)}Z")
    b = path(d, defs.soft(colour), olw(3))
    b += line_path(f"M{f2(x + w / 2)} {f2(base - h + 4)} L{f2(x + w / 2)} {f2(base - 2)}", shade(colour, 0.3), 2.4)
    b += circle(x + w * 0.78, base - h * 0.45, 2.8, GOLD, olw(1.6))
    return b


def walls(x0, x1, top, colour, defs, base=BASE):
    b = rrect(x0, top, x1 - x0, base - top, 8, defs.soft(colour, 0.25, 0.16), olw())
    b += highlight(f"M{f2(x0 + 7)} {f2(top + 12)} L{f2(x0 + 7)} {f2(base - 16)}", 3, 0.6)
    return b


def gable(x0, x1, top, peak, colour, defs, eave=12):
    cx = (x0 + x1) / 2
    d = (f"M{f2(x0 - eave)} {f2(top + 6)} Q{f2(x0 - eave - 2)} {f2(top - 4)} {f2(x0 - eave + 8)} {f2(top - 8)} "
         f"L{f2(cx - 8)} {f2(peak + 2)} Q{f2(cx)} {f2(peak - 4)} {f2(cx + 8)} {f2(peak + 2)} "
         f"L{f2(x1 + eave - 8)} {f2(top - 8)} Q{f2(x1 + eave + 2)} {f2(top - 4)} {f2(x1 + eave)} {f2(top + 6)}Z")
    b = path(d, defs.soft(colour, 0.28, 0.12), olw())
    # tiles: two soft rows
    for t in (0.45, 0.75):
        y = peak + (top - peak) * t
        half = (cx - x0 + eave) * t
        b += line_path(f"M{f2(cx - half + 6)} {f2(y)} L{f2(cx + half - 6)} {f2(y)}", shade(colour, 0.22), 2.4,
                       'opacity="0.8"')
    b += highlight(f"M{f2(x0 - eave + 10)} {f2(top - 10)} L{f2(cx - 12)} {f2(peak + 8)}", 3, 0.65)
    return b


def flat_roof(x0, x1, top, colour, defs, h=16):
    return (rrect(x0 - 10, top - h, x1 - x0 + 20, h + 4, 7, defs.soft(colour), olw())
            + highlight(f"M{f2(x0 - 2)} {f2(top - h + 5)} L{f2(x1 - 10)} {f2(top - h + 5)}", 3, 0.6))


def chimney(x, top, h, defs, smoke=True):
    b = rrect(x - 10, top - h, 20, h + 6, 4, defs.soft(STONE), olw(3))
    b += rrect(x - 13, top - h - 6, 26, 9, 3, defs.soft("#C9B8A3"), olw(3))
    if smoke:
        for i, (dx, dy, r) in enumerate(((4, -22, 7), (12, -38, 9), (6, -56, 8))):
            b += circle(x + dx, top - h + dy, r, WHITE, f'stroke="#C9D6E0" stroke-width="2" opacity="{0.9 - i * 0.2}"')
    return b


def flag(x, y, colour=CORAL, h=40):
    b = line_path(f"M{f2(x)} {f2(y)} L{f2(x)} {f2(y - h)}", OUTLINE, 3)
    b += path(f"M{f2(x + 1)} {f2(y - h)} Q{f2(x + 14)} {f2(y - h - 5)} {f2(x + 26)} {f2(y - h + 2)} "
              f"Q{f2(x + 18)} {f2(y - h + 8)} {f2(x + 26)} {f2(y - h + 15)} Q{f2(x + 14)} {f2(y - h + 10)} "
              f"{f2(x + 1)} {f2(y - h + 15)}Z", colour, olw(2.4))
    b += circle(x, y - h - 3, 3.5, GOLD, olw(1.8))
    return b


def plaque(cx, cy, r, icon, ring=CREAM):
    return circle(cx, cy, r, ring, olw(3)) + circle(cx, cy, r - 5, "none", f'stroke="{GOLD}" stroke-width="2"') + icon


def bed(x0, x1, colours, base=BASE):
    """A little flower bed along the foot of a wall."""
    b = rrect(x0, base - 10, x1 - x0, 12, 6, "#5DBA4C", olw(2.6))
    n = max(2, int((x1 - x0) / 18))
    for i in range(n):
        x = x0 + 9 + i * (x1 - x0 - 18) / max(1, n - 1)
        b += flower(x, base - 13, colours[i % len(colours)], 0.8, SUN, stem=False)
    return b


def sparkles(points):
    return "".join(sparkle(x, y, r, WHITE) for x, y, r in points)


def ground_shadow(w):
    return ellipse(CX, BASE + 2, w / 2, 11, OUTLINE, 'opacity="0.16"')


# ---------------------------------------------------------------- sign icons


def icon_house(cx, cy):
    return (poly([(cx - 9, cy - 1), (cx, cy - 10), (cx + 9, cy - 1)], CORAL, olw(2))
            + rrect(cx - 7, cy - 2, 14, 11, 2, CREAM, olw(2)))


def icon_box(cx, cy):
    return (rrect(cx - 10, cy - 8, 20, 17, 3, TAN, olw(2))
            + line_path(f"M{cx - 10} {cy - 2} L{cx + 10} {cy - 2} M{cx} {cy - 8} L{cx} {cy - 2}", OUTLINE, 2))


def icon_wool(cx, cy, colour=WHITE):
    b = circle(cx, cy, 10, colour, olw(2.2))
    b += line_path(f"M{cx - 7} {cy - 4} Q{cx} {cy + 2} {cx + 7} {cy - 5} M{cx - 8} {cy + 3} Q{cx} {cy + 9} {cx + 8} "
                   f"{cy + 2}", shade(colour, 0.3), 1.8)
    return b


def icon_grain(cx, cy):
    b = line_path(f"M{cx} {cy + 10} L{cx} {cy - 10}", "#C9962F", 2.4)
    for i in range(3):
        for side in (-1, 1):
            b += ellipse(cx + side * 4, cy - 6 + i * 6, 3.2, 4.6, GOLD, olw(1.6))
    return b


def icon_heart(cx, cy, colour=CORAL, s=1.0):
    d = (f"M{f2(cx)} {f2(cy + 9 * s)} Q{f2(cx - 12 * s)} {f2(cy)} {f2(cx - 10 * s)} {f2(cy - 5 * s)} "
         f"Q{f2(cx - 7 * s)} {f2(cy - 11 * s)} {f2(cx)} {f2(cy - 5 * s)} Q{f2(cx + 7 * s)} {f2(cy - 11 * s)} "
         f"{f2(cx + 10 * s)} {f2(cy - 5 * s)} Q{f2(cx + 12 * s)} {f2(cy)} {f2(cx)} {f2(cy + 9 * s)}Z")
    return path(d, colour, olw(2 * s)) + circle(cx - 5 * s, cy - 4 * s, 2 * s, WHITE, 'opacity="0.8"')


def icon_lamb(cx, cy):
    b = circle(cx, cy - 7, 5, WHITE, olw(1.6))
    b += ellipse(cx - 9, cy - 1, 4, 2.6, "#FFE4CF", olw(1.4)) + ellipse(cx + 9, cy - 1, 4, 2.6, "#FFE4CF", olw(1.4))
    b += ellipse(cx, cy + 1, 8, 8, "#FFE8D4", olw(1.8))
    return b + face(cx, cy, 0.45)


def icon_shears(cx, cy):
    b = ""
    for side in (-1, 1):
        b += line_path(f"M{cx} {cy + 2} L{cx + side * 5} {cy - 11}", "#C8CBD6", 4)
        b += circle(cx + side * 5, cy + 7, 4.5, CORAL, olw(1.8))
    return b + circle(cx, cy + 1, 1.8, OUTLINE)


def icon_bottle(cx, cy):
    return (path(f"M{cx - 6} {cy + 10} L{cx - 6} {cy - 1} Q{cx - 6} {cy - 5} {cx - 3} {cy - 6} L{cx - 3} {cy - 9} "
                 f"L{cx + 3} {cy - 9} L{cx + 3} {cy - 6} Q{cx + 6} {cy - 5} {cx + 6} {cy - 1} L{cx + 6} {cy + 10}Z",
                 WHITE, olw(2)) + rrect(cx - 4, cy - 12, 8, 4, 1.5, SKY, olw(1.6))
            + rrect(cx - 6, cy + 1, 12, 5, 1, SKY, 'opacity="0.8"'))


def icon_spool(cx, cy):
    return (rrect(cx - 9, cy - 10, 18, 4, 2, TAN, olw(1.8)) + rrect(cx - 9, cy + 6, 18, 4, 2, TAN, olw(1.8))
            + rrect(cx - 6, cy - 6, 12, 12, 2, LILAC, olw(1.8))
            + line_path(f"M{cx - 6} {cy - 2} L{cx + 6} {cy - 4} M{cx - 6} {cy + 3} L{cx + 6} {cy + 1}", "#8B6CC9",
                        1.6))


def icon_cheese(cx, cy):
    return (path(f"M{cx - 10} {cy + 7} L{cx - 10} {cy - 2} L{cx + 10} {cy - 8} L{cx + 10} {cy + 7}Z", GOLD, olw(2))
            + circle(cx - 3, cy + 2, 2.4, shade(GOLD, 0.25)) + circle(cx + 5, cy - 1, 1.8, shade(GOLD, 0.25)))


def icon_moon(cx, cy, r=10, colour=GOLD):
    return path(f"M{f2(cx + r * 0.3)} {f2(cy - r)} A{f2(r)} {f2(r)} 0 1 0 {f2(cx + r * 0.3)} {f2(cy + r)} "
                f"A{f2(r * 0.78)} {f2(r * 0.78)} 0 1 1 {f2(cx + r * 0.3)} {f2(cy - r)}Z", colour, olw(2.2))


# ---------------------------------------------------------------- a house, by rank


def wedge_roof(x0, x1, top, peak, colour, defs):
    """A roof like a cut wedge of cheese, holes and all."""
    d = (f"M{f2(x0 - 12)} {f2(top + 6)} L{f2(x0 - 4)} {f2(peak + 8)} Q{f2(x0)} {f2(peak)} {f2(x0 + 10)} {f2(peak + 2)} "
         f"L{f2(x1 + 12)} {f2(top - 8)} Q{f2(x1 + 16)} {f2(top - 2)} {f2(x1 + 12)} {f2(top + 6)}Z")
    b = path(d, defs.soft(colour, 0.3, 0.12), olw())
    for fx, fy, r in ((0.2, 0.55, 7), (0.5, 0.72, 5), (0.75, 0.8, 6), (0.35, 0.85, 4)):
        x = x0 + (x1 - x0) * fx
        y = peak + (top - peak) * fy
        b += ellipse(x, y, r, r * 0.8, shade(colour, 0.25), olw(2))
    b += highlight(f"M{f2(x0 + 4)} {f2(peak + 10)} L{f2(x0 + 40)} {f2(peak + 22)}", 3, 0.7)
    return b


def dome_roof(x0, x1, top, peak, colour, defs):
    """A round thatch, tied with a ribbon."""
    cx = (x0 + x1) / 2
    d = (f"M{f2(x0 - 14)} {f2(top + 6)} Q{f2(x0 - 16)} {f2(peak - 6)} {f2(cx)} {f2(peak - 10)} "
         f"Q{f2(x1 + 16)} {f2(peak - 6)} {f2(x1 + 14)} {f2(top + 6)} Q{f2(cx)} {f2(top + 14)} {f2(x0 - 14)} "
         f"{f2(top + 6)}Z")
    b = path(d, defs.soft(colour, 0.3, 0.14), olw())
    for t in (-0.6, -0.3, 0.3, 0.6):
        b += line_path(f"M{f2(cx + t * (x1 - x0) * 0.55)} {f2(top + 4)} Q{f2(cx + t * (x1 - x0) * 0.5)} "
                       f"{f2(peak + 10)} {f2(cx + t * 20)} {f2(peak)}", shade(colour, 0.2), 2.4, 'opacity="0.8"')
    b += line_path(f"M{f2(x0 - 10)} {f2(top - 4)} Q{f2(cx)} {f2(top + 6)} {f2(x1 + 10)} {f2(top - 4)}", PINK, 5)
    b += highlight(f"M{f2(x0)} {f2(top - 16)} Q{f2(x0 + 10)} {f2(peak + 6)} {f2(cx - 16)} {f2(peak - 4)}", 3, 0.7)
    return b


def lean_roof(x0, x1, top, peak, colour, defs):
    """A single slope, high at the back left, for a working shed."""
    d = (f"M{f2(x0 - 12)} {f2(top + 6)} L{f2(x0 - 12)} {f2(peak + 10)} Q{f2(x0 - 12)} {f2(peak)} {f2(x0)} {f2(peak)} "
         f"L{f2(x1 + 14)} {f2(top - 10)} Q{f2(x1 + 18)} {f2(top - 2)} {f2(x1 + 12)} {f2(top + 6)}Z")
    b = path(d, defs.soft(colour, 0.3, 0.12), olw())
    for i in range(1, 6):
        x = x0 + (x1 - x0) * i / 6
        y = peak + (top - peak) * i / 6
        b += line_path(f"M{f2(x)} {f2(y + 4)} L{f2(x)} {f2(top + 2)}", shade(colour, 0.22), 2.2, 'opacity="0.8"')
    b += highlight(f"M{f2(x0 - 4)} {f2(peak + 6)} L{f2(x0 + 60)} {f2(peak + 6 + (top - peak) * 0.3)}", 3, 0.7)
    return b


def awning(x0, x1, y, colour):
    """A striped shop awning, scalloped along its edge."""
    n = max(3, int((x1 - x0) / 16))
    step = (x1 - x0) / n
    b = ""
    for i in range(n):
        xa = x0 + i * step
        fill = colour if i % 2 == 0 else WHITE
        b += path(f"M{f2(xa)} {f2(y)} L{f2(xa + step)} {f2(y)} L{f2(xa + step)} {f2(y + 14)} Q{f2(xa + step / 2)} "
                  f"{f2(y + 24)} {f2(xa)} {f2(y + 14)}Z", fill)
    d = f"M{f2(x0)} {f2(y)} L{f2(x1)} {f2(y)} L{f2(x1)} {f2(y + 14)}"
    for i in range(n, 0, -1):
        xa = x0 + i * step
        d += f" Q{f2(xa - step / 2)} {f2(y + 24)} {f2(xa - step)} {f2(y + 14)}"
    return b + path(d + "Z", "none", olw(3))


ROOFS = {"gable": gable, "wedge": wedge_roof, "dome": dome_roof, "lean": lean_roof}


def house(defs, k, wall, roof, door_colour, icon, width=(132, 156, 178), height=(66, 74, 82), extras=None,
          shutters=None, second_storey=False, roof_kind="gable", shop_awning=None, topper=None):
    """The shape most buildings share: walls, a roof, a door, windows, a sign; richer and larger with rank."""
    w, h = width[k], height[k]
    x0, x1 = CX - w / 2, CX + w / 2
    top = BASE - h
    b = ground_shadow(w + 30)
    if k == 2:
        b += chimney(x1 - 30, top - 20, 34, defs)
    elif k == 1:
        b += chimney(x1 - 30, top - 16, 26, defs, smoke=False)
    b += walls(x0, x1, top, wall, defs)
    if second_storey and k >= 1:
        top2 = top - 44
        b += walls(x0 + 14, x1 - 14, top2, wall, defs, base=top + 6)
        b += window(x0 + 30, top2 + 12, 22, 24, defs, shutters) + window(x1 - 52, top2 + 12, 22, 24, defs, shutters)
        top = top2
        x0, x1 = x0 + 14, x1 - 14
    peak = top - (46 + 6 * k)
    b += ROOFS[roof_kind](x0, x1, top, peak, roof, defs)
    sign_x = {"wedge": x0 + 26, "lean": x0 + 22}.get(roof_kind, CX)
    sign_y = {"wedge": peak + 30, "lean": peak + 22}.get(roof_kind, top - 18)
    b += plaque(sign_x, sign_y, 13, icon(sign_x, sign_y))
    if topper and k >= 1:
        b += topper(CX + (30 if roof_kind == "lean" else 0), peak + (24 if roof_kind == "lean" else 0), defs)
    dw = 30 + 4 * k
    b += door(CX - dw / 2, dw, 44 + 4 * k, door_colour, defs)
    ww = 24 + 2 * k
    b += window(CX - w / 2 + 14, BASE - h + 16, ww, 26, defs, shutters)
    b += window(CX + w / 2 - 14 - ww, BASE - h + 16, ww, 26, defs, shutters)
    b += rrect(CX - dw / 2 - 6, BASE - 4, dw + 12, 8, 3, STONE, olw(2.4))
    if shop_awning:
        b += awning(CX - dw / 2 - 14, CX + dw / 2 + 14, BASE - 52 - 4 * k, shop_awning)
    if k >= 1:
        b += bed(CX - w / 2 + 8, CX - dw / 2 - 8, (WHITE, PINK))
        b += bed(CX + dw / 2 + 8, CX + w / 2 - 8, (BUTTER, WHITE))
    if k == 2:
        if roof_kind == "gable":
            b += line_path(f"M{f2(x0 - 10)} {f2(top - 2)} L{f2(CX - 8)} {f2(peak + 6)} M{f2(CX + 8)} {f2(peak + 6)} "
                           f"L{f2(x1 + 10)} {f2(top - 2)}", GOLD, 3.5, 'opacity="0.95"')
        else:
            b += line_path(f"M{f2(x0 - 8)} {f2(top + 2)} L{f2(x1 + 8)} {f2(top + 2)}", GOLD, 4)
        if not topper:
            b += flag({"wedge": x0 + 4, "lean": x0 - 4}.get(roof_kind, CX), peak + 2)
        b += sparkles(((x0 - 14, top - 40, 7), (x1 + 16, top - 54, 6), (x1 + 8, BASE - 30, 5)))
    if extras:
        b += extras(defs, k, x0, x1, top)
    return b


def farmhouse(defs, k):
    def balcony(defs, k, x0, x1, top):
        if k != 1:
            return ""
        y = top + 48
        b = rrect(x0 + 24, y, x1 - x0 - 48, 6, 3, WOOD, olw(2.6))
        for x in range(int(x0 + 30), int(x1 - 24), 10):
            b += line_path(f"M{x} {y + 6} L{x} {y + 18}", WOOD_DARK, 2.6)
        return b + rrect(x0 + 24, y + 16, x1 - x0 - 48, 5, 2, WOOD, olw(2.4))

    if k < 2:
        return house(defs, k, CREAM, CORAL, TAN, icon_house, extras=balcony, shutters="#8FD3F5" if k else None,
                     second_storey=k == 1)
    # the pride of the hills: a manor with a round tower
    b = house(defs, 1, CREAM, CORAL, TAN, icon_house, width=(0, 150, 0), height=(0, 78, 0), second_storey=True,
              shutters="#8FD3F5")
    tx = CX + 86
    b += walls(tx - 22, tx + 22, BASE - 150, BUTTER, defs)
    b += window(tx - 9, BASE - 132, 18, 26, defs, round_top=True) + window(tx - 9, BASE - 80, 18, 26, defs,
                                                                           round_top=True)
    b += path(f"M{tx - 30} {BASE - 146} Q{tx} {BASE - 210} {tx + 30} {BASE - 146}Z", defs.soft(SKY), olw())
    b += flag(tx, BASE - 188, GOLD, 24)
    b += line_path(f"M{tx - 28} {BASE - 148} L{tx + 28} {BASE - 148}", GOLD, 3.5)
    b += sparkles(((CX - 96, BASE - 150, 7), (CX - 80, BASE - 40, 5), (tx + 30, BASE - 110, 5)))
    return b


def warehouse(defs, k):
    def crates(defs, k, x0, x1, top):
        b = ""
        spots = [(x0 - 16, 0)] + ([(x1 + 2, 0)] if k >= 1 else []) + ([(x0 - 16, 1)] if k == 2 else [])
        for x, level in spots:
            y = BASE - 26 - level * 26
            b += rrect(x, y, 28, 26, 4, defs.soft(WOOD), olw(2.6))
            b += line_path(f"M{x + 4} {y + 4} L{x + 24} {y + 22} M{x + 24} {y + 4} L{x + 4} {y + 22}", WOOD_DARK, 2.2)
        if k == 2:
            b += silo(defs, x1 + 20, BASE, 34, 120, SKY)
        return b

    w = (150, 170, 170)[k]
    x0, x1 = CX - w / 2 - (10 if k == 2 else 0), CX + w / 2 - (10 if k == 2 else 0)
    b = ground_shadow(w + 40)
    top = BASE - (72 + 6 * k)
    b += walls(x0, x1, top, "#E0A878", defs)
    for x in range(int(x0 + 14), int(x1 - 6), 16):
        b += line_path(f"M{x} {top + 8} L{x} {BASE - 6}", shade("#E0A878", 0.2), 2, 'opacity="0.6"')
    b += path(f"M{x0 - 12} {top + 4} Q{(x0 + x1) / 2} {top - 62 - 4 * k} {x1 + 12} {top + 4}Z",
              defs.soft("#7FB6D9"), olw())
    for t in (0.35, 0.65):
        b += line_path(f"M{f2(x0 + (x1 - x0) * t)} {top - 4} L{f2(x0 + (x1 - x0) * t)} {f2(top - 40 - 2 * k)}",
                       shade("#7FB6D9", 0.25), 2.4)
    mx = (x0 + x1) / 2
    b += plaque(mx, top - 22, 13, icon_box(mx, top - 21))
    dw = 64
    b += rrect(mx - dw / 2, BASE - 54, dw, 54, 6, defs.soft(CORAL), olw(3))
    b += line_path(f"M{mx - dw / 2 + 6} {BASE - 48} L{mx + dw / 2 - 6} {BASE - 6} M{mx + dw / 2 - 6} {BASE - 48} "
                   f"L{mx - dw / 2 + 6} {BASE - 6} M{mx} {BASE - 52} L{mx} {BASE - 2}", CREAM, 4)
    if k >= 1:
        b += line_path(f"M{mx} {top - 2} L{mx} {top + 10}", OUTLINE, 2.4) + rrect(mx - 8, top + 8, 16, 10, 3, GOLD,
                                                                                 olw(2))
    if k == 2:
        b += line_path(f"M{x0 - 10} {top + 2} Q{mx} {top - 62} {x1 + 10} {top + 2}", GOLD, 3.5)
        b += flag(mx, top - 62, CORAL, 26)
    return b + crates(defs, k, x0, x1, top)


def silo(defs, x, base, w, h, cap):
    b = rrect(x - w / 2, base - h, w, h, 10, defs.soft(CREAM), olw())
    for y in range(int(base - h + 22), int(base - 6), 22):
        b += line_path(f"M{f2(x - w / 2 + 4)} {y} L{f2(x + w / 2 - 4)} {y}", shade(CREAM, 0.25), 2.2)
    b += path(f"M{f2(x - w / 2 - 4)} {f2(base - h + 8)} Q{f2(x)} {f2(base - h - 30)} {f2(x + w / 2 + 4)} "
              f"{f2(base - h + 8)}Z", defs.soft(cap), olw())
    return b


def barn(defs, k):
    red = "#E46A55"
    w = (140, 160, 160)[k]
    x0, x1 = CX - w / 2 - (14 if k == 2 else 0), CX + w / 2 - (14 if k == 2 else 0)
    mx = (x0 + x1) / 2
    top = BASE - (70 + 6 * k)
    b = ground_shadow(w + 40)
    if k == 2:
        b += silo(defs, x1 + 22, BASE, 38, 140, CORAL)
        b += rounded_star(x1 + 22, BASE - 168, 10, 5, GOLD, width=2.4)
    b += walls(x0, x1, top, red, defs)
    for x in range(int(x0 + 12), int(x1 - 6), 14):
        b += line_path(f"M{x} {top + 8} L{x} {BASE - 6}", shade(red, 0.2), 2, 'opacity="0.5"')
    roof = (f"M{x0 - 12} {top + 6} L{x0 + 8} {top - 30} L{mx} {top - 58 - 4 * k} L{x1 - 8} {top - 30} "
            f"L{x1 + 12} {top + 6}Z")
    b += path(roof, defs.soft("#8A5A3C"), olw())
    b += line_path(f"M{x0 - 4} {top - 2} L{x0 + 12} {top - 28} L{mx} {top - 52 - 4 * k} L{x1 - 12} {top - 28} "
                   f"L{x1 + 4} {top - 2}", CREAM, 4)
    # the hayloft door and the big crossed doors
    b += rrect(mx - 14, top - 32, 28, 26, 4, defs.soft(CREAM), olw(3))
    b += hay_bale(mx, top - 8, 22, defs) if k >= 1 else ""
    dw = 56 + 6 * k
    b += rrect(mx - dw / 2, BASE - 58, dw, 58, 4, defs.soft(red), olw(3))
    b += f'<rect x="{f2(mx - dw / 2 + 4)}" y="{BASE - 54}" width="{f2(dw - 8)}" height="50" fill="none" ' \
         f'stroke="{CREAM}" stroke-width="4"/>'
    b += line_path(f"M{f2(mx - dw / 2 + 6)} {BASE - 52} L{f2(mx + dw / 2 - 6)} {BASE - 6} M{f2(mx + dw / 2 - 6)} "
                   f"{BASE - 52} L{f2(mx - dw / 2 + 6)} {BASE - 6}", CREAM, 4)
    b += window(x0 + 12, top + 16, 22, 22, defs) + window(x1 - 34, top + 16, 22, 22, defs)
    if k >= 1:
        # a weathervane with a little sheep on it
        vy = top - 58 - 4 * k
        b += line_path(f"M{mx} {vy} L{mx} {vy - 26} M{mx - 10} {vy - 16} L{mx + 10} {vy - 16}", OUTLINE, 2.6)
        b += ellipse(mx + 2, vy - 32, 10, 6, WHITE, olw(2.2)) + circle(mx - 8, vy - 33, 4, "#FFE8D4", olw(1.8))
    if k == 2:
        b += sparkles(((x0 - 14, top - 30, 7), (x1 - 2, top - 64, 5)))
    return b


def feed_mill(defs, k):
    w = (70, 80, 90)[k]
    h = (96, 110, 122)[k]
    x0, x1 = CX - w / 2, CX + w / 2
    top = BASE - h
    b = ground_shadow(w + 80)
    body = f"M{x0} {BASE} L{x0 + 8} {top} L{x1 - 8} {top} L{x1} {BASE}Z"
    b += path(body, defs.soft(BUTTER if k < 2 else "#EADFCB"), olw())
    if k == 2:
        for y in range(int(top + 18), BASE - 8, 18):
            b += line_path(f"M{x0 + 6} {y} L{x1 - 6} {y}", shade("#EADFCB", 0.2), 2)
    b += path(f"M{x0 - 2} {top + 4} Q{CX} {top - 48} {x1 + 2} {top + 4}Z", defs.soft(CORAL), olw())
    b += door(CX - 14, 28, 40, TAN, defs) + window(CX - 11, top + 20, 22, 24, defs, round_top=True)
    # the sails turn about the hub
    hub = (CX, top + 2)
    r = (72, 84, 96)[k]
    for i in range(4):
        a = math.radians(45 + i * 90)
        ex, ey = hub[0] + r * math.cos(a), hub[1] + r * math.sin(a)
        nx, ny = -math.sin(a), math.cos(a)
        p = [(hub[0] + 14 * math.cos(a) + 7 * nx, hub[1] + 14 * math.sin(a) + 7 * ny),
             (ex + 12 * nx, ey + 12 * ny), (ex - 2 * nx, ey - 2 * ny), (hub[0] + 14 * math.cos(a), hub[1] +
                                                                        14 * math.sin(a))]
        b += line_path(f"M{f2(hub[0])} {f2(hub[1])} L{f2(ex)} {f2(ey)}", WOOD_DARK, 5)
        b += poly(p, defs.soft(CREAM), olw(2.6))
        for t in (0.45, 0.7):
            b += line_path(f"M{f2(hub[0] + (ex - hub[0]) * t)} {f2(hub[1] + (ey - hub[1]) * t)} "
                           f"l{f2(11 * nx)} {f2(11 * ny)}", TAN, 2)
    b += circle(hub[0], hub[1], 9, GOLD if k == 2 else WOOD, olw(3))
    # sacks of feed at the door
    for i in range(k + 1):
        sx = x1 + 14 + (i % 2) * 22
        sy = BASE - (i // 2) * 22
        b += path(f"M{sx - 12} {sy} Q{sx - 14} {sy - 22} {sx - 5} {sy - 26} L{sx + 5} {sy - 26} Q{sx + 14} {sy - 22} "
                  f"{sx + 12} {sy}Z", defs.soft("#EFE1C2"), olw(2.6)) + icon_grain(sx, sy - 12)
    if k == 2:
        b += sparkles(((CX - 100, top - 10, 7), (CX + 96, top - 60, 6)))
    return b


def nursery(defs, k):
    def rocker(defs, k, x0, x1, top):
        b = lamb_rocker(defs, x1 + 22, BASE) if k >= 1 else ""
        if k == 2:
            for dx, dy, c in ((-20, -70, SKY), (-4, -84, "#F7A6B8"), (12, -66, SUN)):
                x, y = x0 + dx, top + dy
                b += line_path(f"M{f2(x)} {f2(y + 14)} Q{f2(x + 6)} {f2(y + 40)} {f2(x0 + 2)} {f2(top + 20)}",
                               OUTLINE, 1.8)
                b += ellipse(x, y, 11, 14, c, olw(2.6)) + ellipse(x - 4, y - 5, 3, 4, WHITE, 'opacity="0.8"')
        return b

    return house(defs, k, "#FFD6DE", "#F7A6B8", "#FFE3A3", icon_lamb, extras=rocker, shutters=WHITE)


def wool_topper(x, y, defs):
    b = line_path(f"M{f2(x)} {f2(y)} L{f2(x)} {f2(y - 16)}", OUTLINE, 3)
    return b + icon_wool(x, y - 26, WHITE).replace('r="10"', 'r="13"')


def bottle_topper(x, y, defs):
    b = path(f"M{f2(x - 13)} {f2(y + 6)} L{f2(x - 13)} {f2(y - 22)} Q{f2(x - 13)} {f2(y - 32)} {f2(x - 6)} "
             f"{f2(y - 34)} L{f2(x - 6)} {f2(y - 42)} L{f2(x + 6)} {f2(y - 42)} L{f2(x + 6)} {f2(y - 34)} "
             f"Q{f2(x + 13)} {f2(y - 32)} {f2(x + 13)} {f2(y - 22)} L{f2(x + 13)} {f2(y + 6)}Z",
             defs.soft(WHITE, 0, 0.1), olw(3))
    b += rrect(x - 9, y - 50, 18, 10, 3, defs.soft(SKY), olw(2.6))
    b += rrect(x - 13, y - 16, 26, 12, 2, SKY, olw(2.4))
    return b + highlight(f"M{f2(x - 7)} {f2(y - 26)} L{f2(x - 7)} {f2(y - 2)}", 3, 0.8)


def yarn_topper(x, y, defs):
    b = line_path(f"M{f2(x + 4)} {f2(y + 4)} L{f2(x + 22)} {f2(y - 40)}", "#C8CBD6", 4)
    b += circle(x, y - 12, 16, defs.soft("#F7A6B8"), olw(3))
    for d in (-6, 0, 6):
        b += line_path(f"M{f2(x - 14)} {f2(y - 12 + d)} Q{f2(x)} {f2(y - 20 + d)} {f2(x + 14)} {f2(y - 12 + d)}",
                       shade("#F7A6B8", 0.3), 2)
    b += line_path(f"M{f2(x - 16)} {f2(y - 8)} Q{f2(x - 30)} {f2(y + 6)} {f2(x - 22)} {f2(y + 14)}", "#F7A6B8", 3)
    return b


def lamb_rocker(defs, x, base):
    b = path(f"M{x - 20} {base - 4} Q{x} {base + 6} {x + 20} {base - 4}", "none", olw(3))
    b += line_path(f"M{x - 20} {base - 4} Q{x} {base + 6} {x + 20} {base - 4}", WOOD, 3)
    b += ellipse(x + 2, base - 18, 15, 11, WHITE, olw(2.6))
    b += circle(x - 13, base - 24, 8, "#FFE8D4", olw(2.4)) + face(x - 13, base - 25, 0.35)
    b += line_path(f"M{x - 6} {base - 8} L{x - 8} {base - 2} M{x + 10} {base - 8} L{x + 12} {base - 2}", OUTLINE, 3)
    return b


def shearing_shed(defs, k):
    def wool(defs, k, x0, x1, top):
        b = ""
        for i in range(k + 1):
            b += icon_wool(x1 + 16, BASE - 12 - i * 18, (WHITE, "#FFD0DA", BUTTER)[i])
        return b

    return house(defs, k, "#FFF1D0", "#5CB8F0", "#A86E4A", icon_shears, extras=wool, roof_kind="lean",
                 width=(140, 164, 184), topper=wool_topper)


def dairy(defs, k):
    def churns(defs, k, x0, x1, top):
        b = ""
        for i in range(min(k + 1, 2)):
            x, y = (x1 + 14, BASE) if i == 0 else (x0 - 14, BASE)
            b += rrect(x - 10, y - 28, 20, 28, 6, defs.soft("#DDE3EA"), olw(2.6))
            b += rrect(x - 6, y - 34, 12, 8, 3, defs.soft("#C5CDD6"), olw(2.4))
            b += line_path(f"M{x - 10} {y - 18} L{x + 10} {y - 18}", SKY, 3)
        return b

    return house(defs, k, WHITE, "#8FA8D8", "#5CB8F0", icon_bottle, extras=churns, shutters="#FFD0DA",
                 shop_awning=SKY, topper=bottle_topper)


def spinning(defs, k):
    def wheel(defs, k, x0, x1, top):
        x, y, r = x1 + 18, BASE - 30, 18
        b = line_path(f"M{x - 12} {BASE} L{x} {y} L{x + 12} {BASE}", WOOD_DARK, 4)
        b += circle(x, y, r, "none", f'stroke="{WOOD}" stroke-width="6"') + circle(x, y, r, "none", olw(2))
        for i in range(4):
            a = math.radians(i * 45)
            b += line_path(f"M{f2(x - r * math.cos(a))} {f2(y - r * math.sin(a))} L{f2(x + r * math.cos(a))} "
                           f"{f2(y + r * math.sin(a))}", WOOD_DARK, 2.2)
        b += circle(x, y, 4, GOLD, olw(1.6))
        if k >= 1:
            b += icon_wool(x0 - 12, BASE - 10, "#FFD0DA")
        if k == 2:
            b += icon_wool(x0 - 14, BASE - 30, "#CFE8FF")
        return b

    return house(defs, k, "#E7DCF7", "#B99BE6", TAN, icon_spool, extras=wheel, shutters=WHITE, width=(120, 140, 160),
                 second_storey=True, topper=yarn_topper)


def cheese_kitchen(defs, k):
    def wheels(defs, k, x0, x1, top):
        b = ""
        for i in range(k + 1):
            x, y = x1 + 16, BASE - i * 16
            b += ellipse(x, y - 8, 16, 8, defs.soft(GOLD), olw(2.6)) + ellipse(x, y - 12, 13, 4, light(GOLD, 0.4))
        return b

    return house(defs, k, "#FFF1D0", GOLD, TAN, icon_cheese, extras=wheels, shutters="#6CC551", roof_kind="wedge",
                 shop_awning=CORAL)


def breeding_cottage(defs, k):
    def hearts(defs, k, x0, x1, top):
        b = icon_heart(x1 + 14, top - 12, "#F7A6B8", 0.8)
        if k >= 1:
            b += icon_heart(x0 - 12, top - 26, CORAL, 0.7)
        if k == 2:
            b += icon_heart(x1 + 22, top - 44, GOLD, 0.6)
        return b

    return house(defs, k, "#FFE4D6", "#F3C37A", "#F7A6B8", lambda x, y: icon_heart(x, y + 1), extras=hearts,
                 shutters="#FFD0DA", roof_kind="dome")


def moon_altar(defs, k):
    stone, deep = "#E6E1F2", "#B8AED6"
    b = ground_shadow(150 + 20 * k)
    if k >= 1:
        b += circle(CX, BASE - 110, 70 + 10 * k, defs.rgrad("#FFF6C8", "#FFF6C8"), 'opacity="0.35"')
    # steps and the altar stone
    b += rrect(CX - 70, BASE - 16, 140, 18, 6, defs.soft(stone), olw())
    b += rrect(CX - 54, BASE - 30, 108, 16, 6, defs.soft(stone), olw())
    b += rrect(CX - 34, BASE - 76, 68, 48, 8, defs.soft(stone), olw())
    b += icon_moon(CX - 2, BASE - 54, 12, GOLD)
    if k >= 1:
        for x in (CX - 62, CX + 62):
            b += rrect(x - 11, BASE - 132, 22, 118, 6, defs.soft(stone), olw())
            b += rrect(x - 16, BASE - 140, 32, 12, 4, defs.soft(deep), olw(3))
            b += line_path(f"M{x - 4} {BASE - 120} L{x - 4} {BASE - 30}", WHITE, 3, 'opacity="0.6"')
    if k == 1:
        b += path(f"M{CX - 78} {BASE - 140} Q{CX} {BASE - 196} {CX + 78} {BASE - 140} L{CX + 78} {BASE - 128} "
                  f"Q{CX} {BASE - 180} {CX - 78} {BASE - 128}Z", defs.soft(deep), olw())
    if k == 2:
        b += path(f"M{CX - 82} {BASE - 138} Q{CX - 80} {BASE - 222} {CX} {BASE - 224} Q{CX + 80} {BASE - 222} "
                  f"{CX + 82} {BASE - 138}Z", defs.soft("#7B6FC0"), olw())
        for sx, sy, r in ((CX - 40, BASE - 180, 6), (CX + 30, BASE - 196, 5), (CX + 50, BASE - 160, 4)):
            b += rounded_star(sx, sy, r * 1.6, r * 0.7, GOLD, width=2)
        b += line_path(f"M{CX - 82} {BASE - 138} L{CX + 82} {BASE - 138}", GOLD, 4)
        b += flag(CX, BASE - 222, GOLD, 16)
    # the floating moon over the stone
    my = BASE - (112 if k == 0 else 102)
    b += circle(CX, my, 34, "#FFF6C8", 'opacity="0.45"')
    b += icon_moon(CX, my, 24, defs.vgrad("#FFF1B8", GOLD))
    b += face(CX - 10, my + 2, 0.6)
    for x in (CX - 26, CX + 26):
        b += rrect(x - 5, BASE - 96, 10, 20, 3, CREAM, olw(2.2))
        b += path(f"M{x} {BASE - 110} Q{x + 5} {BASE - 102} {x} {BASE - 98} Q{x - 5} {BASE - 102} {x} {BASE - 110}Z",
                  SUN, olw(1.8))
    b += sparkles(((CX - 56 - 8 * k, BASE - 150, 6), (CX + 58 + 8 * k, BASE - 120, 7), (CX + 40, BASE - 170, 4)))
    return b


BUILDINGS = {
    "BD01": farmhouse, "BD02": warehouse, "BD03": barn, "BD04": feed_mill, "BD05": nursery, "BD06": shearing_shed,
    "BD07": dairy, "BD08": spinning, "BD09": cheese_kitchen, "BD10": breeding_cottage, "BD11": moon_altar,
}


# ---------------------------------------------------------------- land, site and markers


def land_patch(defs, fill, edge, stones=True):
    d = (f"M20 70 Q18 30 70 22 Q120 12 170 22 Q222 30 220 70 Q222 112 170 118 Q120 128 70 118 Q18 112 20 70Z")
    b = ellipse(120, 76, 104, 50, OUTLINE, 'opacity="0.12"')
    b += path(d, defs.soft(fill, 0.2, 0.12), f'stroke="{edge}" stroke-width="{LINE}" stroke-linejoin="round"')
    if stones:
        for i in range(10):
            a = math.radians(i * 36 + 10)
            b += pebble(120 + 100 * math.cos(a), 70 + 46 * math.sin(a), 9)
    return b


def land_empty():
    defs = Defs("le")
    b = land_patch(defs, SOIL, OUTLINE)
    for i in range(4):
        y = 44 + i * 16
        b += line_path(f"M{60 - abs(i - 1.5) * 8} {y} Q120 {y + 6} {180 + abs(i - 1.5) * 8} {y}", shade(SOIL, 0.2),
                       3, 'opacity="0.7"')
    b += highlight("M56 40 Q90 28 130 28", 3, 0.4)
    return svg(LAND_W, LAND_H, b, defs.text())


def land_new():
    defs = Defs("ln")
    b = land_patch(defs, "#9BD67A", GRASS_DEEP, stones=False)
    rnd = random.Random(4)
    for _ in range(16):
        b += tuft(rnd.uniform(50, 190), rnd.uniform(46, 112), rnd.uniform(1.0, 1.4))
    for x, y in ((70, 60), (160, 92), (132, 48)):
        b += flower(x, y, WHITE, 1.0)
    b += pebble(96, 92, 11) + pebble(176, 58, 8)
    # stakes and a rope mark out the land for sale
    for x, y in ((34, 64), (206, 64), (120, 24), (120, 114)):
        b += rrect(x - 4, y - 22, 8, 26, 3, WOOD, olw(2.4))
    b += line_path("M34 48 Q76 40 120 8 M120 8 Q166 40 206 48 M206 48 Q168 84 120 98 M120 98 Q74 84 34 48",
                   CORAL, 2.6, 'opacity="0.9"')
    return svg(LAND_W, LAND_H, b, defs.text())


def land_locked():
    defs = Defs("lk")
    b = land_patch(defs, "#C5D9B4", "#7FA36A", stones=False)
    rnd = random.Random(9)
    for _ in range(12):
        b += tuft(rnd.uniform(50, 190), rnd.uniform(46, 112), 1.1, "#7FA36A")
    b += pebble(70, 90, 14, "#CFC6B8") + pebble(172, 56, 18, "#CFC6B8") + pebble(150, 100, 10, "#CFC6B8")
    # a padlock on a little sign: this land opens with a better home
    b += rrect(116, 60, 8, 60, 3, defs.soft(WOOD), olw(2.6))
    b += rrect(88, 22, 64, 46, 8, defs.soft(CREAM), olw())
    b += path("M110 44 L110 36 Q110 28 120 28 Q130 28 130 36 L130 44", "none", olw(4))
    b += rrect(104, 42, 32, 22, 5, defs.soft(GOLD), olw(3))
    b += circle(120, 51, 3.5, OUTLINE) + line_path("M120 52 L120 58", OUTLINE, 3)
    return svg(LAND_W, LAND_H, b, defs.text())


def construction():
    """The site: a frame going up in a scaffold, planks and a sign. The hammer marker is drawn over it."""
    defs = Defs("cs")
    b = ground_shadow(170)
    # the half-built frame
    b += rrect(CX - 60, BASE - 70, 120, 70, 6, defs.soft("#F2E4CC"), olw())
    b += f'<rect x="{CX - 60}" y="{BASE - 70}" width="120" height="34" fill="{defs.soft(WOOD)}" {olw(3)}/>'
    for x in range(int(CX - 52), int(CX + 60), 18):
        b += line_path(f"M{x} {BASE - 68} L{x} {BASE - 38}", WOOD_DARK, 2.2)
    b += path(f"M{CX - 70} {BASE - 66} L{CX} {BASE - 124} L{CX + 70} {BASE - 66}", "none", olw(9))
    b += line_path(f"M{CX - 70} {BASE - 66} L{CX} {BASE - 124} L{CX + 70} {BASE - 66} M{CX} {BASE - 124} "
                   f"L{CX} {BASE - 70} M{CX - 35} {BASE - 95} L{CX - 35} {BASE - 70} M{CX + 35} {BASE - 95} "
                   f"L{CX + 35} {BASE - 70}", WOOD, 5)
    # the scaffold of poles and boards
    for x in (CX - 84, CX - 30, CX + 30, CX + 84):
        b += line_path(f"M{x} {BASE} L{x} {BASE - 150}", OUTLINE, 8) + line_path(f"M{x} {BASE} L{x} {BASE - 150}",
                                                                                "#D8A46E", 4)
    for y in (BASE - 50, BASE - 108):
        b += rrect(CX - 94, y, 188, 10, 3, defs.soft(SUN), olw(3))
    b += line_path(f"M{CX - 84} {BASE - 108} L{CX - 30} {BASE - 50} M{CX + 30} {BASE - 108} L{CX + 84} {BASE - 50}",
                   OUTLINE, 6) + line_path(f"M{CX - 84} {BASE - 108} L{CX - 30} {BASE - 50} M{CX + 30} {BASE - 108} "
                                           f"L{CX + 84} {BASE - 50}", "#D8A46E", 3)
    # planks and a cone at the foot, a striped sign
    b += rrect(CX + 40, BASE - 14, 70, 10, 3, defs.soft(WOOD), olw(2.6)) + rrect(CX + 48, BASE - 24, 62, 10, 3,
                                                                                 defs.soft(WOOD), olw(2.6))
    b += path(f"M{CX - 104} {BASE} L{CX - 94} {BASE - 30} L{CX - 86} {BASE - 30} L{CX - 76} {BASE}Z",
              defs.soft("#FF9F2E"), olw(2.6))
    b += rrect(CX - 102, BASE - 18, 24, 6, 2, WHITE)
    b += rrect(CX - 32, BASE - 36, 64, 26, 5, defs.soft(SUN), olw(3))
    for x in range(int(CX - 26), int(CX + 30), 14):
        b += poly([(x, BASE - 34), (x + 7, BASE - 34), (x + 1, BASE - 12), (x - 6, BASE - 12)], OUTLINE,
                  'opacity="0.85"')
    return svg(SIZE, SIZE, b, defs.text())


def marker_frame(body, defs):
    return svg(MARK, MARK, body, defs.text())


def bubble(defs, fill):
    """The round marker badge on its short tail; the tail's tip (60, 116) touches the plot."""
    b = ellipse(60, 116, 18, 4, OUTLINE, 'opacity="0.18"')
    b += path("M46 88 L60 114 L74 88Z", fill, olw())
    b += circle(60, 54, 44, defs.soft(fill, 0.35, 0.12), olw())
    b += circle(60, 54, 36, "none", f'stroke="{WHITE}" stroke-width="3" opacity="0.5"')
    b += path("M30 40 Q38 22 58 18", "none", f'stroke="{WHITE}" stroke-width="5" stroke-linecap="round" '
                                            f'opacity="0.7"')
    return b


def marker_done():
    defs = Defs("md")
    b = bubble(defs, GRASS)
    b += path("M38 56 L54 72 L84 38", "none", f'stroke="{OUTLINE}" stroke-width="15" stroke-linecap="round" '
                                            f'stroke-linejoin="round"')
    b += path("M38 56 L54 72 L84 38", "none", f'stroke="{WHITE}" stroke-width="8" stroke-linecap="round" '
                                            f'stroke-linejoin="round"')
    return marker_frame(b, defs)


def marker_busy():
    defs = Defs("mb")
    b = bubble(defs, SKY)
    b += circle(60, 54, 28, defs.soft(CREAM, 0.5, 0.06), olw())
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 21 if i % 3 else 18
        b += line_path(f"M{f2(60 + r0 * math.cos(a))} {f2(54 + r0 * math.sin(a))} L{f2(60 + 24 * math.cos(a))} "
                       f"{f2(54 + 24 * math.sin(a))}", OUTLINE, 2.4)
    b += line_path("M60 54 L60 38 M60 54 L71 60", OUTLINE, 4.5) + circle(60, 54, 4, CORAL, olw(2))
    return marker_frame(b, defs)


def marker_arrow():
    """Points down at a plot, for the player to tap; its tip is the pivot."""
    defs = Defs("ma")
    d = "M60 114 L20 68 Q16 62 24 62 L42 62 L42 16 Q42 8 50 8 L70 8 Q78 8 78 16 L78 62 L96 62 Q104 62 100 68Z"
    b = path(d, defs.vgrad("#FFD86A", "#F2A93B"), olw(4.5))
    b += line_path("M52 18 L52 56", WHITE, 4, 'opacity="0.75"')
    return marker_frame(b, defs)


def marker_hammer():
    """Shown over a plot while it is being built; it rocks about its pivot (60, 116)."""
    defs = Defs("mh")
    b = bubble(defs, SUN)
    b += f'<g transform="rotate(-35 60 54)">'
    b += rrect(55, 40, 10, 44, 4, defs.soft(WOOD), olw(3))
    b += rrect(36, 26, 48, 20, 6, defs.soft("#C8CBD6", 0.4, 0.1), olw(3.5))
    b += rrect(36, 26, 12, 20, 4, defs.soft("#AEB2C0"), olw(3))
    b += line_path("M44 31 L76 31", WHITE, 3, 'opacity="0.8"') + "</g>"
    return marker_frame(b, defs)


# The post's plate is wider than a marker, so that the dearest land's price fits beside the coin.
POST_WIDTH = 150


def price_post(icon_body):
    """The sign on unbought land; the game writes the price on its board."""
    defs = Defs("pp")
    middle = POST_WIDTH / 2
    b = ellipse(middle, 114, 22, 5, OUTLINE, 'opacity="0.18"')
    b += rrect(middle - 5, 50, 10, 66, 3, defs.soft(WOOD_DARK), olw(3))
    b += rrect(8, 12, POST_WIDTH - 16, 50, 12, defs.soft(CREAM, 0.5, 0.08), olw(4))
    b += rrect(14, 18, POST_WIDTH - 28, 38, 8, "none", f'stroke="{TAN}" stroke-width="2.5" opacity="0.8"')
    b += icon_body
    return svg(POST_WIDTH, MARK, b, defs.text())


def coin(cx, cy, r):
    return (circle(cx, cy, r, GOLD, olw(3)) + circle(cx, cy, r * 0.68, "none", f'stroke="{shade(GOLD, 0.25)}" '
                                                                            f'stroke-width="2.5"')
            + rounded_star(cx, cy, r * 0.45, r * 0.2, light(GOLD, 0.5), width=1.8))


def gem(cx, cy, r):
    p = [(cx - r, cy - r * 0.3), (cx - r * 0.5, cy - r * 0.9), (cx + r * 0.5, cy - r * 0.9), (cx + r, cy - r * 0.3),
         (cx, cy + r)]
    return (poly(p, SKY, olw(3)) + poly([(cx - r * 0.5, cy - r * 0.3), (cx + r * 0.5, cy - r * 0.3), (cx, cy + r)],
                                        light(SKY, 0.45), 'opacity="0.8"')
            + line_path(f"M{f2(cx - r)} {f2(cy - r * 0.3)} L{f2(cx + r)} {f2(cy - r * 0.3)}", OUTLINE, 2))


def main():
    for bid, draw in BUILDINGS.items():
        for k, rank in enumerate(RANKS):
            defs = Defs(f"{bid.lower()}{k}")
            write(f"{ROOT}/{bid}_{rank}.svg", svg(SIZE, SIZE, draw(defs, k), defs.text()))
    write(f"{ROOT}/Land/landEmpt.svg", land_empty())
    write(f"{ROOT}/Land/landNew.svg", land_new())
    write(f"{ROOT}/Land/locked.svg", land_locked())
    write(f"{ROOT}/underConst.svg", construction())
    write(f"{ROOT}/Markers/done.svg", marker_done())
    write(f"{ROOT}/Markers/busy.svg", marker_busy())
    write(f"{ROOT}/Markers/arrow.svg", marker_arrow())
    write(f"{ROOT}/Markers/hammer.svg", marker_hammer())
    write(f"{ROOT}/Markers/coinPost.svg", price_post(coin(32, 37, 15)))
    write(f"{ROOT}/Markers/gemPost.svg", price_post(gem(32, 39, 15)))


if __name__ == "__main__":
    main()
