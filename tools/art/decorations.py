#!/usr/bin/env python3
"""Writes the decorations the player can place (pots, trees, fences, grounds, statues) and the season looks.

Run from the worktree root after tools/art/world.py: python3 tools/art/decorations.py
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))

from artlib import bumpy, rounded_star  # noqa: E402

from world_parts import (BUSH_H, BUSH_W, BUTTER, CORAL, CREAM, FENCE_H, FENCE_W, GRASS, GRASS_DEEP,  # noqa: E402
                         LILAC, OUTLINE, PINK, SNOW, SNOW_SHADE, STONE, SUN, TREE_H, TREE_STYLES,
                         TREE_W, UNIT, WHITE, Defs, bush, circle, ellipse, f2, fence_picket,
                         fence_rustic, flower, garland, highlight, lantern, lavender, light, line_path,
                         olw, path, pine, rrect, sparkle, svg, tuft, tulip, write)

ROOT = "resources/Art/Decorations"
WORLD = json.load(open("resources/Art/World/world.json")) if os.path.exists("resources/Art/World/world.json") else {}
POT = 140  # 2 x 2 units, pivot (70, 132)
STATUE_W, STATUE_H = 210, 240  # 3 x 3.4 units, pivot (105, 228)
TILE = 280  # a ground texture tile, 4 x 4 units
SCREEN_W, SCREEN_H = 720, 1280
TERRACOTTA = "#E08A5A"


# ---------------------------------------------------------------- pots


def pot_base(defs, colour=TERRACOTTA, band=CREAM):
    b = ellipse(70, 132, 44, 7, OUTLINE, 'opacity="0.16"')
    b += path("M34 86 L42 128 Q70 136 98 128 L106 86Z", defs.soft(colour), olw())
    b += rrect(28, 76, 84, 18, 7, defs.soft(light(colour, 0.1)), olw())
    b += path("M40 102 Q70 110 100 102", "none", f'stroke="{band}" stroke-width="5" stroke-linecap="round"')
    b += highlight("M44 96 L48 120", 3, 0.6)
    return b


def soil(defs):
    return ellipse(70, 78, 36, 6, "#8A5A3C", olw(2.4))


def pot_daisy(defs):
    b = ""
    for x, top in ((46, 34), (70, 22), (94, 36), (58, 48), (84, 50)):
        b += line_path(f"M{x} 80 Q{x + 2} {(80 + top) / 2} {x} {top}", GRASS_DEEP, 3)
    b += path("M52 78 Q40 62 46 56 Q54 64 58 78Z", GRASS, olw(2))
    b += path("M88 78 Q100 62 94 56 Q86 64 82 78Z", GRASS, olw(2))
    b += pot_base(defs, TERRACOTTA, "#FFE3A3") + soil(defs)
    for x, y, s in ((46, 34, 1.9), (70, 22, 2.1), (94, 36, 1.9), (58, 50, 1.5), (84, 52, 1.5)):
        b += flower(x, y, WHITE, s, SUN, stem=False)
    return b


def pot_tulip(defs):
    b = ""
    for x, y, c in ((44, 40, CORAL), (70, 28, SUN), (96, 40, PINK), (57, 52, "#B99BE6"), (83, 54, WHITE)):
        b += tulip(x, y, c, 1.15)
    return b + pot_base(defs, "#7FB6D9", WHITE)


def pot_lavender(defs):
    b = ""
    for x, y, s in ((42, 42, 1.1), (56, 30, 1.2), (70, 22, 1.25), (84, 30, 1.2), (98, 42, 1.1)):
        b += lavender(x, y, s)
    b += pot_base(defs, "#F4F1EA", LILAC)
    b += path("M62 104 Q70 96 78 104 Q70 112 62 104Z", LILAC, olw(1.8))
    return b


# ---------------------------------------------------------------- statues


def plinth(defs, w=120, h=46):
    x0 = STATUE_W / 2 - w / 2
    b = ellipse(STATUE_W / 2, 228, w / 2 + 16, 9, OUTLINE, 'opacity="0.16"')
    b += rrect(x0 - 10, 228 - 16, w + 20, 18, 6, defs.soft(STONE), olw())
    b += rrect(x0, 228 - 16 - h, w, h, 8, defs.soft("#E8DDCF"), olw())
    b += rrect(x0 - 8, 228 - 24 - h, w + 16, 14, 6, defs.soft(STONE), olw())
    b += highlight(f"M{x0 + 8} {228 - h} L{x0 + 8} {228 - 26}", 3, 0.6)
    return b


def statue_sheep(defs):
    """STATUE01: a carved stone sheep, smiling on its plinth, with a gold star."""
    stone, deep = "#E9E4DC", "#BDB3A6"
    b = plinth(defs)
    cx, base = 105, 154
    for x in (80, 96, 116, 132):
        b += rrect(x - 6, base - 26, 12, 28, 5, defs.soft(deep), olw(3))
    body = ("M56 118 Q48 96 66 88 Q68 70 90 72 Q104 60 120 70 Q142 66 148 86 Q166 94 158 116 Q160 134 140 134 "
            "Q120 142 100 134 Q76 142 64 132 Q50 130 56 118Z")
    b += path(body, defs.soft(stone, 0.3, 0.2), olw())
    for x, y in ((86, 96), (112, 88), (134, 104), (102, 114)):
        b += line_path(f"M{x - 8} {y} Q{x} {y - 7} {x + 8} {y}", deep, 2.6)
    b += ellipse(56, 96, 14, 8, deep, olw(3) + ' transform="rotate(-20 56 96)"')
    b += ellipse(48, 108, 24, 26, defs.soft("#F2EEE8"), olw())
    b += path("M36 88 Q44 74 58 82 Q62 90 52 92 Q42 94 36 88Z", stone, olw(3))
    for x in (40, 56):
        b += ellipse(x, 106, 3, 3.6, "#6E6358") + circle(x + 1, 104.6, 1.2, WHITE)
    b += ellipse(34, 114, 4, 2.4, "#F59B95", 'opacity="0.6"') + ellipse(62, 114, 4, 2.4, "#F59B95", 'opacity="0.6"')
    b += line_path("M44 114 Q48 118 52 114", "#6E6358", 2.2)
    b += rounded_star(cx, 185, 13, 6, SUN, width=2.4)
    b += sparkle(160, 60, 8) + sparkle(30, 150, 6)
    return b


def statue_fountain(defs):
    """STATUE02: a tiered stone fountain with bright water."""
    cx = STATUE_W / 2
    water = "#8FD3F5"
    b = ellipse(cx, 228, 96, 10, OUTLINE, 'opacity="0.16"')
    b += path(f"M{cx - 92} 182 L{cx - 86} 222 Q{cx} 234 {cx + 86} 222 L{cx + 92} 182Z", defs.soft(STONE), olw())
    b += ellipse(cx, 182, 92, 18, defs.soft("#E8DDCF"), olw())
    b += ellipse(cx, 184, 80, 12, defs.vgrad(light(water, 0.3), water), olw(2.6))
    b += rrect(cx - 14, 118, 28, 66, 8, defs.soft(STONE), olw())
    b += path(f"M{cx - 54} 112 Q{cx} 146 {cx + 54} 112Z", defs.soft("#E8DDCF"), olw())
    b += ellipse(cx, 112, 54, 10, defs.vgrad(light(water, 0.3), water), olw(2.6))
    b += rrect(cx - 8, 64, 16, 50, 6, defs.soft(STONE), olw(3))
    b += circle(cx, 60, 12, defs.soft("#E8DDCF"), olw(3))
    # the water arcs from the top into both bowls
    for side in (-1, 1):
        b += line_path(f"M{cx} 52 Q{cx + side * 30} 26 {cx + side * 44} 104", water, 6, 'opacity="0.9"')
        b += line_path(f"M{cx + side * 50} 114 Q{cx + side * 70} 128 {cx + side * 74} 176", water, 5, 'opacity="0.9"')
    b += line_path(f"M{cx} 48 L{cx} 30", water, 6)
    for x, y in ((cx - 30, 186), (cx + 36, 182), (cx + 6, 190)):
        b += ellipse(x, y, 9, 3, WHITE, 'opacity="0.8"')
    b += sparkle(cx + 24, 30, 7) + sparkle(cx - 70, 150, 6) + sparkle(cx + 80, 140, 5)
    return b


# ---------------------------------------------------------------- grounds (tileable)


def wrap(draw, x, y, margin=40):
    """Draws a piece at (x, y) and again across the edges it overlaps, so that the tile repeats without seams."""
    b = ""
    for dx in (-TILE, 0, TILE):
        for dy in (-TILE, 0, TILE):
            if -margin < x + dx < TILE + margin and -margin < y + dy < TILE + margin:
                b += draw(x + dx, y + dy)
    return b


def ground_snow():
    """GROUND01: a snowy meadow, soft drifts with the grass peeping through."""
    defs = Defs("g1")
    rnd = random.Random(31)
    b = f'<rect x="0" y="0" width="{TILE}" height="{TILE}" fill="{SNOW}"/>'
    for _ in range(7):
        x, y, rx = rnd.uniform(0, TILE), rnd.uniform(0, TILE), rnd.uniform(40, 70)
        b += wrap(lambda a, c, rx=rx: ellipse(a, c, rx, rx * 0.3, SNOW_SHADE, 'opacity="0.55"'), x, y, 80)
    for _ in range(7):
        x, y = rnd.uniform(0, TILE), rnd.uniform(0, TILE)
        b += wrap(lambda a, c: line_path(f"M{f2(a - 26)} {f2(c)} Q{f2(a)} {f2(c - 10)} {f2(a + 26)} {f2(c)}",
                                         "#B9D8EE", 2.6), x, y)
    for _ in range(6):
        x, y = rnd.uniform(0, TILE), rnd.uniform(0, TILE)
        b += wrap(lambda a, c: tuft(a, c, 0.9, GRASS_DEEP), x, y)
    for _ in range(8):
        x, y = rnd.uniform(0, TILE), rnd.uniform(0, TILE)
        b += wrap(lambda a, c: sparkle(a, c, 5, WHITE, outline=False) + circle(a, c, 1.6, "#9CCDEB"), x, y)
    return svg(TILE, TILE, b, defs.text())


def ground_flowers():
    """GROUND02: a clover meadow, thick with little flowers."""
    defs = Defs("g2")
    rnd = random.Random(37)
    b = f'<rect x="0" y="0" width="{TILE}" height="{TILE}" fill="#7BCB5C"/>'
    for _ in range(6):
        x, y, rx = rnd.uniform(0, TILE), rnd.uniform(0, TILE), rnd.uniform(40, 70)
        b += wrap(lambda a, c, rx=rx: ellipse(a, c, rx, rx * 0.32, "#9BE07A", 'opacity="0.5"'), x, y, 80)
    for _ in range(14):
        x, y = rnd.uniform(0, TILE), rnd.uniform(0, TILE)
        b += wrap(lambda a, c: tuft(a, c, 1.0), x, y)
    for _ in range(6):
        x, y = rnd.uniform(0, TILE), rnd.uniform(0, TILE)
        b += wrap(lambda a, c: "".join(circle(a + 6 * math.cos(t), c + 6 * math.sin(t), 6, "#4FB35A", olw(1.6))
                                       for t in (0, 2.1, 4.2)), x, y)
    colours = (WHITE, PINK, BUTTER, "#CFE8FF", WHITE)
    for i in range(16):
        x, y = rnd.uniform(0, TILE), rnd.uniform(0, TILE)
        c = colours[i % len(colours)]
        b += wrap(lambda a, cc, c=c: flower(a, cc, c, 1.1), x, y)
    return svg(TILE, TILE, b, defs.text())


# ---------------------------------------------------------------- season looks


def ranch_layer_frame(top, bottom):
    left, right = WORLD["ranch"]["layers"][0]["left"], WORLD["ranch"]["layers"][0]["right"]
    return left, right, round((right - left) * UNIT), round((top - bottom) * UNIT)


def season_snow():
    """The winter look laid over the ranch: snow drifts on the grass and caps on the fence."""
    fence = WORLD["ranch"]["fence"]
    top, bottom = -4.4, -20.0
    left, right, w, h = ranch_layer_frame(top, bottom)
    rnd = random.Random(41)
    defs = Defs("sn")

    def y(wy):
        return (top - wy) * UNIT

    b = ""
    # a snowy band at the foot of the fence and drifts over the meadow
    d = f"M-10 {f2(y(-5.9))}"
    x = -10
    while x < w + 10:
        d += f" Q{f2(x + 40)} {f2(y(-5.9) - rnd.uniform(4, 12))} {f2(x + 80)} {f2(y(-5.9))}"
        x += 80
    d += f" L{f2(w + 10)} {f2(y(-8.2))}"
    while x > -10:
        d += f" Q{f2(x - 50)} {f2(y(-8.2) + rnd.uniform(20, 50))} {f2(x - 100)} {f2(y(-8.2))}"
        x -= 100
    # every drift's outline goes down first and every fill over them, so that drifts that touch merge into one
    shapes = [d + "Z"]
    for _ in range(48):
        cx, cy = rnd.uniform(0, w), rnd.uniform(y(-8.6), y(-19.5))
        rx = rnd.uniform(90, 190)
        shapes.append(bumpy(cx, cy, rx, rx * 0.34, 9, 0.1, rnd.uniform(0, 1)))
    edge = 'stroke="#B9D8EE" stroke-width="6" stroke-linejoin="round"'
    b += "".join(path(s, "#B9D8EE", edge) for s in shapes)
    fill = defs.vgrad(SNOW, "#E8F3FB")
    b += "".join(path(s, fill) for s in shapes)
    for s in shapes[1:]:
        m = s.split()[0][1:], s.split()[1]
        x0, y0 = float(m[0]), float(m[1])
        b += ellipse(x0 - 40, y0 + 10, 22, 6, SNOW_SHADE, 'opacity="0.7"')
        b += sparkle(x0 - 80, y0 - 8, 5, WHITE, outline=False)
    # caps on the rails and pickets of the farm's own fence, segment by segment
    step = fence["step"]
    fx = fence["from"][0]
    ground = fence["from"][1]
    while fx < fence["to"]:
        sx = (fx - left) * UNIT
        gy = y(ground)
        for rail_top in (44, 74):
            ry = gy - 100 + rail_top
            b += path(f"M{f2(sx - 4)} {f2(ry + 2)} Q{f2(sx + 30)} {f2(ry - 9)} {f2(sx + 70)} {f2(ry - 6)} "
                      f"Q{f2(sx + 110)} {f2(ry - 10)} {f2(sx + FENCE_W + 4)} {f2(ry + 2)}Z", SNOW, olw(2.4))
        for px in (35, 105):
            py = gy - 100 + 22
            b += path(f"M{f2(sx + px - 15)} {f2(py + 12)} Q{f2(sx + px - 16)} {f2(py - 6)} {f2(sx + px)} "
                      f"{f2(py - 7)} Q{f2(sx + px + 16)} {f2(py - 6)} {f2(sx + px + 15)} {f2(py + 12)} "
                      f"Q{f2(sx + px + 8)} {f2(py + 6)} {f2(sx + px)} {f2(py + 10)} Q{f2(sx + px - 8)} {f2(py + 6)} "
                      f"{f2(sx + px - 15)} {f2(py + 12)}Z", SNOW, olw(2.4))
        fx += step
    # a snowman keeps the sheep company
    sx, sy = (2.0 - left) * UNIT, y(-7.4)
    b += snowman(sx, sy, defs)
    return svg(w, h, b, defs.text()), {"file": "Season/snow.svg", "left": left, "top": top, "right": right,
                                       "bottom": bottom}


def snowman(x, base, defs):
    b = ellipse(x, base, 46, 8, OUTLINE, 'opacity="0.15"')
    b += circle(x, base - 36, 38, defs.vgrad(SNOW, SNOW_SHADE), olw())
    b += circle(x, base - 92, 28, defs.vgrad(SNOW, SNOW_SHADE), olw())
    b += rrect(x - 30, base - 76, 60, 12, 6, CORAL, olw(3))
    b += rrect(x + 10, base - 72, 12, 30, 5, CORAL, olw(3))
    for ex in (x - 10, x + 10):
        b += ellipse(ex, base - 98, 3.4, 4.2, "#3B2418") + circle(ex + 1.2, base - 99.6, 1.3, WHITE)
        b += ellipse(ex + (-6 if ex < x else 6), base - 90, 4.2, 2.6, "#F59B95", 'opacity="0.75"')
    b += path(f"M{x} {base - 92} L{x + 18} {base - 88} L{x} {base - 86}Z", "#FF9F2E", olw(2))
    b += line_path(f"M{x - 6} {base - 82} Q{x} {base - 78} {x + 6} {base - 82}", OUTLINE, 2.4)
    b += rrect(x - 22, base - 124, 44, 8, 3, "#5CB8F0", olw(3)) + path(
        f"M{x - 16} {base - 122} Q{x - 16} {base - 146} {x} {base - 146} Q{x + 16} {base - 146} {x + 16} {base - 122}Z",
        "#5CB8F0", olw(3)) + circle(x, base - 148, 6, WHITE, olw(2.4))
    for i in range(3):
        b += circle(x, base - 56 + i * 14 + 10, 3.5, "#5B3A29")
    return b


def season_newyear():
    """The new-year look: lanterns and pennant garlands strung over the ranch's fence, and strings of crackers."""
    top, bottom = -1.4, -6.4
    left, right, w, h = ranch_layer_frame(top, bottom)
    defs = Defs("ny")

    def y(wy):
        return (top - wy) * UNIT

    b = ""
    span = 4 * UNIT
    poles = [i * span + UNIT for i in range(int(w / span) + 1)]
    for px in poles:
        b += rrect(px - 6, y(-1.9), 12, y(-6.0) - y(-1.9), 4, defs.soft(CORAL), olw(3))
        b += circle(px, y(-1.9), 9, SUN, olw(2.6))
    for a, c in zip(poles, poles[1:]):
        b += garland(a, c, y(-2.2), 22, (CORAL, SUN, CREAM))
        b += garland(a, c, y(-2.05), 12, (CORAL,), flags=False)
        mid = (a + c) / 2
        b += lantern(mid, y(-2.05) + 22, 1.4)
        b += lantern(mid - 80, y(-2.05) + 14, 1.0, SUN, CORAL) + lantern(mid + 80, y(-2.05) + 14, 1.0, SUN, CORAL)
    for px in poles[1::3]:
        b += crackers(px + 10, y(-2.5))
    return svg(w, h, b, defs.text()), {"file": "Season/firecracker.svg", "left": left, "top": top, "right": right,
                                       "bottom": bottom}


