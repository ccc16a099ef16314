"""Shapes shared by the farm's world, building and decoration scripts: ground, plants, clouds, wood and trims.

Everything here is drawn at game size (70 pixels a world unit), so the outline is 3.5 pixels wide.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from artlib import (BUTTER, CORAL, CREAM, LEAF, OUTLINE, SKY, SUN, TAN, WHITE, bumpy, circle, ellipse, f2,  # noqa
                    light, line_path, mix, path, pts, rgrad, shade, sparkle, svg, vgrad, write)

UNIT = 70  # pixels a world unit
LINE = 3.5  # the house outline at game size
GRASS = LEAF
GRASS_LIGHT = "#8ED86B"
GRASS_DEEP = "#4FA83E"
WOOD = TAN
WOOD_DARK = "#A86E4A"
BARK = "#8A5A3C"
STONE = "#D9CBB8"
SOIL = "#B98258"
SNOW = "#FDFDFF"
SNOW_SHADE = "#CFE6F7"
PINK = "#F7A6B8"
LILAC = "#B99BE6"
BLUSH = "#F59B95"


def olw(width=LINE):
    return f'stroke="{OUTLINE}" stroke-width="{f2(width)}" stroke-linejoin="round" stroke-linecap="round"'


class Defs:
    """Collects the gradients of one file, each under a unique id."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.items = []
        self.known = {}

    def vgrad(self, top, bottom, mid=None):
        key = ("v", top, bottom, mid)
        if key not in self.known:
            gid = f"{self.prefix}{len(self.items)}"
            self.items.append(vgrad(gid, top, bottom, mid))
            self.known[key] = gid
        return f"url(#{self.known[key]})"

    def rgrad(self, inner, outer):
        key = ("r", inner, outer)
        if key not in self.known:
            gid = f"{self.prefix}{len(self.items)}"
            self.items.append(rgrad(gid, inner, outer))
            self.known[key] = gid
        return f"url(#{self.known[key]})"

    def soft(self, fill, top=0.3, bottom=0.14):
        """The house shade: lighter on the upper side, a darker tone of the fill on the lower side."""
        return self.vgrad(light(fill, top), shade(fill, bottom))

    def text(self):
        return "".join(self.items)


def rrect(x, y, w, h, r, fill, extra=""):
    return (f'<rect x="{f2(x)}" y="{f2(y)}" width="{f2(w)}" height="{f2(h)}" rx="{f2(r)}" ry="{f2(r)}" '
            f'fill="{fill}" {extra}/>')


def poly(points, fill, extra=""):
    return f'<polygon points="{pts(points)}" fill="{fill}" {extra}/>'


def group(body, dx=0.0, dy=0.0, s=1.0, extra=""):
    t = f"translate({f2(dx)} {f2(dy)})"
    if s != 1.0:
        t += f" scale({s:.3f})"
    return f'<g transform="{t}" {extra}>{body}</g>'


def flip(body, cx):
    return f'<g transform="translate({f2(2 * cx)} 0) scale(-1 1)">{body}</g>'


def highlight(d, width=3.0, opacity=0.75):
    return line_path(d, WHITE, width, f'opacity="{opacity}"')


# ---------------------------------------------------------------- ground cover


def tuft(x, y, s=1.0, colour=GRASS_DEEP):
    """Three soft blades, the grass mark of the house style."""
    d = (f"M{f2(x - 7 * s)} {f2(y)} Q{f2(x - 8 * s)} {f2(y - 8 * s)} {f2(x - 11 * s)} {f2(y - 13 * s)} "
         f"M{f2(x)} {f2(y)} Q{f2(x)} {f2(y - 11 * s)} {f2(x + 1 * s)} {f2(y - 17 * s)} "
         f"M{f2(x + 7 * s)} {f2(y)} Q{f2(x + 8 * s)} {f2(y - 8 * s)} {f2(x + 12 * s)} {f2(y - 12 * s)}")
    return line_path(d, colour, 2.6 * s)


def flower(x, y, colour=WHITE, s=1.0, centre=SUN, stem=True):
    """A five-petal meadow flower on a short stem."""
    b = ""
    if stem:
        b += line_path(f"M{f2(x)} {f2(y + 5 * s)} Q{f2(x - 1 * s)} {f2(y + 11 * s)} {f2(x + 1 * s)} {f2(y + 16 * s)}",
                       GRASS_DEEP, 2.2 * s)
    for i in range(5):
        a = math.radians(-90 + i * 72)
        b += circle(x + 4.6 * s * math.cos(a), y + 4.6 * s * math.sin(a), 3.6 * s, colour, olw(1.6 * s))
    b += circle(x, y, 2.8 * s, centre, olw(1.4 * s))
    return b


