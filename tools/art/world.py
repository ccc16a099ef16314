#!/usr/bin/env python3
"""Writes the farm's world: the ranch in layers, the plot field above it and the barn's interior.

Run from the worktree root: python3 tools/art/world.py
Every layer is drawn at game size (70 pixels a world unit); World/world.json says where each one lies.
"""

import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))

from world_parts import (BARK, BUSH_H, BUSH_PIVOT, BUSH_W, BUTTER, CORAL, CREAM, FENCE_H, FENCE_W,  # noqa: E402
                         GRASS, GRASS_DEEP, GRASS_LIGHT, LINE, OUTLINE, SKY, SUN, TREE_H, TREE_PIVOT,
                         TREE_W, UNIT, WHITE, WOOD, WOOD_DARK, Defs, bush, circle, cloud, ellipse, f2,
                         fence_ranch, flower, hay_bale, highlight, lantern, light, line_path, mix, olw,
                         path, pebble, poly, rrect, round_tree, shade, svg, tuft, write)

ROOT = "resources/Art/World"

# The ranch: the camera travels over x -9 to 21; half a screen (720 px, about 5.2 units) more on each side.
RANCH_LEFT, RANCH_RIGHT = -14.5, 26.5
SKY_TOP, SKY_BOTTOM = 1.0, -9.0
HILLS_TOP, HILLS_BOTTOM = -1.5, -7.5
FIELD_TOP, FIELD_BOTTOM = -5.4, -20.0
FENCE_GROUND = -6.0  # the fence stands on this line, behind the sheep (who walk y -14 to -6)
TREE_SPOTS = [(-11.5, -5.7), (-4.0, -5.55), (3.2, -5.7), (10.6, -5.55), (17.5, -5.7), (24.2, -5.55)]
SUN_SPOT = (18.8, -1.7)
BUSH_SPOTS = [(-8.0, -6.35), (-0.4, -6.45), (7.0, -6.35), (14.2, -6.45), (21.0, -6.35)]

# The plot field, above the ranch: fifteen places in one portrait view.
PLOTS_LEFT, PLOTS_RIGHT = -2.5, 14.5
PLOTS_TOP, PLOTS_BOTTOM = 19.5, -0.5
PLOT_COLUMNS = (2.65, 6.0, 9.35)
PLOT_ROWS = (14.4, 11.25, 8.1, 4.95, 1.8)  # top row first
PLOT_ORDER = ((1, 0, 2), (3, 4, 5), (6, 7, 8), (9, 10, 11), (12, 13, 14))  # the home, plot 0, tops the hill

# The barn's interior, around the floor's centre.
BARN_CENTRE = (-35.77, -9.72)
BARN_W, BARN_H = 15.0, 20.0
BARN_FLOOR_TOP = -5.6


def px(units):
    return units * UNIT


class Layer:
    """One picture of the world, laid over the world rectangle from (left, top) to (right, bottom), in units."""

    def __init__(self, name, left, top, right, bottom):
        self.name, self.left, self.top, self.right, self.bottom = name, left, top, right, bottom
        self.w, self.h = px(right - left), px(top - bottom)

    def x(self, wx):
        return px(wx - self.left)

    def y(self, wy):
        return px(self.top - wy)

    def placement(self):
        return {"file": self.name, "left": self.left, "top": self.top, "right": self.right, "bottom": self.bottom,
                "centre": [round((self.left + self.right) / 2, 3), round((self.top + self.bottom) / 2, 3)],
                "size": [round(self.w), round(self.h)]}


def wavy_edge(layer, wy, amplitude, wavelength, rnd, closing_y):
    """A soft rolling line across the whole layer at world height wy, closed downwards."""
    x, y0 = -10, layer.y(wy)
    d = f"M{f2(x)} {f2(closing_y)} L{f2(x)} {f2(y0)}"
    while x < layer.w + 10:
        step = wavelength * rnd.uniform(0.7, 1.3)
        peak = y0 - amplitude * rnd.uniform(0.5, 1.2)
        d += f" Q{f2(x + step / 2)} {f2(peak)} {f2(x + step)} {f2(y0 + rnd.uniform(-4, 4))}"
        x += step
    return d + f" L{f2(x)} {f2(closing_y)}Z"


