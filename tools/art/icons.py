#!/usr/bin/env python3
"""Writes the app icon and the interface icons: the HUD and bottom-bar pictures and the trophies.

The interface icons share one frame (96 x 96, drawn centred within 8 units of the edge), one outline and one
light: a darker lower side and a white glint on the upper left.

Run from the worktree root: python3 tools/art/icons.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from artlib import (CORAL, CREAM, EYE, LEAF, OUTLINE, SKY, SUN, WHITE, bumpy, circle,  # noqa
                    ellipse, f2, light, line_path, mix, path, shade, sparkle, svg, vgrad, write)
from items import face  # noqa: E402
from themelib import arc, disc, rrect, soft_star, stroke  # noqa: E402

ROOT = "resources/Art/Icons"
S = 96
LINE = 4.0
SKIN = "#FFE6D2"
EAR = "#F4CDB4"
INK = OUTLINE


def icon(name, body, defs=""):
    write(f"{ROOT}/{name}.svg", svg(S, S, body, defs))


def lit(d, fill, width=LINE, lip=None):
    """A shape filled with its colour, its lower side a shade darker, outlined once."""
    gid = "g" + fill.lstrip("#")
    defs = (f'<linearGradient id="{gid}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="'
            f'{light(fill, 0.18)}"/><stop offset="60%" stop-color="{fill}"/><stop offset="100%" '
            f'stop-color="{shade(fill, 0.18)}"/></linearGradient>')
    return path(d, f"url(#{gid})", stroke(width)), defs


class Drawing:
    """Collects an icon's markup and the gradients it needs, each gradient once."""

    def __init__(self):
        self.body = ""
        self.defs = {}

    def add(self, markup):
        self.body += markup
        return self

    def fill(self, d, colour, width=LINE):
        markup, defs = lit(d, colour, width)
        self.defs[colour] = defs
        self.body += markup
        return self

    def write(self, name, size=S):
        write(f"{ROOT}/{name}.svg", svg(size, size, self.body, "".join(self.defs.values())))


# ---------------------------------------------------------------- the app icon

def app():
    s = 256
    defs = vgrad("appSky", "#7CCBF5", "#CDEFFF")
    defs += vgrad("appHill", "#8BD66E", "#5FB548")
    frame = rrect(6, 6, s - 12, s - 12, 56)
    b = path(frame, "url(#appSky)")
    b += path(f"M6 196 Q70 160 128 178 Q190 196 250 168 L250 194 Q250 250 194 250 L62 250 Q6 250 6 194Z",
              "url(#appHill)")
    b += ellipse(62, 58, 30, 12, WHITE, 'opacity="0.9"') + ellipse(84, 50, 18, 12, WHITE, 'opacity="0.9"')
    for sx in (-1, 1):  # ears
        b += ellipse(128 + sx * 86, 132, 26, 15, EAR, stroke(7) + f' transform="rotate({sx * 24} {128 + sx * 86} 132)"')
        b += ellipse(128 + sx * 88, 133, 14, 7, "#F2A99E", f'transform="rotate({sx * 24} {128 + sx * 88} 133)"')
    b += path(bumpy(128, 118, 78, 72, 12, 0.18, 0.2), WHITE, stroke(7))
    b += path(bumpy(128, 124, 62, 56, 10, 0.16, 0.3), "none", 'stroke="#EDE4D3" stroke-width="5" opacity="0.8"')
    b += ellipse(128, 150, 56, 48, shade(SKIN, 0.08), stroke(7))
    b += ellipse(128, 146, 52, 42, SKIN)
    b += ellipse(128, 150, 56, 48, "none", stroke(7))
    b += path(bumpy(128, 96, 44, 22, 8, 0.4), WHITE, stroke(6))
    b += f'<g transform="translate(128 146) scale(2.3)">{face(0, 0)}</g>'
    b += sparkle(212, 44, 12, "#FFF3C4")
    b += path(frame, "none", stroke(8))
    write(f"{ROOT}/app.svg", svg(s, s, b, defs))