def tulip(x, y, colour, s=1.0):
    b = line_path(f"M{f2(x)} {f2(y)} L{f2(x)} {f2(y + 22 * s)}", GRASS_DEEP, 3 * s)
    b += path(f"M{f2(x)} {f2(y + 20 * s)} Q{f2(x - 10 * s)} {f2(y + 10 * s)} {f2(x - 9 * s)} {f2(y + 4 * s)} "
              f"Q{f2(x - 3 * s)} {f2(y + 12 * s)} {f2(x)} {f2(y + 20 * s)}Z", LEAF, olw(1.8 * s))
    b += path(f"M{f2(x - 8 * s)} {f2(y - 10 * s)} L{f2(x - 4 * s)} {f2(y - 5 * s)} L{f2(x)} {f2(y - 11 * s)} "
              f"L{f2(x + 4 * s)} {f2(y - 5 * s)} L{f2(x + 8 * s)} {f2(y - 10 * s)} Q{f2(x + 9 * s)} {f2(y + 2 * s)} "
              f"{f2(x)} {f2(y + 2 * s)} Q{f2(x - 9 * s)} {f2(y + 2 * s)} {f2(x - 8 * s)} {f2(y - 10 * s)}Z",
              colour, olw(2 * s))
    b += highlight(f"M{f2(x - 5 * s)} {f2(y - 4 * s)} Q{f2(x - 5 * s)} {f2(y - 1 * s)} {f2(x - 2 * s)} {f2(y)}",
                   1.8 * s, 0.6)
    return b


def lavender(x, y, s=1.0):
    b = line_path(f"M{f2(x)} {f2(y + 24 * s)} Q{f2(x - 2 * s)} {f2(y + 8 * s)} {f2(x)} {f2(y - 14 * s)}",
                  GRASS_DEEP, 2.6 * s)
    for i in range(6):
        yy = y - 14 * s + i * 5.2 * s
        for side in (-1, 1):
            b += ellipse(x + side * 3.2 * s, yy, 3.2 * s, 4 * s, mix(LILAC, "#8B6CC9", i / 8), olw(1.4 * s))
    return b


def pebble(x, y, w, fill=STONE):
    return ellipse(x, y, w, w * 0.6, fill, olw(2.4)) + ellipse(x - w * 0.3, y - w * 0.2, w * 0.3, w * 0.15, WHITE,
                                                                'opacity="0.6"')


def cloud(x, y, w, defs, opacity=1.0):
    """A puffy cloud, bottom flat, outlined softly."""
    h = w * 0.42
    d = (f"M{f2(x - w * 0.5)} {f2(y)} Q{f2(x - w * 0.56)} {f2(y - h * 0.55)} {f2(x - w * 0.32)} {f2(y - h * 0.55)} "
         f"Q{f2(x - w * 0.26)} {f2(y - h * 1.15)} {f2(x - w * 0.02)} {f2(y - h * 0.98)} "
         f"Q{f2(x + w * 0.14)} {f2(y - h * 1.35)} {f2(x + w * 0.32)} {f2(y - h * 0.7)} "
         f"Q{f2(x + w * 0.56)} {f2(y - h * 0.62)} {f2(x + w * 0.5)} {f2(y)} Z")
    fill = defs.vgrad(WHITE, "#E4F3FC")
    return (f'<g opacity="{opacity}">' + path(d, fill, f'stroke="#9CCDEB" stroke-width="3" stroke-linejoin="round"')
            + highlight(f"M{f2(x - w * 0.3)} {f2(y - h * 0.6)} Q{f2(x - w * 0.2)} {f2(y - h * 0.9)} "
                        f"{f2(x - w * 0.05)} {f2(y - h * 0.85)}", 3, 0.9) + "</g>")


# ---------------------------------------------------------------- trees and bushes

TREE_W, TREE_H = 280, 350  # 4 x 5 units
TREE_PIVOT = (140, 336)  # the foot of the trunk