# ---------------------------------------------------------------- ranch


def ranch_sky():
    layer = Layer("Ranch/sky.svg", RANCH_LEFT, SKY_TOP, RANCH_RIGHT, SKY_BOTTOM)
    defs = Defs("sky")
    rnd = random.Random(11)
    fill = defs.vgrad("#4FAEEA", "#CDEBFB", SKY)
    b = f'<rect x="0" y="0" width="{f2(layer.w)}" height="{f2(layer.h)}" fill="{fill}"/>'
    sun_x, sun_y = layer.x(SUN_SPOT[0]), layer.y(SUN_SPOT[1])
    b += circle(sun_x, sun_y, 58, "#FFF1B8", 'opacity="0.5"')
    b += circle(sun_x, sun_y, 40, SUN, olw()) + circle(sun_x - 12, sun_y - 12, 10, WHITE, 'opacity="0.7"')
    x = -9.0
    while x < RANCH_RIGHT:
        if abs(x - SUN_SPOT[0]) > 2.5:
            b += cloud(layer.x(x), layer.y(rnd.uniform(-1.2, -3.2)), rnd.uniform(120, 210), defs, rnd.uniform(0.85, 1))
        x += rnd.uniform(4.5, 7.5)
    return layer, svg(layer.w, layer.h, b, defs.text())


def ranch_hills():
    layer = Layer("Ranch/hills.svg", RANCH_LEFT, HILLS_TOP, RANCH_RIGHT, HILLS_BOTTOM)
    defs = Defs("hil")
    rnd = random.Random(5)
    far, near = "#A9DD8E", "#86CF6A"
    b = ""
    for wy, colour, amp, wl in ((-3.6, far, 70, 520), (-4.7, near, 45, 380)):
        b += path(wavy_edge(layer, wy, amp, wl, rnd, layer.h + 4), defs.vgrad(light(colour, 0.15), shade(colour, 0.1)),
                  f'stroke="{mix(colour, OUTLINE, 0.35)}" stroke-width="3" stroke-linejoin="round"')
    # a few distant round trees on the near crest
    for wx in (-12.8, -6.3, 0.8, 8.2, 14.8, 20.6, 25.4):
        x, y = layer.x(wx), layer.y(-4.6) - 6
        b += rrect(x - 4, y - 22, 8, 26, 3, BARK, olw(2.4))
        b += circle(x, y - 34, 22, defs.soft("#5DB44A"), olw(2.8))
    return layer, svg(layer.w, layer.h, b, defs.text())


def ranch_field():
    layer = Layer("Ranch/field.svg", RANCH_LEFT, FIELD_TOP, RANCH_RIGHT, FIELD_BOTTOM)
    defs = Defs("fld")
    rnd = random.Random(7)
    b = path(wavy_edge(layer, FIELD_TOP - 0.35, 14, 300, rnd, layer.h + 4),
             defs.vgrad(GRASS_LIGHT, "#5DB548", GRASS), f'stroke="{GRASS_DEEP}" stroke-width="3"')
    # soft lighter meadow patches, like sunlight on the grass
    for _ in range(26):
        wx, wy = rnd.uniform(RANCH_LEFT, RANCH_RIGHT), rnd.uniform(-16, -7)
        b += ellipse(layer.x(wx), layer.y(wy), rnd.uniform(90, 200), rnd.uniform(24, 40), "#9BE07A", 'opacity="0.35"')
    # a worn path along the grass where the feed is dropped
    d = f"M-10 {f2(layer.y(-11.2))}"
    wx = RANCH_LEFT
    while wx < RANCH_RIGHT + 1:
        nx = wx + 5
        d += f" Q{f2(layer.x(wx + 2.5))} {f2(layer.y(-11.2 + rnd.uniform(-0.6, 0.6)))} {f2(layer.x(nx))} " \
             f"{f2(layer.y(-11.2))}"
        wx = nx
    b += line_path(d, "#D7C58A", 64, 'opacity="0.35"')
    b += line_path(d, "#E8DDA8", 40, 'opacity="0.4"')
    for _ in range(300):
        wx, wy = rnd.uniform(RANCH_LEFT, RANCH_RIGHT), rnd.uniform(-19.5, -6.2)
        b += tuft(layer.x(wx), layer.y(wy), rnd.uniform(0.8, 1.3), mix(GRASS_DEEP, GRASS, rnd.uniform(0, 0.4)))
    for _ in range(14):
        wx, wy = rnd.uniform(RANCH_LEFT, RANCH_RIGHT), rnd.uniform(-19, -7)
        b += pebble(layer.x(wx), layer.y(wy), rnd.uniform(7, 12))
    return layer, svg(layer.w, layer.h, b, defs.text())