# ---------------------------------------------------------------- HUD and bottom-bar icons

GREY = "#B9C6D2"  # metal: gears, hammer heads, the camera's lens ring
WOOD = "#C98B62"
PAPER = "#FFFDF6"
GREEN_DARK = "#3F9A3A"


def hud(name, build):
    d = Drawing()
    build(d)
    d.write(name)


def gloss(x, y, w):
    return line_path(f"M{f2(x)} {f2(y + w * 0.45)} Q{f2(x + w * 0.25)} {f2(y)} {f2(x + w)} {f2(y)}", WHITE, 3.5,
                     'opacity="0.85"')


def shop(d):
    d.fill(rrect(18, 42, 60, 42, 6), CREAM)
    d.fill(rrect(38, 56, 20, 28, 4), WOOD)
    d.add(path(rrect(22, 50, 12, 12, 3), "#A9DDF7", stroke(3)) + path(rrect(62, 50, 12, 12, 3), "#A9DDF7", stroke(3)))
    awning = "M12 40 L20 16 L76 16 L84 40"
    scallops = "".join(f" Q{f2(84 - 9 - i * 18)} {52} {f2(84 - 18 - i * 18)} 40" for i in range(4))
    d.fill(awning + scallops + "Z", CORAL)
    for x in (35, 58):
        d.add(path(f"M{x - 6} 16 L{x + 6} 16 L{x + 8} 40 Q{x} 52 {x - 8} 40Z", WHITE, 'opacity="0.9"'))
    d.add(path(awning + scallops + "Z", "none", stroke(LINE)))
    d.add(line_path("M26 22 L70 22", light(CORAL, 0.6), 3, 'opacity="0.7"'))


def feed(d):
    d.add(ellipse(48, 80, 32, 7, shade(LEAF, 0.3), 'opacity="0.35"'))
    blades = [(-22, 44, -12), (-10, 20, -6), (2, 12, 2), (14, 22, 8), (24, 44, 14)]
    for i, (dx, top, lean) in enumerate(blades):
        x = 48 + dx * 0.9
        bd = (f"M{f2(x - 8)} 80 Q{f2(x - 6)} {f2(top + 20)} {f2(x + lean)} {top} "
              f"Q{f2(x + 4)} {f2(top + 26)} {f2(x + 8)} 80Z")
        d.fill(bd, LEAF if i % 2 == 0 else "#8BD66E")
    d.add(line_path("M18 80 L78 80", OUTLINE, LINE))


def build(d):
    d.fill(rrect(22, 44, 52, 38, 4), CREAM)
    d.fill("M12 48 L48 16 L84 48Z", CORAL)
    d.add(line_path("M28 38 L48 22", light(CORAL, 0.6), 3.5, 'opacity="0.8"'))
    d.fill(rrect(62, 18, 10, 18, 2), "#B5524A")
    d.fill("M40 82 L40 64 Q48 56 56 64 L56 82Z", WOOD)
    d.add(path(rrect(27, 54, 10, 10, 2), "#A9DDF7", stroke(3)) + path(rrect(61, 54, 10, 10, 2), "#A9DDF7", stroke(3)))


def mission(d):
    d.fill(rrect(20, 16, 56, 70, 8), PAPER)
    d.fill(rrect(34, 10, 28, 14, 5), WOOD)
    for i, y in enumerate((38, 52, 66)):
        d.add(circle(32, y, 4, LEAF if i < 2 else "#E6DCCB", stroke(2.5)))
        d.add(line_path(f"M42 {y} L66 {y}", mix(OUTLINE, PAPER, 0.45), 4))


def mail(d):
    d.fill(rrect(12, 24, 72, 52, 9), PAPER)
    d.add(line_path("M16 30 L48 54 L80 30", OUTLINE, LINE))
    d.add(line_path("M16 72 L38 52 M80 72 L58 52", mix(OUTLINE, PAPER, 0.4), 3))
    d.add(path("M48 62 C40 56 38 50 42 47 C45 45 48 47 48 50 C48 47 51 45 54 47 C58 50 56 56 48 62Z", CORAL,
               stroke(2.5)))