def trunk(cx, base, h, w, defs, colour=BARK):
    d = (f"M{f2(cx - w * 0.5)} {f2(base)} Q{f2(cx - w * 0.34)} {f2(base - h * 0.5)} {f2(cx - w * 0.32)} {f2(base - h)} "
         f"L{f2(cx + w * 0.32)} {f2(base - h)} Q{f2(cx + w * 0.34)} {f2(base - h * 0.5)} {f2(cx + w * 0.5)} {f2(base)} "
         f"Q{f2(cx)} {f2(base + 5)} {f2(cx - w * 0.5)} {f2(base)}Z")
    b = path(d, defs.vgrad(light(colour, 0.12), shade(colour, 0.2)), olw())
    b += line_path(f"M{f2(cx - w * 0.1)} {f2(base - h * 0.25)} L{f2(cx - w * 0.1)} {f2(base - h * 0.45)}",
                   shade(colour, 0.35), 2.5)
    return b


def canopy(cx, cy, rx, ry, colour, defs, n=9, k=0.16, phase=0.3):
    d = bumpy(cx, cy, rx, ry, n, k, phase)
    b = path(d, defs.vgrad(light(colour, 0.2), shade(colour, 0.2)), olw())
    # the soft lit side and a few leaf curls, as on the sheep's wool
    b += ellipse(cx - rx * 0.3, cy - ry * 0.35, rx * 0.38, ry * 0.24, light(colour, 0.45), 'opacity="0.55"')
    for i, (ax, ay) in enumerate(((0.35, 0.15), (-0.1, 0.45), (0.5, -0.35), (-0.55, 0.1))):
        x, y = cx + ax * rx, cy + ay * ry
        b += line_path(f"M{f2(x - 9)} {f2(y)} Q{f2(x)} {f2(y - 8)} {f2(x + 9)} {f2(y)}", shade(colour, 0.3), 2.6,
                       'opacity="0.7"')
    return b


def fruit(x, y, colour, r=9.0):
    return (circle(x, y, r, colour, olw(2.6)) + circle(x - r * 0.35, y - r * 0.35, r * 0.3, WHITE, 'opacity="0.8"')
            + line_path(f"M{f2(x)} {f2(y - r)} L{f2(x + 2)} {f2(y - r - 4)}", OUTLINE, 2))


FRUIT_SPOTS = ((-62, -30), (-20, -68), (34, -50), (66, -8), (-48, 22), (12, -2), (44, 36), (-8, 40))


def round_tree(defs, leaf=LEAF, fruit_colour=None, blossom=None, trunk_colour=BARK):
    cx, base = TREE_PIVOT
    b = ellipse(cx, base, 72, 12, OUTLINE, 'opacity="0.16"')
    b += trunk(cx, base, 150, 40, defs, trunk_colour)
    b += canopy(cx, 150, 118, 104, leaf, defs)
    if fruit_colour:
        for dx, dy in FRUIT_SPOTS[:7]:
            b += fruit(cx + dx, 150 + dy, fruit_colour)
    if blossom:
        for i, (dx, dy) in enumerate(FRUIT_SPOTS):
            b += flower(cx + dx, 150 + dy, blossom if i % 2 else WHITE, 1.5, light(CORAL, 0.2), stem=False)
    return b


def oak(defs):
    cx, base = TREE_PIVOT
    b = ellipse(cx, base, 80, 12, OUTLINE, 'opacity="0.16"')
    b += trunk(cx, base, 140, 50, defs)
    colour = "#5DB44A"
    for ox, oy, rx, ry in ((-62, 170, 70, 60), (62, 170, 70, 60), (0, 112, 100, 84)):
        b += canopy(cx + ox, oy, rx, ry, colour, defs, n=8)
    for dx, dy in ((-40, 160), (46, 150), (-4, 196)):
        b += ellipse(cx + dx, dy, 7, 9, "#B07B47", olw(2.4)) + path(
            f"M{f2(cx + dx - 8)} {f2(dy - 4)} Q{f2(cx + dx)} {f2(dy - 14)} {f2(cx + dx + 8)} {f2(dy - 4)}Z",
            "#7A5232", olw(2.2))
    return b


def maple(defs):
    cx, base = TREE_PIVOT
    b = ellipse(cx, base, 70, 12, OUTLINE, 'opacity="0.16"')
    b += trunk(cx, base, 150, 38, defs, "#7E5236")
    b += canopy(cx, 150, 112, 108, "#F08A3C", defs, n=11, k=0.2)
    for i, (dx, dy) in enumerate(FRUIT_SPOTS[:6]):
        b += leaf_star(cx + dx, 150 + dy, 11, "#E35A3A" if i % 2 else SUN)
    return b