def crackers(x, y):
    b = line_path(f"M{x} {y} L{x} {y + 110}", "#C9962F", 2.4)
    for i in range(6):
        cy = y + 14 + i * 16
        side = -1 if i % 2 else 1
        b += f'<g transform="rotate({side * 25} {x} {cy})">' + rrect(x - 5, cy - 10, 10, 22, 3, CORAL, olw(2)) + \
             rrect(x - 5, cy - 4, 10, 4, 1, SUN) + "</g>"
    return b + path(f"M{x - 8} {y + 112} L{x} {y + 136} L{x + 8} {y + 112}Z", SUN, olw(2))


def sakura_petals():
    """The petals that drift over the farm view with the cherry blossom trees."""
    rnd = random.Random(43)
    b = ""
    for _ in range(46):
        x, y, s, a = rnd.uniform(0, SCREEN_W), rnd.uniform(0, SCREEN_H * 0.75), rnd.uniform(0.8, 1.4), rnd.uniform(0,
                                                                                                                  360)
        colour = rnd.choice(("#F9B8CB", "#FFD6E2", WHITE))
        b += (f'<g transform="translate({f2(x)} {f2(y)}) rotate({f2(a)}) scale({s:.2f})">'
              f'<path d="M0 -8 Q7 -6 6 2 Q4 8 0 6 Q-4 8 -6 2 Q-7 -6 0 -8Z" fill="{colour}" '
              f'stroke="#E48AA6" stroke-width="1.6" stroke-linejoin="round"/></g>')
    return svg(SCREEN_W, SCREEN_H, b)