def settings(d):
    teeth = 8
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90 + 360 / teeth / 8)
        r = 36 if (i % 4) in (0, 1) else 27
        pts.append((48 + r * math.cos(a), 48 + r * math.sin(a)))
    g = "M" + " L".join(f"{f2(x)} {f2(y)}" for x, y in pts) + "Z"
    d.fill(g, SKY)
    d.add(circle(48, 48, 13, CREAM, stroke(LINE)))
    d.add(gloss(26, 24, 14))


def gallery(d):
    d.fill(rrect(10, 16, 76, 64, 10), WOOD)
    d.add(path(rrect(18, 24, 60, 48, 5), "#A9DDF7", stroke(3)))
    d.add(path("M19 62 Q36 48 52 58 Q64 50 77 56 L77 67 Q77 71 73 71 L23 71 Q19 71 19 67Z", LEAF, stroke(3)))
    d.add(circle(64, 36, 7, SUN, stroke(3)))
    d.add(path(bumpy(34, 52, 9, 7, 7, 0.3), WHITE, stroke(2.5)))


def trophy(d):
    cup_icon(d, SUN, motif="star")


def leaderboard(d):
    d.fill(rrect(34, 36, 28, 48, 4), SUN)
    d.fill(rrect(10, 52, 26, 32, 4), "#C9D3DC")
    d.fill(rrect(60, 60, 26, 24, 4), "#E0A070")
    d.add(path(soft_star(48, 22, 13, 6), SUN, stroke(3)))
    d.add(gloss(38, 42, 10))


def profile(d):
    d.fill("M14 86 Q14 60 48 58 Q82 60 82 86Z", SKY)
    d.fill("M48 58 L40 58 Q48 70 56 58Z", WHITE)
    d.add(circle(48, 38, 22, SKIN, stroke(LINE)))
    d.add(path("M26 36 Q26 14 48 14 Q72 14 70 36 Q60 26 48 30 Q36 24 26 36Z", "#8A5A3C", stroke(LINE)))
    d.add(f'<g transform="translate(48 42) scale(0.8)">{face(0, 0)}</g>')


def checkin(d):
    d.fill(rrect(14, 18, 68, 64, 10), PAPER)
    d.add(path("M14 40 L14 28 Q14 18 24 18 L72 18 Q82 18 82 28 L82 40Z", CORAL, stroke(LINE)))
    for x in (32, 64):
        d.add(f'<rect x="{x - 4}" y="10" width="8" height="18" rx="4" fill="{GREY}" {stroke(3)}/>')
    for i in range(3):
        for j in range(2):
            d.add(circle(30 + i * 18, 52 + j * 16, 4, "#E6DCCB"))
    d.add(line_path("M50 66 L58 74 L74 52", OUTLINE, 11) + line_path("M50 66 L58 74 L74 52", LEAF, 5.5))


def arrow_arc(cx, cy, r, a0, a1, colour):
    """A thick curved arrow from a0 to a1 (degrees) with a head at its end."""
    b = line_path(arc(cx, cy, r, a0, a1), OUTLINE, 16) + line_path(arc(cx, cy, r, a0, a1), colour, 8)
    a = math.radians(a1)
    tip = (cx + r * math.cos(a), cy + r * math.sin(a))
    tangent = (-math.sin(a), math.cos(a))
    normal = (math.cos(a), math.sin(a))
    p1 = (tip[0] + tangent[0] * 12, tip[1] + tangent[1] * 12)
    p2 = (tip[0] + normal[0] * 11 - tangent[0] * 2, tip[1] + normal[1] * 11 - tangent[1] * 2)
    p3 = (tip[0] - normal[0] * 11 - tangent[0] * 2, tip[1] - normal[1] * 11 - tangent[1] * 2)
    b += path(f"M{f2(p1[0])} {f2(p1[1])} L{f2(p2[0])} {f2(p2[1])} L{f2(p3[0])} {f2(p3[1])}Z", colour, stroke(LINE))
    return b