def leaf_star(x, y, r, colour):
    p = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.5
        p.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    return poly(p, colour, olw(2))


def pine(defs, snow=False):
    cx, base = TREE_PIVOT
    b = ellipse(cx, base, 62, 12, OUTLINE, 'opacity="0.16"')
    b += trunk(cx, base, 60, 36, defs, "#7E5236")
    colour = "#3FA35A"
    tiers = ((282, 122, 95), (206, 100, 80), (136, 76, 70))
    for i, (bottom, half, tall) in enumerate(tiers):
        top = bottom - tall - 40
        d = (f"M{f2(cx)} {f2(top)} Q{f2(cx + 8)} {f2(top + 4)} {f2(cx + half * 0.55)} {f2(bottom - tall * 0.35)} "
             f"Q{f2(cx + half + 6)} {f2(bottom - 4)} {f2(cx + half * 0.8)} {f2(bottom + 6)} "
             f"Q{f2(cx)} {f2(bottom + 18)} {f2(cx - half * 0.8)} {f2(bottom + 6)} "
             f"Q{f2(cx - half - 6)} {f2(bottom - 4)} {f2(cx - half * 0.55)} {f2(bottom - tall * 0.35)} "
             f"Q{f2(cx - 8)} {f2(top + 4)} {f2(cx)} {f2(top)}Z")
        b += path(d, defs.vgrad(light(colour, 0.18), shade(colour, 0.22)), olw())
        b += highlight(f"M{f2(cx - half * 0.45)} {f2(bottom - tall * 0.3)} Q{f2(cx - half * 0.25)} "
                       f"{f2(top + tall * 0.45)} {f2(cx - 6)} {f2(top + 14)}", 3.5, 0.45)
        if snow:
            b += snow_cap_pine(cx, bottom, half, tall, top)
    if snow:
        b += leaf_star(cx, 32, 16, SUN)
    return b


def snow_cap_pine(cx, bottom, half, tall, top):
    y = bottom - tall * 0.1
    d = (f"M{f2(cx)} {f2(top)} Q{f2(cx + half * 0.45)} {f2(top + tall * 0.5)} {f2(cx + half * 0.82)} {f2(y)} "
         f"Q{f2(cx + half * 0.6)} {f2(y + 10)} {f2(cx + half * 0.45)} {f2(y - 4)} "
         f"Q{f2(cx + half * 0.25)} {f2(y + 14)} {f2(cx)} {f2(y + 2)} "
         f"Q{f2(cx - half * 0.3)} {f2(y + 14)} {f2(cx - half * 0.5)} {f2(y - 4)} "
         f"Q{f2(cx - half * 0.66)} {f2(y + 10)} {f2(cx - half * 0.82)} {f2(y)} "
         f"Q{f2(cx - half * 0.45)} {f2(top + tall * 0.5)} {f2(cx)} {f2(top)}Z")
    return path(d, SNOW, olw(2.8))


def candy_tree(defs):
    cx, base = TREE_PIVOT
    b = ellipse(cx, base, 60, 12, OUTLINE, 'opacity="0.16"')
    # a striped candy stick as the trunk
    b += rrect(cx - 16, 150, 32, base - 150, 14, WHITE, olw())
    for y in range(160, base - 10, 30):
        b += poly([(cx - 14, y + 10), (cx + 14, y - 6), (cx + 14, y + 8), (cx - 14, y + 24)], CORAL, 'opacity="0.9"')
    b += rrect(cx - 16, 150, 32, base - 150, 14, "none", olw())
    # a swirled lollipop crown
    b += circle(cx, 138, 112, defs.vgrad("#FFB3CF", "#E77FA8"), olw())
    spiral = f"M{cx} 138"
    for i in range(1, 40):
        a = i * 0.45
        r = i * 2.6
        spiral += f" L{f2(cx + r * math.cos(a))} {f2(138 + r * math.sin(a))}"
    b += line_path(spiral, WHITE, 9, 'opacity="0.85"')
    b += ellipse(cx - 44, 94, 30, 18, WHITE, 'opacity="0.5"')
    for (dx, dy, c) in ((-70, 60, SUN), (72, -20, SKY), (-30, -70, LEAF)):
        b += circle(cx + dx, 138 + dy, 11, c, olw(2.6))
    return b


def sakura_tree(defs):
    return round_tree(defs, leaf="#F9B8CB", blossom=WHITE, trunk_colour="#7E5236")