def ranch_flowers():
    layer = Layer("Ranch/flowers.svg", RANCH_LEFT, FIELD_TOP, RANCH_RIGHT, FIELD_BOTTOM)
    rnd = random.Random(3)
    colours = (WHITE, WHITE, "#FFD0DA", BUTTER, "#CFE8FF")
    b = ""
    for _ in range(70):
        cx, cy = rnd.uniform(RANCH_LEFT + 0.5, RANCH_RIGHT - 0.5), rnd.uniform(-18.8, -6.8)
        colour = rnd.choice(colours)
        for _ in range(rnd.randint(1, 3)):
            b += flower(layer.x(cx) + rnd.uniform(-22, 22), layer.y(cy) + rnd.uniform(-12, 12), colour,
                        rnd.uniform(0.9, 1.3))
    return layer, svg(layer.w, layer.h, b)


def sprite(name, w, h, body, defs):
    return name, svg(w, h, body, defs.text())


def ranch_sprites():
    tree_defs, bush_defs, fence_defs = Defs("tre"), Defs("bsh"), Defs("fnc")
    return [sprite("Ranch/tree.svg", TREE_W, TREE_H, round_tree(tree_defs, fruit_colour=CORAL), tree_defs),
            sprite("Ranch/bush.svg", BUSH_W, BUSH_H, bush(bush_defs, berries=WHITE), bush_defs),
            sprite("Ranch/fence.svg", FENCE_W, FENCE_H, fence_ranch(fence_defs), fence_defs)]


# ---------------------------------------------------------------- plot field


def plot_centres():
    spots = {}
    for row, ids in zip(PLOT_ROWS, PLOT_ORDER):
        for x, plot in zip(PLOT_COLUMNS, ids):
            spots[plot] = (x, row)
    return [spots[i] for i in range(15)]


def plot_field():
    layer = Layer("Plots/field.svg", PLOTS_LEFT, PLOTS_TOP, PLOTS_RIGHT, PLOTS_BOTTOM)
    defs = Defs("plt")
    rnd = random.Random(17)
    b = f'<rect x="0" y="0" width="{f2(layer.w)}" height="{f2(layer.h)}" fill="{defs.vgrad("#6FC0F0", "#D5EEFB")}"/>'
    b += path(wavy_edge(layer, 18.4, 30, 260, rnd, layer.h + 4), defs.vgrad("#A9DD8E", "#9AD67E"),
              f'stroke="{mix("#A9DD8E", OUTLINE, 0.35)}" stroke-width="3"')
    b += path(wavy_edge(layer, 17.6, 14, 320, rnd, layer.h + 4), defs.vgrad(GRASS_LIGHT, "#5DB548", GRASS),
              f'stroke="{GRASS_DEEP}" stroke-width="3"')
    for _ in range(16):
        b += ellipse(rnd.uniform(0, layer.w), rnd.uniform(layer.y(16.5), layer.h), rnd.uniform(80, 160),
                     rnd.uniform(20, 36), "#9BE07A", 'opacity="0.35"')
    centres = plot_centres()
    # a sandy path winds up from the ranch between the rows to the home
    d = f"M{f2(layer.x(6.0))} {f2(layer.h + 10)}"
    for i, row in enumerate(reversed(PLOT_ROWS)):
        side = 4.3 if i % 2 == 0 else 7.7
        d += f" Q{f2(layer.x(side))} {f2(layer.y(row - 1.6))} {f2(layer.x(6.0))} {f2(layer.y(row - 1.05))}"
    b += line_path(d, "#C9B27A", 58, 'opacity="0.5"') + line_path(d, "#EBDDA9", 40)
    # worn, lighter grass where each plot lies
    for x, y in centres:
        b += ellipse(layer.x(x), layer.y(y), 118, 58, "#A6E285", 'opacity="0.55"')
    for _ in range(110):
        x, y = rnd.uniform(0, layer.w), rnd.uniform(layer.y(17.2), layer.h)
        if all(abs(x - layer.x(cx)) > 120 or abs(y - layer.y(cy)) > 70 for cx, cy in centres):
            b += tuft(x, y, rnd.uniform(0.8, 1.2))
    for _ in range(26):
        x, y = rnd.uniform(0, layer.w), rnd.uniform(layer.y(17.0), layer.h - 60)
        if all(abs(x - layer.x(cx)) > 130 or abs(y - layer.y(cy)) > 80 for cx, cy in centres):
            b += flower(x, y, rnd.choice((WHITE, "#FFD0DA", BUTTER)), 1.1)
    # round trees frame the field on both sides, outside the columns
    tree_defs = defs
    for wx, wy, s in ((-0.6, 16.4, 0.55), (12.6, 15.2, 0.6), (-0.9, 9.6, 0.5), (12.9, 7.4, 0.55), (-0.7, 3.8, 0.5)):
        b += f'<g transform="translate({f2(layer.x(wx) - TREE_PIVOT[0] * s)} {f2(layer.y(wy) - TREE_PIVOT[1] * s)}) ' \
             f'scale({s})">{round_tree(tree_defs)}</g>'
    # clouds below the field hide the seam with the ranch's sky while the camera glides between them
    for i in range(7):
        b += cloud(i * 170 + rnd.uniform(-20, 20), layer.h + 12, rnd.uniform(220, 280), defs)
    return layer, svg(layer.w, layer.h, b, defs.text())