def exchange(d):
    d.add(arrow_arc(48, 48, 26, 200, 330, LEAF))
    d.add(arrow_arc(48, 48, 26, 20, 150, SKY))


def ranch(d):
    d.add(ellipse(50, 84, 30, 5, shade(LEAF, 0.3), 'opacity="0.35"'))
    for x in (34, 60):
        d.add(f'<rect x="{x - 4}" y="62" width="9" height="22" rx="4" fill="#6E4B3B" {stroke(3)}/>')
    d.add(path(bumpy(54, 52, 30, 22, 10, 0.22, 0.3), WHITE, stroke(LINE)))
    d.add(ellipse(18, 46, 8, 5, EAR, stroke(3) + ' transform="rotate(-25 18 46)"'))
    d.add(ellipse(28, 50, 15, 14, SKIN, stroke(LINE)))
    d.add(path(bumpy(30, 38, 10, 6, 6, 0.35), WHITE, stroke(3)))
    d.add(f'<g transform="translate(28 50) scale(0.5)">{face(0, 0)}</g>')


def barn(d):
    d.fill("M14 84 L14 44 L30 20 L66 20 L82 44 L82 84Z", CORAL)
    d.add(line_path("M22 42 L34 26 L62 26 L74 42", light(CORAL, 0.5), 3, 'opacity="0.7"'))
    d.fill(rrect(32, 52, 32, 32, 3), CREAM)
    d.add(line_path("M34 54 L62 82 M62 54 L34 82", OUTLINE, LINE))
    d.add(path(rrect(40, 30, 16, 14, 3), CREAM, stroke(3)))
    d.add(path("M10 46 L30 16 L66 16 L86 46", "none", stroke(LINE) + f' stroke="{OUTLINE}"'))


def plots(d):
    soil = "#B07A4A"
    d.fill("M8 60 L26 36 L70 36 L88 60 L72 84 L24 84Z", soil)
    for i in range(2):
        y = 50 + i * 18
        d.add(line_path(f"M{f2(20 - i * 3)} {y} L{f2(76 + i * 3)} {y}", shade(soil, 0.3), 4))
    for x, y in ((32, 46), (64, 46), (26, 64), (48, 64), (70, 64)):
        d.add(line_path(f"M{x} {y} L{x} {y - 8}", GREEN_DARK, 3))
        d.add(path(f"M{x} {y - 6} Q{x - 12} {y - 8} {x - 12} {y - 20} Q{x - 1} {y - 19} {x} {y - 6}Z", LEAF,
                   stroke(2.5)))
        d.add(path(f"M{x} {y - 8} Q{x + 12} {y - 10} {x + 12} {y - 22} Q{x + 1} {y - 21} {x} {y - 8}Z", "#8BD66E",
                   stroke(2.5)))


def camera(d):
    d.fill(rrect(30, 20, 22, 14, 4), GREY)
    d.fill(rrect(10, 28, 76, 52, 12), SKY)
    d.add(circle(48, 54, 19, CREAM, stroke(LINE)))
    d.add(circle(48, 54, 11, "#4A7FA8", stroke(3)))
    d.add(circle(44, 50, 3.5, WHITE))
    d.add(circle(74, 38, 4, SUN, stroke(2.5)))


def share(d):
    nodes = ((70, 24), (26, 48), (70, 72))
    d.add(line_path("M70 24 L26 48 L70 72", OUTLINE, 12) + line_path("M70 24 L26 48 L70 72", CREAM, 5))
    for (x, y), colour in zip(nodes, (LEAF, SKY, CORAL)):
        d.add(disc(x, y, 13, colour, LINE, lip=3))


def bubble_d():
    return "M48 14 C72 14 86 28 86 44 C86 60 72 72 50 72 L32 84 L34 70 C18 66 10 56 10 44 C10 28 24 14 48 14Z"