TREE_STYLES = {
    "TREE01": oak,
    "TREE02": lambda d: round_tree(d, fruit_colour=CORAL),
    "TREE03": maple,
    "TREE04": pine,
    "TREE05": sakura_tree,
    "TREE06": lambda d: round_tree(d, leaf="#4FB35A", fruit_colour="#FF9F2E"),
    "TREE07": candy_tree,
}


BUSH_W, BUSH_H = 160, 110
BUSH_PIVOT = (80, 100)


def bush(defs, colour="#5DBA4C", berries=None, snow=False):
    cx, base = BUSH_PIVOT
    b = ellipse(cx, base, 66, 9, OUTLINE, 'opacity="0.16"')
    d = (f"M{cx - 66} {base - 2} Q{cx - 78} {base - 38} {cx - 46} {base - 48} Q{cx - 40} {base - 84} {cx - 6} "
         f"{base - 78} Q{cx + 22} {base - 96} {cx + 42} {base - 64} Q{cx + 78} {base - 56} {cx + 66} {base - 2} "
         f"Q{cx} {base + 6} {cx - 66} {base - 2}Z")
    b += path(d, defs.vgrad(light(colour, 0.2), shade(colour, 0.22)), olw())
    b += ellipse(cx - 24, base - 58, 22, 11, light(colour, 0.45), 'opacity="0.55"')
    b += line_path(f"M{cx + 12} {base - 36} Q{cx + 22} {base - 44} {cx + 32} {base - 36}", shade(colour, 0.3), 2.6)
    b += line_path(f"M{cx - 40} {base - 24} Q{cx - 30} {base - 32} {cx - 20} {base - 24}", shade(colour, 0.3), 2.6)
    if berries:
        for dx, dy in ((-30, -40), (18, -60), (40, -28), (-4, -22)):
            b += flower(cx + dx, base + dy, berries, 1.1, SUN, stem=False)
    if snow:
        s = (f"M{cx - 62} {base - 36} Q{cx - 64} {base - 50} {cx - 44} {base - 50} Q{cx - 38} {base - 82} {cx - 6} "
             f"{base - 76} Q{cx + 22} {base - 94} {cx + 42} {base - 62} Q{cx + 70} {base - 58} {cx + 66} {base - 36} "
             f"Q{cx + 52} {base - 30} {cx + 42} {base - 40} Q{cx + 22} {base - 30} {cx + 4} {base - 44} "
             f"Q{cx - 20} {base - 32} {cx - 34} {base - 42} Q{cx - 50} {base - 28} {cx - 62} {base - 36}Z")
        b += path(s, SNOW, olw(2.8))
        b += fruit(cx + 30, base - 30, CORAL, 6) + fruit(cx + 42, base - 22, CORAL, 6)
        b += leaf_star(cx + 16, base - 28, 8, "#3FA35A")
    return b


# ---------------------------------------------------------------- fences (tileable segments)

FENCE_W, FENCE_H = 140, 110  # 2 x 1.57 units; the ground line is y = 100


def rail(y, h, fill, defs, w=FENCE_W):
    # a rail runs past both edges, so that segments laid side by side join without a seam
    return (f'<rect x="-4" y="{f2(y)}" width="{f2(w + 8)}" height="{f2(h)}" fill="{defs.soft(fill)}" {olw()}/>')


def picket(x, top, w, colour, defs, pointed=False, base=100):
    if pointed:
        d = (f"M{f2(x - w / 2)} {f2(base)} L{f2(x - w / 2)} {f2(top + w * 0.7)} L{f2(x)} {f2(top)} "
             f"L{f2(x + w / 2)} {f2(top + w * 0.7)} L{f2(x + w / 2)} {f2(base)}Z")
    else:
        d = (f"M{f2(x - w / 2)} {f2(base)} L{f2(x - w / 2)} {f2(top + w / 2)} Q{f2(x - w / 2)} {f2(top)} {f2(x)} "
             f"{f2(top)} Q{f2(x + w / 2)} {f2(top)} {f2(x + w / 2)} {f2(top + w / 2)} L{f2(x + w / 2)} {f2(base)}Z")
    b = path(d, defs.soft(colour, 0.35, 0.12), olw())
    b += highlight(f"M{f2(x - w / 2 + 5)} {f2(top + w * 0.8)} L{f2(x - w / 2 + 5)} {f2(top + 34)}", 2.6, 0.7)
    return b