# ---------------------------------------------------------------- barn


def barn_interior():
    cx, cy = BARN_CENTRE
    layer = Layer("Barn/barn.svg", round(cx - BARN_W / 2, 2), round(cy + BARN_H / 2, 2), round(cx + BARN_W / 2, 2),
                  round(cy - BARN_H / 2, 2))
    defs = Defs("brn")
    rnd = random.Random(23)
    floor_y = layer.y(BARN_FLOOR_TOP)
    # the back wall of upright boards
    fill = defs.vgrad("#B77A50", "#C98B62")
    b = f'<rect x="0" y="0" width="{f2(layer.w)}" height="{f2(floor_y + 20)}" fill="{fill}"/>'
    board = 70
    for i in range(int(layer.w / board) + 1):
        x = i * board
        tone = mix(WOOD, WOOD_DARK, rnd.uniform(0.0, 0.35))
        b += f'<rect x="{x}" y="0" width="{board}" height="{f2(floor_y + 20)}" fill="{tone}" ' \
             f'stroke="{shade(WOOD, 0.4)}" stroke-width="3"/>'
        for _ in range(2):
            kx, ky = x + rnd.uniform(18, 52), rnd.uniform(260, floor_y - 20)
            b += ellipse(kx, ky, 5, 8, shade(WOOD, 0.3), 'opacity="0.7"')
        b += highlight(f"M{x + 8} 40 L{x + 8} {f2(floor_y - 30)}", 3, 0.18)
    # the loft: a beam and the straw spilling over it
    b += rrect(-4, 190, layer.w + 8, 36, 6, defs.soft(WOOD_DARK), olw())
    for i in range(14):
        b += hay_bale(40 + i * 78 + rnd.uniform(-6, 6), 192, 86, defs)
    for x in (120, layer.w - 120):
        b += rrect(x - 18, 226, 36, floor_y - 226 + 10, 6, defs.soft(WOOD_DARK), olw())
        b += poly([(x - 18, 262), (x - 90, 226), (x - 70, 226), (x - 18, 246)], WOOD_DARK, olw(3))
        b += poly([(x + 18, 262), (x + 90, 226), (x + 70, 226), (x + 18, 246)], WOOD_DARK, olw(3))
    # a round window with the sky beyond
    wx, wy = layer.w * 0.5, 120
    b += circle(wx, wy, 62, defs.vgrad("#7CC8F2", "#D8F0FC"), olw(5))
    b += circle(wx - 20, wy + 10, 14, WHITE, 'opacity="0.9"') + circle(wx + 4, wy + 4, 18, WHITE, 'opacity="0.9"')
    b += line_path(f"M{wx - 62} {wy} L{wx + 62} {wy} M{wx} {wy - 62} L{wx} {wy + 62}", WOOD_DARK, 8)
    b += circle(wx, wy, 62, "none", olw(5))
    # the big door on the right, crossed with braces, standing a little open to the daylight
    dx0, dx1, dy0 = layer.w * 0.62, layer.w * 0.92, floor_y - 330
    b += rrect(dx0 - 14, dy0 - 14, dx1 - dx0 + 28, floor_y - dy0 + 14, 10, defs.soft(WOOD_DARK), olw())
    b += f'<rect x="{f2(dx0)}" y="{f2(dy0)}" width="{f2((dx1 - dx0) * 0.18)}" height="{f2(floor_y - dy0)}" ' \
         f'fill="{defs.vgrad("#BFE6FA", "#A9DD8E")}" {olw(3)}/>'
    leaf_x = dx0 + (dx1 - dx0) * 0.18
    b += f'<rect x="{f2(leaf_x)}" y="{f2(dy0)}" width="{f2(dx1 - leaf_x)}" height="{f2(floor_y - dy0)}" ' \
         f'fill="{defs.soft(CORAL)}" {olw()}/>'
    lw, lh = dx1 - leaf_x, floor_y - dy0
    b += line_path(f"M{f2(leaf_x + 14)} {f2(dy0 + 14)} L{f2(dx1 - 14)} {f2(floor_y - 14)} "
                   f"M{f2(dx1 - 14)} {f2(dy0 + 14)} L{f2(leaf_x + 14)} {f2(floor_y - 14)}", CREAM, 14)
    b += f'<rect x="{f2(leaf_x + 10)}" y="{f2(dy0 + 10)}" width="{f2(lw - 20)}" height="{f2(lh - 20)}" ' \
         f'fill="none" stroke="{CREAM}" stroke-width="12"/>'
    b += f'<rect x="{f2(leaf_x)}" y="{f2(dy0)}" width="{f2(lw)}" height="{f2(lh)}" fill="none" {olw()}/>'
    b += circle(leaf_x + 24, dy0 + lh * 0.55, 8, SUN, olw(2.5))
    # a warm lantern on a hook and a horseshoe over the door
    b += line_path(f"M{f2(layer.w * 0.3)} 226 L{f2(layer.w * 0.3)} 250", OUTLINE, 3)
    b += lantern(layer.w * 0.3, 250, 1.3, SUN, CORAL)
    b += circle(layer.w * 0.3, 300, 90, "#FFE3A3", 'opacity="0.1"')
    hx, hy = (dx0 + dx1) / 2, dy0 - 44
    b += path(f"M{f2(hx - 22)} {f2(hy + 18)} Q{f2(hx - 26)} {f2(hy - 22)} {f2(hx)} {f2(hy - 22)} Q{f2(hx + 26)} "
              f"{f2(hy - 22)} {f2(hx + 22)} {f2(hy + 18)} L{f2(hx + 12)} {f2(hy + 18)} Q{f2(hx + 14)} {f2(hy - 10)} "
              f"{f2(hx)} {f2(hy - 10)} Q{f2(hx - 14)} {f2(hy - 10)} {f2(hx - 12)} {f2(hy + 18)}Z", "#C8C8D0", olw(3))
    # hay bales against the wall, a pitchfork and a water trough
    for x in (70, 160, 110):
        b += hay_bale(x, floor_y + 6 - (40 if x == 110 else 0), 100, defs)
    b += line_path(f"M{f2(layer.w * 0.39)} {f2(floor_y + 4)} L{f2(layer.w * 0.42)} {f2(floor_y - 170)}", BARK, 8)
    b += line_path(f"M{f2(layer.w * 0.42 - 22)} {f2(floor_y - 170)} L{f2(layer.w * 0.42 - 12)} {f2(floor_y - 215)} "
                   f"M{f2(layer.w * 0.42)} {f2(floor_y - 170)} L{f2(layer.w * 0.42 + 4)} {f2(floor_y - 219)} "
                   f"M{f2(layer.w * 0.42 + 22)} {f2(floor_y - 170)} L{f2(layer.w * 0.42 + 20)} {f2(floor_y - 215)} "
                   f"M{f2(layer.w * 0.42 - 24)} {f2(floor_y - 168)} L{f2(layer.w * 0.42 + 24)} {f2(floor_y - 168)}",
                   "#B9B9C4", 5)
    # the straw floor
    b += path(f"M-10 {f2(floor_y)} Q{f2(layer.w / 2)} {f2(floor_y - 18)} {f2(layer.w + 10)} {f2(floor_y)} "
              f"L{f2(layer.w + 10)} {f2(layer.h + 10)} L-10 {f2(layer.h + 10)}Z",
              defs.vgrad("#F6D77B", "#E2B65C", "#F2CD6C"), olw())
    # the wall's soft shadow on the straw
    for i, alpha in enumerate((0.12, 0.08, 0.05)):
        b += f'<rect x="0" y="{f2(floor_y - 8)}" width="{f2(layer.w)}" height="{f2(22 + i * 16)}" fill="{OUTLINE}" ' \
             f'opacity="{alpha}"/>'
    for _ in range(260):
        x, y = rnd.uniform(0, layer.w), rnd.uniform(floor_y + 12, layer.h - 10)
        a = rnd.uniform(-0.6, 0.6)
        ln = rnd.uniform(14, 26)
        b += line_path(f"M{f2(x)} {f2(y)} l{f2(ln * math.cos(a))} {f2(ln * math.sin(a))}",
                       rnd.choice(("#C9962F", "#FFF1B8", "#DDAA45")), 2.4, 'opacity="0.8"')
    # the stall's low front rail
    rail_y = layer.y(-17.6)
    b += rrect(-4, rail_y, layer.w + 8, 26, 6, defs.soft(WOOD), olw())
    for x in range(35, int(layer.w), 140):
        b += rrect(x - 14, rail_y - 30, 28, layer.h - rail_y + 40, 8, defs.soft(WOOD_DARK), olw())
    return layer, svg(layer.w, layer.h, b, defs.text())