def help_icon(d):
    d.fill(bubble_d(), PAPER)
    q = "M38 36 Q38 26 48 26 Q58 26 58 35 Q58 41 50 45 L48 50"
    d.add(line_path(q, OUTLINE, 12) + line_path(q, SKY, 6))
    d.add(circle(48, 60, 5.5, SKY, stroke(3)))


def chat(d):
    d.fill(bubble_d(), PAPER)
    for x in (32, 48, 64):
        d.add(circle(x, 44, 5.5, SKY, stroke(3)))


def logout(d):
    d.fill(rrect(14, 14, 42, 70, 6), WOOD)
    d.add(path(rrect(20, 20, 30, 58, 3), shade(WOOD, 0.15)))
    d.add(circle(42, 50, 3.5, SUN, stroke(2)))
    a = "M52 50 L82 50 M70 38 L82 50 L70 62"
    d.add(line_path(a, OUTLINE, 14) + line_path(a, CORAL, 7))


def back(d):
    a = "M78 48 L22 48 M44 24 L20 48 L44 72"
    d.add(line_path(a, OUTLINE, 22) + line_path(a, CREAM, 12))
    d.add(line_path("M40 34 L30 44", WHITE, 3.5, 'opacity="0.9"'))


def plus(d):
    a = "M48 20 L48 76 M20 48 L76 48"
    d.add(line_path(a, OUTLINE, 24) + line_path(a, LEAF, 14))
    d.add(line_path("M44 26 L44 34", light(LEAF, 0.6), 3.5))


def minus(d):
    a = "M20 48 L76 48"
    d.add(line_path(a, OUTLINE, 24) + line_path(a, CORAL, 14))
    d.add(line_path("M26 45 L40 45", light(CORAL, 0.6), 3.5))


def lock(d):
    sh = "M30 44 L30 32 Q30 14 48 14 Q66 14 66 32 L66 44"
    d.add(line_path(sh, OUTLINE, 14) + line_path(sh, GREY, 6))
    d.fill(rrect(18, 40, 60, 44, 10), SUN)
    d.add(path("M48 54 A6 6 0 0 1 52 64 L54 74 L42 74 L44 64 A6 6 0 0 1 48 54Z", shade(SUN, 0.6)))
    d.add(gloss(24, 46, 12))


def hammer(d):
    d.add('<g transform="rotate(-40 48 48)">')
    d.fill(rrect(42, 30, 12, 60, 5), WOOD)
    d.fill(rrect(20, 12, 56, 24, 6), GREY)
    d.add(line_path("M26 18 L42 18", WHITE, 3.5, 'opacity="0.8"'))
    d.add("</g>")


def clock(d):
    d.add(disc(48, 50, 34, CREAM, LINE, lip=5))
    d.add(f'<circle cx="48" cy="50" r="27" fill="none" stroke="{SKY}" stroke-width="5"/>')
    for i in range(4):
        a = math.radians(i * 90)
        d.add(circle(48 + 20 * math.cos(a), 50 + 20 * math.sin(a), 2.5, OUTLINE))
    d.add(line_path("M48 50 L48 34 M48 50 L60 56", OUTLINE, 5))
    d.add(circle(48, 50, 4, CORAL, stroke(2)))


def tick(d):
    a = "M20 50 L40 70 L78 28"
    d.add(line_path(a, OUTLINE, 24) + line_path(a, LEAF, 14))
    d.add(line_path("M66 36 L72 30", light(LEAF, 0.6), 3.5))


def cross(d):
    a = "M24 24 L72 72 M72 24 L24 72"
    d.add(line_path(a, OUTLINE, 24) + line_path(a, CORAL, 14))


def sound(d):
    d.fill("M14 38 L30 38 L50 20 L50 76 L30 58 L14 58 Q10 58 10 54 L10 42 Q10 38 14 38Z", SKY)
    for r in (14, 26):
        d.add(line_path(arc(52, 48, r, -45, 45), OUTLINE, 11) + line_path(arc(52, 48, r, -45, 45), CREAM, 4.5))