def fence_ranch(defs):
    """The farm's own fence: warm wooden pickets on two rails, as in the farm view."""
    b = ellipse(70, 101, 80, 5, OUTLINE, 'opacity="0.12"')
    b += rail(44, 13, WOOD, defs) + rail(74, 13, WOOD, defs)
    for x in (35, 105):
        b += picket(x, 22, 24, CREAM, defs)
    return b


def fence_rustic(defs):
    """FENCE01: split logs crossed between stout posts."""
    b = ellipse(70, 101, 80, 5, OUTLINE, 'opacity="0.12"')
    log = "#B5784D"
    for y in (40, 68):
        b += f'<rect x="-4" y="{y}" width="148" height="16" rx="8" ry="8" fill="{defs.soft(log)}" {olw()}/>'
        for x in (30, 90):
            b += line_path(f"M{x} {y + 8} l14 0", shade(log, 0.35), 2.4)
    for x in (0, 140):
        b += rrect(x - 13, 26, 26, 76, 10, defs.soft(BARK), olw())
        b += ellipse(x, 30, 10, 5, light(BARK, 0.35), olw(2.4))
    return b


def fence_picket(defs):
    """FENCE02: a neat white picket fence with pointed tops."""
    b = ellipse(70, 101, 80, 5, OUTLINE, 'opacity="0.12"')
    b += rail(46, 11, "#F4F1EA", defs) + rail(76, 11, "#F4F1EA", defs)
    for x in (17.5, 52.5, 87.5, 122.5):
        b += picket(x, 14, 22, WHITE, defs, pointed=True)
    return b


# ---------------------------------------------------------------- small props


def hay_bale(x, y, w, defs):
    h = w * 0.62
    b = ellipse(x, y, w * 0.6, h * 0.12, OUTLINE, 'opacity="0.15"')
    b += rrect(x - w / 2, y - h, w, h, h * 0.28, defs.soft("#F3C95A"), olw())
    for i in range(1, 4):
        yy = y - h + h * i / 4
        b += line_path(f"M{f2(x - w / 2 + 8)} {f2(yy)} Q{f2(x)} {f2(yy + 4)} {f2(x + w / 2 - 8)} {f2(yy)}",
                       "#C9962F", 2.4, 'opacity="0.8"')
    for dx in (-w * 0.22, w * 0.22):
        b += rrect(x + dx - 4, y - h, 8, h, 2, CORAL, olw(2))
    b += highlight(f"M{f2(x - w / 2 + 10)} {f2(y - h + 10)} L{f2(x - w * 0.1)} {f2(y - h + 10)}", 3, 0.7)
    return b


def lantern(x, y, s=1.0, colour=CORAL, tassel=SUN):
    """A round paper lantern hanging from (x, y)."""
    r = 20 * s
    cy = y + 8 * s + r
    b = line_path(f"M{f2(x)} {f2(y)} L{f2(x)} {f2(y + 8 * s)}", OUTLINE, 2.4 * s)
    b += rrect(x - 8 * s, y + 5 * s, 16 * s, 6 * s, 2 * s, SUN, olw(2 * s))
    b += ellipse(x, cy, r * 1.15, r, colour, olw(2.8 * s))
    for k in (-0.55, 0, 0.55):
        b += line_path(f"M{f2(x + k * r)} {f2(cy - r + 3 * s)} Q{f2(x + k * r * 1.6)} {f2(cy)} {f2(x + k * r)} "
                       f"{f2(cy + r - 3 * s)}", shade(colour, 0.3), 2 * s)
    b += ellipse(x - r * 0.45, cy - r * 0.4, r * 0.3, r * 0.2, WHITE, 'opacity="0.6"')
    b += rrect(x - 8 * s, cy + r - 3 * s, 16 * s, 6 * s, 2 * s, SUN, olw(2 * s))
    b += line_path(f"M{f2(x)} {f2(cy + r + 3 * s)} L{f2(x)} {f2(cy + r + 16 * s)}", tassel, 3.2 * s)
    return b


def garland(x0, x1, y, sag, colours, flags=True):
    """A string sagging between two points, hung with little pennants."""
    mx = (x0 + x1) / 2
    b = line_path(f"M{f2(x0)} {f2(y)} Q{f2(mx)} {f2(y + sag * 2)} {f2(x1)} {f2(y)}", OUTLINE, 2.4)
    if flags:
        n = max(3, int((x1 - x0) / 34))
        for i in range(1, n):
            t = i / n
            px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
            py = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
            c = colours[i % len(colours)]
            b += poly([(px - 10, py), (px + 10, py), (px, py + 22)], c, olw(2.2))
    return b