# ---------------------------------------------------------------- placements


def sprite_entry(file, w, h, pivot, spots=None, tile=None):
    entry = {"file": file, "size": [w, h], "pivot": list(pivot)}
    if spots:
        entry["spots"] = [list(s) for s in spots]
    if tile:
        entry.update(tile)
    return entry


def main():
    layers = {"sky": ranch_sky(), "hills": ranch_hills(), "field": ranch_field(), "flowers": ranch_flowers()}
    for layer, text in layers.values():
        write(f"{ROOT}/{layer.name}", text)
    for name, text in ranch_sprites():
        write(f"{ROOT}/{name}", text)
    plots_layer, plots_text = plot_field()
    write(f"{ROOT}/{plots_layer.name}", plots_text)
    barn_layer, barn_text = barn_interior()
    write(f"{ROOT}/{barn_layer.name}", barn_text)
    placements = {
        "pixelsPerUnit": UNIT,
        "ranch": {
            "layers": [layers[k][0].placement() for k in ("sky", "hills", "field", "flowers")],
            "fence": sprite_entry("Ranch/fence.svg", FENCE_W, FENCE_H, (0, 100),
                                  tile={"from": [RANCH_LEFT, FENCE_GROUND], "to": RANCH_RIGHT,
                                        "step": FENCE_W / UNIT}),
            "trees": sprite_entry("Ranch/tree.svg", TREE_W, TREE_H, TREE_PIVOT, TREE_SPOTS),
            "bushes": sprite_entry("Ranch/bush.svg", BUSH_W, BUSH_H, BUSH_PIVOT, BUSH_SPOTS),
        },
        "plots": {"layer": plots_layer.placement(),
                  "centres": [[x, y] for x, y in plot_centres()],
                  "camera": [6.0, 9.0]},
        "barn": {"layer": barn_layer.placement(), "floorTop": BARN_FLOOR_TOP, "camera": list(BARN_CENTRE)},
    }
    write(f"{ROOT}/world.json", json.dumps(placements, indent=1) + "\n")


if __name__ == "__main__":
    main()