def music(d):
    d.add(line_path("M36 70 L36 22 L74 14 L74 60", OUTLINE, 10) + line_path("M36 70 L36 22 L74 14 L74 60", CORAL, 3.5))
    d.add(path("M36 22 L74 14 L74 28 L36 36Z", CORAL, stroke(LINE)))
    d.add(ellipse(27, 72, 12, 9, CORAL, stroke(LINE) + ' transform="rotate(-20 27 72)"'))
    d.add(ellipse(65, 62, 12, 9, CORAL, stroke(LINE) + ' transform="rotate(-20 65 62)"'))
    d.add(circle(23, 69, 2.5, WHITE) + circle(61, 59, 2.5, WHITE))


def language(d):
    d.add(disc(48, 48, 34, SKY, LINE, lip=4))
    land = "M26 30 Q34 24 42 30 Q44 40 36 44 Q30 52 22 46 Q18 38 26 30Z M54 50 Q64 46 70 54 Q70 66 60 72 Q52 66 54 50Z"
    d.add(path(land, LEAF, stroke(3)))
    d.add(f'<ellipse cx="48" cy="48" rx="14" ry="34" fill="none" stroke="{CREAM}" stroke-width="3" opacity="0.8"/>')
    d.add(line_path("M14 48 L82 48", CREAM, 3, 'opacity="0.8"'))
    d.add(f'<circle cx="48" cy="48" r="34" fill="none" {stroke(LINE)}/>')


def tag(d):
    t = "M14 44 L44 14 L80 14 Q84 14 84 18 L84 52 L54 82 Q48 86 44 82 L16 54 Q10 48 14 44Z"
    d.fill(t, CORAL)
    d.add(circle(68, 30, 6, CREAM, stroke(3)))
    d.add(line_path("M26 44 L46 24", light(CORAL, 0.6), 3.5, 'opacity="0.9"'))


HUD = {"shop": shop, "feed": feed, "build": build, "mission": mission, "mail": mail, "settings": settings,
       "gallery": gallery, "trophy": trophy, "leaderboard": leaderboard, "profile": profile, "checkin": checkin,
       "exchange": exchange, "ranch": ranch, "barn": barn, "plots": plots, "camera": camera, "share": share,
       "help": help_icon, "chat": chat, "logout": logout, "back": back, "plus": plus, "minus": minus, "lock": lock,
       "hammer": hammer, "clock": clock, "tick": tick, "cross": cross, "sound": sound, "music": music,
       "language": language, "tag": tag}


# ---------------------------------------------------------------- trophies

BRONZE, SILVER, GOLD = "#E0A070", "#CDD6DF", SUN
PLATINUM = "#BEE3F7"

def cup_icon(d, metal, motif="star"):
    d.fill(rrect(30, 76, 36, 12, 4), WOOD)
    d.fill("M40 62 L56 62 L58 76 L38 76Z", metal)
    for sx in (-1, 1):
        h = f"M{48 + sx * 24} 24 Q{48 + sx * 40} 24 {48 + sx * 38} 38 Q{48 + sx * 36} 50 {48 + sx * 20} 52"
        d.add(line_path(h, OUTLINE, 12) + line_path(h, metal, 4.5))
    d.fill("M22 14 L74 14 L74 30 Q74 62 48 64 Q22 62 22 30Z", metal)
    d.add(line_path("M30 22 Q30 42 38 52", light(metal, 0.7), 4, 'opacity="0.9"'))
    motif_at(d, motif, 48, 36, 1.0, metal)
    if metal in (GOLD, PLATINUM):
        d.add(sparkle(80, 12, 8, WHITE) + sparkle(14, 44, 5, WHITE))