def main():
    for name, draw in (("POT01", pot_daisy), ("POT02", pot_tulip), ("POT03", pot_lavender)):
        defs = Defs(name.lower())
        write(f"{ROOT}/{name}.svg", svg(POT, POT, draw(defs), defs.text()))
    for name, draw in TREE_STYLES.items():
        defs = Defs(name.lower())
        write(f"{ROOT}/{name}.svg", svg(TREE_W, TREE_H, draw(defs), defs.text()))
    for name, draw in (("FENCE01", fence_rustic), ("FENCE02", fence_picket)):
        defs = Defs(name.lower())
        write(f"{ROOT}/{name}.svg", svg(FENCE_W, FENCE_H, draw(defs), defs.text()))
    write(f"{ROOT}/GROUND01.svg", ground_snow())
    write(f"{ROOT}/GROUND02.svg", ground_flowers())
    for name, draw in (("STATUE01", statue_sheep), ("STATUE02", statue_fountain)):
        defs = Defs(name.lower())
        write(f"{ROOT}/{name}.svg", svg(STATUE_W, STATUE_H, draw(defs), defs.text()))
    defs = Defs("xt")
    write(f"{ROOT}/Season/xmasTree.svg", svg(TREE_W, TREE_H, pine(defs, snow=True), defs.text()))
    defs = Defs("xb")
    write(f"{ROOT}/Season/xmasBush.svg", svg(BUSH_W, BUSH_H, bush(defs, snow=True), defs.text()))
    snow_text, snow_place = season_snow()
    write(f"{ROOT}/Season/snow.svg", snow_text)
    ny_text, ny_place = season_newyear()
    write(f"{ROOT}/Season/firecracker.svg", ny_text)
    write(f"{ROOT}/sakura.svg", sakura_petals())
    write(f"{ROOT}/placement.json", json.dumps({"snow": snow_place, "firecracker": ny_place}, indent=1) + "\n")


if __name__ == "__main__":
    main()