def medal_icon(d, metal, motif="star", ribbon=SKY):
    d.add(path("M26 8 L44 8 L56 44 L38 44Z", ribbon, stroke(LINE)))
    d.add(path("M70 8 L52 8 L40 44 L58 44Z", shade(ribbon, 0.15), stroke(LINE)))
    d.add(disc(48, 60, 27, metal, LINE, lip=5))
    d.add(f'<circle cx="48" cy="59" r="19" fill="none" stroke="{shade(metal, 0.25)}" stroke-width="3"/>')
    motif_at(d, motif, 48, 59, 1.05, metal)


def rosette_icon(d, metal, motif="star", ribbon=CORAL):
    for dx, lean in ((-12, -8), (12, 8)):
        d.add(path(f"M{48 + dx - 9} 52 L{48 + dx + 9} 52 L{48 + dx + 9 + lean} 90 L{48 + dx + lean} 82 "
                   f"L{48 + dx - 9 + lean} 90Z", ribbon if dx < 0 else shade(ribbon, 0.15), stroke(LINE)))
    d.add(path(bumpy(48, 42, 34, 34, 14, 0.16), light(ribbon, 0.25), stroke(LINE)))
    d.add(disc(48, 42, 22, metal, LINE, lip=4))
    motif_at(d, motif, 48, 42, 1.0, metal)


def motif_at(d, motif, x, y, s, metal):
    """The small picture that tells a trophy's story, on its cup, medal or rosette."""
    g = f'<g transform="translate({f2(x)} {f2(y)}) scale({f2(s)})">'
    if motif.startswith("stars"):
        n = int(motif[5:])
        spots = {1: [(0, 0, 12)], 2: [(-9, 0, 9), (9, 0, 9)], 3: [(-11, 4, 7.5), (0, -6, 8.5), (11, 4, 7.5)],
                 4: [(-9, -8, 7), (9, -8, 7), (-9, 8, 7), (9, 8, 7)],
                 5: [(0, -10, 7), (-11, -2, 6.5), (11, -2, 6.5), (-7, 11, 6.5), (7, 11, 6.5)]}[n]
        g += "".join(path(soft_star(px, py, r, r * 0.48), light(metal, 0.55), stroke(2.2)) for px, py, r in spots)
    elif motif == "star":
        g += path(soft_star(0, 0, 13, 6), light(metal, 0.55), stroke(2.5))
    elif motif == "crown":
        g += path("M-14 8 L-16 -8 L-7 0 L0 -12 L7 0 L16 -8 L14 8Z", light(metal, 0.55), stroke(2.5))
    elif motif == "coin":
        g += circle(0, 0, 12, SUN, stroke(2.5)) + path(soft_star(0, 0, 6, 2.8), light(SUN, 0.5))
    elif motif == "coins":
        g += circle(-6, 4, 10, SUN, stroke(2.5)) + circle(6, -3, 10, SUN, stroke(2.5))
        g += path(soft_star(6, -3, 5, 2.4), light(SUN, 0.5))
    elif motif == "sheep":
        g += path(bumpy(3, 0, 13, 10, 8, 0.25), WHITE, stroke(2.5))
        g += ellipse(-9, 1, 7, 6.5, SKIN, stroke(2.5))
        g += circle(-11, 0, 1.5, EYE) + circle(-6.5, 0, 1.5, EYE)
    elif motif == "heart":
        g += path("M0 10 C-12 2 -14 -6 -8 -9 C-4 -11 0 -8 0 -5 C0 -8 4 -11 8 -9 C14 -6 12 2 0 10Z", "#F25C7A",
                  stroke(2.5))
    elif motif == "wool":
        g += circle(0, 0, 12, WHITE, stroke(2.5))
        g += line_path("M-9 -4 Q0 -10 9 -4 M-11 3 Q0 -3 11 3 M-7 9 Q0 4 7 9", mix(WHITE, OUTLINE, 0.25), 2)
    elif motif == "milk":
        g += path("M-6 -10 L6 -10 L6 -6 Q10 -3 10 2 L10 10 Q10 12 8 12 L-8 12 Q-10 12 -10 10 L-10 2 "
                  "Q-10 -3 -6 -6Z", WHITE, stroke(2.5))
        g += f'<rect x="-6" y="-14" width="12" height="6" rx="2" fill="{SKY}" {stroke(2)}/>'
    elif motif == "yarn":
        g += circle(0, 0, 12, "#F2668B", stroke(2.5))
        g += line_path("M-8 -8 Q4 -2 6 10 M-11 0 Q0 2 2 11 M-2 -11 Q8 -4 11 4", shade("#F2668B", 0.3), 2)
    elif motif == "cloth":
        g += path("M-6 -12 L6 -12 L14 -6 L11 0 L7 -2 L7 12 L-7 12 L-7 -2 L-11 0 L-14 -6Z", SKY, stroke(2.5))
        g += line_path("M-7 7 L7 7", light(SKY, 0.5), 2)
    elif motif == "cheese":
        g += path("M-12 8 L-12 -2 L10 -10 L12 -2 L12 8Z", SUN, stroke(2.5))
        g += circle(-4, 3, 2.2, shade(SUN, 0.2)) + circle(5, 1, 1.6, shade(SUN, 0.2))
    elif motif == "sprout":
        g += line_path("M0 10 L0 0", GREEN_DARK, 3)
        g += path("M0 0 Q-12 -2 -12 -12 Q-2 -12 0 0Z", LEAF, stroke(2.2))
        g += path("M0 -2 Q12 -4 12 -14 Q2 -14 0 -2Z", "#8BD66E", stroke(2.2))
    else:
        raise ValueError(motif)
    d.add(g + "</g>")



# Trophy icons are named after the server's trophies; the panel shows "Icons/Trophy/" + the trophy's name.
TROPHIES = {
    "trophyLv5": (medal_icon, BRONZE, "stars1", SKY),
    "trophyLv10": (medal_icon, SILVER, "stars2", SKY),
    "trophyLv20": (medal_icon, GOLD, "stars3", SKY),
    "trophyLv30": (cup_icon, GOLD, "crown"),
    "trophySold10": (rosette_icon, BRONZE, "coin", LEAF),
    "trophySold50": (rosette_icon, SILVER, "coin", LEAF),
    "trophySold200": (cup_icon, GOLD, "coins"),
    "trophyBreeds5": (medal_icon, BRONZE, "sheep", LEAF),
    "trophyBreeds15": (medal_icon, SILVER, "sheep", LEAF),
    "trophyBreeds30": (cup_icon, GOLD, "sheep"),
    "trophyDaily5k": (rosette_icon, SILVER, "coins", SKY),
    "trophyDaily50k": (rosette_icon, GOLD, "coins", SKY),
    "trophyDraw1": (medal_icon, BRONZE, "stars1", CORAL),
    "trophyDraw2": (medal_icon, BRONZE, "stars2", CORAL),
    "trophyDraw3": (medal_icon, SILVER, "stars3", CORAL),
    "trophyDraw4": (medal_icon, GOLD, "stars4", CORAL),
    "trophyDraw5": (cup_icon, PLATINUM, "stars5"),
    "trophyBreed1": (rosette_icon, BRONZE, "heart", CORAL),
    "trophyBreed20": (cup_icon, GOLD, "heart"),
    "trophyWool": (rosette_icon, BRONZE, "wool", SKY),
    "trophyMilk": (rosette_icon, BRONZE, "milk", SKY),
    "trophyYarn": (rosette_icon, SILVER, "yarn", "#B98BE0"),
    "trophyCloth": (rosette_icon, GOLD, "cloth", "#B98BE0"),
    "trophyCheese": (rosette_icon, SILVER, "cheese", "#B98BE0"),
}


def trophies():
    for name, (shape, metal, motif, *ribbon) in TROPHIES.items():
        d = Drawing()
        shape(d, metal, motif, *ribbon)
        d.write(f"Trophy/{name}")


def main():
    app()
    for name, draw in HUD.items():
        hud(name, draw)
    trophies()


if __name__ == "__main__":
    main()
