#!/usr/bin/env python3
"""Writes the feeds, goods, farm items, tools, emotion bubbles, weather overlays and the balloon.

Run from the worktree root: python3 tools/art/items.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))

from artlib import (BLUSH, CORAL, EYE, LEAF, OUTLINE, SKY, SUN, WHITE, blob, bumpy, circle, ellipse, f2, light,  # noqa
                    line_path, ol, path, pts, rgrad, rounded_star, shade, sparkle, svg, vgrad, write)

ROOT = "resources/Art"
S = 128  # icon size


def face(cx, cy, size=1.0, eyes="open", blush=True, mouth=True):
    """The house face: dot eyes with a glint, pink blush, a small smile."""
    gap = 11 * size
    b = ""
    for x in (cx - gap, cx + gap):
        if eyes == "open":
            b += ellipse(x, cy, 4 * size, 5 * size, EYE)
            b += circle(x + 1.2 * size, cy - 1.8 * size, 1.6 * size, WHITE)
        elif eyes == "closed":
            b += line_path(f"M{f2(x - 4 * size)} {f2(cy)} Q{f2(x)} {f2(cy + 4 * size)} {f2(x + 4 * size)} {f2(cy)}",
                           EYE, 3 * size)
        elif eyes == "happy":
            b += line_path(f"M{f2(x - 4 * size)} {f2(cy + 1.5 * size)} Q{f2(x)} {f2(cy - 4 * size)} "
                           f"{f2(x + 4 * size)} {f2(cy + 1.5 * size)}", EYE, 3 * size)
    if blush:
        for x in (cx - gap - 6 * size, cx + gap + 6 * size):
            b += ellipse(x, cy + 7 * size, 5 * size, 3.2 * size, BLUSH, 'opacity="0.75"')
    if mouth:
        b += line_path(f"M{f2(cx - 4 * size)} {f2(cy + 6 * size)} Q{f2(cx)} {f2(cy + 10 * size)} {f2(cx + 4 * size)} "
                       f"{f2(cy + 6 * size)}", OUTLINE, 2.6 * size)
    return b


def shaded(d, fill, gid, defs, light_amount=0.35):
    """A filled shape with the soft top-to-bottom shade of the house style."""
    defs.append(vgrad(gid, light(fill, light_amount), shade(fill, 0.12)))
    return path(d, f"url(#{gid})", ol())


def gloss(x, y, w, h=None, opacity=0.7):
    h = h if h is not None else w * 0.5
    return line_path(f"M{f2(x)} {f2(y + h)} Q{f2(x + w * 0.3)} {f2(y)} {f2(x + w)} {f2(y)}", WHITE, 4,
                     f'opacity="{opacity}"')


def icon(body, defs=(), size=S):
    return svg(size, size, body, "".join(defs))


# ---------------------------------------------------------------- feeds

def feed(n):
    d = []
    b = ""
    if n == 1:  # hay
        bale = "M22 54 Q22 44 32 44 L96 44 Q106 44 106 54 L106 100 Q106 110 96 110 L32 110 Q22 110 22 100Z"
        b += shaded(bale, "#EBC65A", "hay", d, 0.3)
        rnd = random.Random(1)
        for _ in range(14):
            x, y = rnd.uniform(30, 98), rnd.uniform(52, 100)
            b += line_path(f"M{f2(x)} {f2(y)} l{f2(rnd.uniform(-8, 8))} {f2(rnd.uniform(4, 9))}", "#C99A3C", 2.5)
        for x in (48, 80):
            b += f'<rect x="{x - 4}" y="42" width="8" height="70" rx="3" fill="#C98B62" {ol(3)}/>'
        for x in (30, 46, 62, 78, 94):
            b += line_path(f"M{x} 46 Q{x + 3} 34 {x + 8} 30", "#EBC65A", 4)
            b += line_path(f"M{x} 46 Q{x + 3} 34 {x + 8} 30", OUTLINE, 1.5, 'opacity="0.6"')
        b += gloss(30, 54, 14)
    elif n == 2:  # clover
        b += line_path("M64 112 Q60 90 64 66", OUTLINE, 9) + line_path("M64 112 Q60 90 64 66", "#3F8F3A", 4)
        for a in (-90, 30, 150):
            b += f'<g transform="rotate({a + 90} 64 60)">'
            b += path("M64 60 C50 50 36 34 46 22 C54 14 62 20 64 28 C66 20 74 14 82 22 C92 34 78 50 64 60Z", LEAF,
                      ol(4.5))
            b += line_path("M64 54 L64 32", "#A6E58F", 3)
            b += "</g>"
        b += circle(64, 60, 5, "#A6E58F", ol(3))
    elif n == 3:  # carrot
        body = "M44 44 Q64 34 82 46 Q78 80 60 112 Q52 112 50 104 Q44 74 44 44Z"
        b += line_path("M56 40 Q48 20 40 16 M64 38 Q66 16 70 10 M70 42 Q82 24 92 22", OUTLINE, 11)
        b += line_path("M56 40 Q48 20 40 16 M64 38 Q66 16 70 10 M70 42 Q82 24 92 22", LEAF, 6)
        b += shaded(body, "#F58A3C", "carrot", d)
        b += line_path("M52 62 L62 60 M56 80 L64 79 M54 96 L60 95", "#C9622A", 3)
    elif n == 4:  # apple
        body = "M64 40 C80 28 106 36 104 66 C102 96 84 110 64 104 C44 110 26 96 24 66 C22 36 48 28 64 40Z"
        b += shaded(body, "#EF5B4E", "apple", d)
        b += line_path("M64 40 Q62 26 68 18", OUTLINE, 5)
        b += path("M68 28 C76 14 94 16 96 22 C88 30 76 32 68 28Z", LEAF, ol(4))
        b += gloss(38, 48, 16)
    elif n == 5:  # oat cake
        b += ellipse(64, 86, 44, 22, "#C98B62", ol())
        top = "M20 72 Q20 50 64 50 Q108 50 108 72 Q108 92 64 92 Q20 92 20 72Z"
        b += shaded(top, "#EBC27A", "oat", d, 0.3)
        rnd = random.Random(5)
        for _ in range(12):
            x, y = rnd.uniform(32, 96), rnd.uniform(60, 82)
            b += ellipse(x, y, 4, 2.2, "#FFF1C8", f'transform="rotate({rnd.randint(-50, 50)} {f2(x)} {f2(y)})"')
        b += path("M52 52 Q64 40 76 52 Q70 60 64 58 Q58 60 52 52Z", "#F25C7A", ol(3.5))
        b += gloss(30, 62, 12)
    elif n == 6:  # sweet corn
        b += path("M40 70 Q30 100 58 116 Q50 92 56 70Z", LEAF, ol(4))
        b += path("M88 70 Q98 100 70 116 Q78 92 72 70Z", "#8BD66E", ol(4))
        body = "M64 16 C82 16 86 50 82 80 C80 100 72 110 64 110 C56 110 48 100 46 80 C42 50 46 16 64 16Z"
        b += shaded(body, "#FFD03C", "corn", d)
        for row in range(6):
            for col in (-1, 0, 1):
                b += circle(64 + col * 10, 30 + row * 12 + (4 if col == 0 else 0), 3.2, "#F2A91C")
        b += path("M50 78 Q42 104 64 116 Q56 96 60 76Z", "#6CC551", ol(4))
    elif n == 7:  # turnip salad
        for i, (x, y, r) in enumerate(((36, 52, 18), (62, 42, 20), (88, 50, 18), (50, 58, 14), (78, 58, 14))):
            b += path(blob(x, y, r, random.Random(i), 7, 0.2), LEAF if i % 2 == 0 else "#8BD66E", ol(4))
        b += circle(58, 62, 13, WHITE, ol(3.5))
        b += path("M45 62 A13 13 0 0 1 71 62Z", "#B46AD0", ol(3.5))
        b += circle(82, 64, 9, "#FFF2F6", ol(3)) + line_path("M77 64 L87 64", "#E5B8E0", 2.5)
        bowl = "M12 66 L116 66 Q110 112 64 112 Q18 112 12 66Z"
        b += shaded(bowl, "#5CB8F0", "salad", d, 0.3)
        b += line_path("M22 76 Q64 86 106 76", WHITE, 4, 'opacity="0.7"')
    elif n == 8:  # honey biscuit
        dd = bumpy(64, 66, 40, 40, 12, 0.12, 0)
        b += shaded(dd, "#E8B06A", "biscuit", d, 0.3)
        b += path("M34 52 Q64 34 94 52 Q96 62 90 64 Q88 76 82 76 Q78 66 72 66 Q68 84 60 84 Q56 70 50 68 "
                  "Q44 74 40 70 Q38 62 34 52Z", "#FFC93C", ol(4))
        b += gloss(50, 42, 12, opacity=0.8)
        for x, y in ((40, 84), (86, 82), (64, 98), (50, 66), (80, 64)):
            b += circle(x, y, 2.6, "#B57A3C")
    elif n == 9:  # golden wheat
        for dx, lean in ((-18, -16), (0, 0), (18, 16)):
            b += line_path(f"M64 112 Q{64 + dx * 0.5} 80 {64 + dx + lean * 0.3} 46", OUTLINE, 7)
            b += line_path(f"M64 112 Q{64 + dx * 0.5} 80 {64 + dx + lean * 0.3} 46", "#E8B23C", 3)
        for dx, lean in ((-18, -16), (0, 0), (18, 16)):
            x0, y0 = 64 + dx + lean * 0.3, 46
            for j in range(5):
                y = y0 - j * 7
                for sdir in (-1, 1):
                    x = x0 + sdir * 5 + lean * 0.08 * j
                    b += ellipse(x, y, 4.5, 7, "#FFC93C", ol(2.5) + f' transform="rotate({sdir * 25} {f2(x)} {f2(y)})"')
            b += ellipse(x0 + lean * 0.4, y0 - 38, 4, 6.5, "#FFC93C", ol(2.5))
        b += path("M50 88 Q64 96 78 88 L76 98 Q64 104 52 98Z", CORAL, ol(3.5))
        b += sparkle(100, 24, 9, WHITE)
        b += sparkle(26, 40, 6, "#FFF3C4")
    return icon(b, d)


# ---------------------------------------------------------------- goods

GRADE_TINTS = {"A": "#FFC93C", "B": "#C9A8F0", "C": "#5CB8F0", "D": "#6CC551", "E": "#E6D5BE"}


def goods(kind):
    return icon(*goods_drawing(kind))


def goods_drawing(kind):
    d = []
    b = ""
    if kind == "W001":  # wool
        b += path(bumpy(64, 70, 40, 30, 11, 0.28, 0), "#EDE2CF", ol())
        b += path(bumpy(64, 64, 36, 24, 11, 0.28, 0), "#FFFDF7")
        b += path(bumpy(64, 70, 40, 30, 11, 0.28, 0), "none", ol())
        for x, y in ((48, 62), (72, 58), (60, 76), (82, 74)):
            b += line_path(f"M{x - 6} {y + 2} Q{x} {y - 6} {x + 6} {y + 2}", "#E2D4BC", 3)
        b += gloss(36, 54, 14)
    elif kind == "P101":  # milk
        body = "M48 44 L80 44 L80 52 Q92 60 92 74 L92 104 Q92 112 84 112 L44 112 Q36 112 36 104 L36 74 Q36 60 48 52Z"
        b += shaded(body, WHITE, "milk", d, 0)
        b += path("M36 80 L92 80 L92 100 L36 100Z", SKY, "")
        b += path(body, "none", ol())
        b += f'<rect x="44" y="26" width="40" height="20" rx="6" fill="{SKY}" {ol()}/>'
        b += path(bumpy(64, 90, 8, 6, 5, 0.3, 0), WHITE)
        b += face(64, 62, 0.8)
    elif kind == "W002":  # yarn
        b += shaded("M64 24 A40 40 0 1 1 63.9 24Z", "#F57FA0", "yarn", d)
        for i in range(4):
            b += line_path(f"M{34 + i * 6} {44 + i * 10} Q{64} {30 + i * 20} {96 - i * 4} "
                           f"{54 + i * 12}", "#D9587C", 3.2)
        b += line_path("M44 96 Q64 76 88 92", "#D9587C", 3.2)
        b += line_path("M96 84 Q112 96 104 112 Q98 118 90 114", OUTLINE, 4)
        b += gloss(40, 40, 14)
    elif kind == "W003":  # jumper
        body = ("M40 30 L54 26 Q64 36 74 26 L88 30 L112 54 L98 68 L90 60 L90 108 Q90 112 86 112 L42 112 "
                "Q38 112 38 108 L38 60 L30 68 L16 54Z")
        b += shaded(body, "#5CB8F0", "jumper", d, 0.3)
        b += line_path("M40 96 L88 96", WHITE, 4)
        b += line_path("M48 104 L80 104", WHITE, 3, 'opacity="0.7"')
        b += path("M64 52 C68 46 78 48 76 56 C74 62 66 66 64 70 C62 66 54 62 52 56 C50 48 60 46 64 52Z", CORAL,
                  ol(3))
    elif kind == "P102":  # cheese
        body = "M18 82 L104 46 L112 56 L112 100 Q112 106 106 106 L24 106 Q18 106 18 100Z"
        b += shaded(body, "#FFD45C", "cheese", d, 0.3)
        b += path("M18 82 L104 46 L112 56 L26 84Z", "#FFE89A", ol(4))
        for x, y, r in ((44, 94, 6), (70, 88, 8), (94, 96, 5), (96, 70, 5)):
            b += circle(x, y, r, "#F2B33C", ol(2.5))
    elif kind == "M201":  # stardust: a little jar of fallen starlight
        d.append('<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFF3C4" '
                 'stop-opacity="0.9"/><stop offset="100%" stop-color="#FFF3C4" stop-opacity="0"/></radialGradient>')
        d.append(vgrad("dust", "#B9A2E8", "#5B4FB0"))
        b += ellipse(64, 72, 54, 50, "url(#glow)")
        jar = "M40 40 L88 40 L88 48 Q100 56 100 74 L100 100 Q100 114 86 114 L42 114 Q28 114 28 100 L28 74 Q28 56 40 48Z"
        b += path(jar, "#EAF6FF", ol())
        b += path("M30 80 Q64 70 98 80 L98 100 Q98 112 86 112 L42 112 Q30 112 30 100Z", "url(#dust)")
        for x, y, r in ((48, 94, 6), (74, 88, 8), (88, 102, 5), (60, 106, 4)):
            b += rounded_star(x, y, r, r * 0.45, "#FFE07A", width=2)
        b += path(jar, "none", ol())
        b += f'<rect x="36" y="26" width="56" height="16" rx="6" fill="#C98B62" {ol()}/>'
        b += gloss(36, 58, 10, opacity=0.9)
        b += sparkle(102, 30, 8, WHITE)
        b += sparkle(26, 40, 6, "#FFE07A")
    return b, d


def graded(kind, grade):
    """The goods icon with its grade ribbon: A is gold and has five pips, E is plain and has one."""
    b, d = goods_drawing(kind)
    tint = GRADE_TINTS[grade]
    pips = 5 - "ABCDE".index(grade)
    b += f'<rect x="10" y="100" width="108" height="22" rx="11" fill="{tint}" {ol(4)}/>'
    for i in range(pips):
        x = 64 + (i - (pips - 1) / 2) * 18
        b += rounded_star(x, 111, 7, 3.2, WHITE, width=2.2)
    return icon(b, d)


# ---------------------------------------------------------------- farm items and the devil

def item(name):
    d = []
    b = ""
    if name == "doll":  # a plush sheep
        b += path(bumpy(70, 76, 36, 28, 11, 0.25, 0), "#F8C8DA", ol())
        b += path(bumpy(70, 72, 32, 22, 11, 0.25, 0), "#FFE0EC")
        b += path(bumpy(70, 76, 36, 28, 11, 0.25, 0), "none", ol())
        b += f'<rect x="52" y="100" width="12" height="16" rx="6" fill="#C98B62" {ol(4)}/>'
        b += f'<rect x="80" y="100" width="12" height="16" rx="6" fill="#C98B62" {ol(4)}/>'
        b += circle(40, 64, 24, "#FFF2E6", ol())
        b += face(40, 64, 0.8)
        b += line_path("M62 88 l4 4 M78 90 l4 -4", "#E58FAE", 3)  # stitches
        b += path("M30 40 Q40 30 50 40 L46 46 Q40 40 34 46Z", CORAL, ol(3))
    elif name == "vaccine":
        b += f'<g transform="rotate(-40 64 64)">'
        b += f'<rect x="48" y="28" width="32" height="64" rx="8" fill="#E8F7FF" {ol()}/>'
        b += f'<rect x="52" y="54" width="24" height="34" rx="5" fill="#6CC551"/>'
        b += line_path("M52 44 L62 44 M52 60 L60 60 M52 76 L62 76", "#8FB4C8", 3)
        b += f'<rect x="42" y="18" width="44" height="12" rx="6" fill="#5CB8F0" {ol(4)}/>'
        b += f'<rect x="58" y="6" width="12" height="14" rx="4" fill="#5CB8F0" {ol(4)}/>'
        b += line_path("M64 92 L64 118", OUTLINE, 6) + line_path("M64 92 L64 116", "#D8E4EC", 2.5)
        b += "</g>"
        b += path("M96 86 C96 80 104 78 106 84 C108 78 116 80 116 86 C116 94 106 100 106 100 C106 100 96 94 96 86Z",
                  CORAL, ol(3))
    elif name == "sunny":  # the sunny doll: a little sun that keeps the rain away
        for i in range(10):
            a = math.radians(i * 36)
            x, y = 64 + 46 * math.cos(a), 62 + 46 * math.sin(a)
            ray = [(64 + 32 * math.cos(a - 0.25), 62 + 32 * math.sin(a - 0.25)), (x, y),
                   (64 + 32 * math.cos(a + 0.25), 62 + 32 * math.sin(a + 0.25))]
            b += f'<polygon points="{pts(ray)}" fill="#FFB03B" {ol(4)}/>'
        d.append(rgrad("sun", "#FFF0A8", SUN))
        b += circle(64, 62, 34, "url(#sun)", ol())
        b += face(64, 62, 1.2)
        b += line_path("M64 98 L64 122", OUTLINE, 5)
    elif name == "cleaner":  # a round cleaning robot
        b += ellipse(64, 100, 44, 12, OUTLINE, 'opacity="0.15"')
        body = "M24 84 C24 50 104 50 104 84 C104 104 24 104 24 84Z"
        b += shaded(body, "#8FD0F5", "bot", d, 0.4)
        b += path("M34 74 C40 56 88 56 94 74 Q64 68 34 74Z", WHITE, 'opacity="0.55"')
        b += face(64, 80, 0.9)
        b += line_path("M64 56 L64 40", OUTLINE, 4)
        b += circle(64, 36, 6, CORAL, ol(3.5))
        b += line_path("M26 96 Q16 100 12 110 M102 96 Q112 100 116 110", OUTLINE, 4)
        for x in (10, 118):
            b += path(bumpy(x, 112, 6, 4, 6, 0.4, 0), "#FFE3A3", ol(3))
    elif name == "dog":  # a sheepdog pup
        b += ellipse(64, 114, 40, 7, OUTLINE, 'opacity="0.15"')
        b += ellipse(76, 90, 30, 20, "#FFFDF7", ol())
        b += path("M92 80 C102 86 100 100 90 104Z", "#C98B62")
        b += f'<rect x="58" y="98" width="12" height="16" rx="6" fill="#FFFDF7" {ol(4)}/>'
        b += f'<rect x="84" y="98" width="12" height="16" rx="6" fill="#FFFDF7" {ol(4)}/>'
        b += line_path("M104 84 Q116 72 112 62", OUTLINE, 10) + line_path("M104 84 Q116 72 112 62", "#C98B62", 5)
        b += circle(46, 62, 28, "#FFFDF7", ol())
        b += path("M46 34 C64 34 74 50 70 66 C62 60 54 48 46 46Z", "#C98B62")
        b += circle(46, 62, 28, "none", ol())
        b += path("M22 52 C12 58 14 78 24 82 C30 72 30 60 22 52Z", "#8A5A36", ol(4))
        b += path("M68 48 C80 52 82 72 72 78 C66 70 64 58 68 48Z", "#8A5A36", ol(4))
        b += face(44, 62, 0.85)
        b += ellipse(44, 70, 4, 3, OUTLINE)
        b += line_path("M26 86 Q46 96 66 86", CORAL, 5)
        b += circle(46, 94, 4, SUN, ol(2.5))
    elif name == "saving":  # the saving plan: a piggy bank shaped like a sheep
        b += ellipse(64, 110, 40, 7, OUTLINE, 'opacity="0.15"')
        body = "M22 74 C22 46 106 46 106 74 C106 100 22 100 22 74Z"
        b += shaded(body, "#FFB3C6", "pig", d, 0.35)
        b += f'<rect x="56" y="44" width="20" height="6" rx="3" fill="{OUTLINE}"/>'
        b += f'<rect x="34" y="92" width="12" height="18" rx="6" fill="#F090A8" {ol(4)}/>'
        b += f'<rect x="82" y="92" width="12" height="18" rx="6" fill="#F090A8" {ol(4)}/>'
        b += path(bumpy(64, 46, 22, 8, 7, 0.5, 0), "#FFFDF7", ol(4))
        b += face(50, 72, 0.85)
        b += circle(58, 28, 12, SUN, ol(4))
        b += circle(58, 28, 6, "#FFE07A")
    elif name == "food" or (name.startswith("food") and name[4:].isdigit()):  # the feeder, holding more the longer it lasts
        level = int(name[4:]) if len(name) > 4 else 2
        b += ellipse(64, 110, 48, 8, OUTLINE, 'opacity="0.15"')
        heap = 44 - level * 6
        b += path(bumpy(64, heap + 30, 40, 14 + level * 2, 9, 0.35, 0), "#E9C46A", ol())
        b += line_path(f"M40 {heap + 24} l10 -6 M70 {heap + 20} l10 6 M56 {heap + 28} l6 -8", "#C99A3C", 3)
        if level >= 3:
            b += path("M84 {0} C94 {1} 108 {1} 110 {0} C104 {2} 92 {2} 84 {0}Z".format(heap + 16, heap + 8, heap + 24),
                      LEAF, ol(3.5))
        if level >= 4:
            b += circle(42, heap + 12, 8, "#EF5B4E", ol(3.5))
        bowl = "M14 74 L114 74 Q110 110 64 110 Q18 110 14 74Z"
        b += shaded(bowl, "#C98B62", "bowl", d, 0.25)
        b += line_path("M22 84 Q64 92 106 84", "#FFE3A3", 4, 'opacity="0.8"')
        for i in range(level):
            b += circle(64 + (i - (level - 1) / 2) * 14, 98, 4, SUN, ol(2.5))
    elif name == "foodbox":  # the feeder of the new year: a red treat box with golden trim, heaped with treats
        b += ellipse(64, 112, 50, 8, OUTLINE, 'opacity="0.15"')
        b += path(bumpy(64, 62, 38, 14, 9, 0.35, 0), "#E9C46A", ol())
        b += circle(44, 52, 10, "#FFA53B", ol(3.5)) + gloss(38, 46, 8, 4, 0.8)
        b += circle(84, 54, 9, "#FFA53B", ol(3.5)) + gloss(79, 48, 7, 3.5, 0.8)
        b += path("M60 40 C66 30 76 32 78 40 C72 44 64 44 60 40Z", LEAF, ol(3))
        box = "M16 64 L112 64 L106 108 Q64 114 22 108Z"
        b += shaded(box, "#E0473C", "box", d, 0.25)
        b += f'<rect x="10" y="58" width="108" height="14" rx="6" fill="{SUN}" {ol(4)}/>'
        b += line_path("M22 86 Q64 92 106 86", SUN, 4, 'opacity="0.9"')
        for x in (30, 98):
            b += circle(x, 98, 4, SUN, ol(2.5))
        b += path("M64 80 L74 90 L64 100 L54 90Z", SUN, ol(3.5))
        b += path("M64 86 L68 90 L64 94 L60 90Z", "#E0473C")
    elif name == "devil":  # the curse a ghost can bring: a small grumpy imp
        b += ellipse(64, 116, 30, 6, OUTLINE, 'opacity="0.15"')
        b += line_path("M92 92 Q114 88 112 66", OUTLINE, 9) + line_path("M92 92 Q114 88 112 66", "#8E4FB8", 4)
        b += f'<polygon points="104,66 112,52 120,68" fill="#8E4FB8" {ol(3.5)}/>'
        for s in (-1, 1):
            b += path(f"M{64 + s * 14} 40 Q{64 + s * 22} 18 {64 + s * 30} 16 Q{64 + s * 28} 34 {64 + s * 26} 46Z",
                      "#FFE3A3", ol(4))
        body = "M64 30 C92 30 100 52 100 74 C100 100 84 112 64 112 C44 112 28 100 28 74 C28 52 36 30 64 30Z"
        b += shaded(body, "#A46AD0", "imp", d, 0.3)
        for s in (-1, 1):
            b += path(f"M{64 + s * 34} 72 L{64 + s * 56} 56 L{64 + s * 52} 76 L{64 + s * 58} 86Z", "#8E4FB8", ol(4))
        b += line_path("M44 60 L56 66 M84 60 L72 66", OUTLINE, 3.5)
        b += ellipse(51, 72, 4, 5, EYE) + circle(52.2, 70.2, 1.6, WHITE)
        b += ellipse(77, 72, 4, 5, EYE) + circle(78.2, 70.2, 1.6, WHITE)
        b += ellipse(42, 84, 5, 3, BLUSH, 'opacity="0.7"') + ellipse(86, 84, 5, 3, BLUSH, 'opacity="0.7"')
        b += line_path("M56 90 Q64 84 72 90", OUTLINE, 3)
        b += f'<polygon points="60,88 62,94 64,88" fill="{WHITE}" {ol(1.5)}/>'
    return icon(b, d)


# ---------------------------------------------------------------- tools

def tool(name):
    d = []
    b = ""
    if name in ("shears", "shears2"):
        blade = "#D8E4EC" if name == "shears" else "#FFE07A"
        for s in (-1, 1):
            b += path(f"M64 70 L{64 + s * 10} 12 Q{64 + s * 16} 10 {64 + s * 16} 18 L{64 + s * 8} 70Z", blade, ol(4.5))
            b += line_path(f"M{64 + s * 5} 60 L{64 + s * 11} 20", WHITE, 2.5, 'opacity="0.8"')
        for s in (-1, 1):
            b += ellipse(64 + s * 18, 94, 14, 18, CORAL, ol())
            b += ellipse(64 + s * 18, 94, 6, 9, "#FFF8E7", ol(3))
        b += circle(64, 70, 6, "#FFC93C", ol(3.5))
    elif name in ("milk", "milk2"):
        cap = SKY if name == "milk" else "#F77FA0"
        body = "M46 44 L82 44 L82 54 Q94 60 94 76 L94 106 Q94 114 86 114 L42 114 Q34 114 34 106 L34 76 Q34 60 46 54Z"
        b += path(body, WHITE, ol())
        b += path("M36 78 L92 78 L92 104 Q92 112 86 112 L42 112 Q36 112 36 104Z", "#FFF8E7")
        b += path(body, "none", ol())
        b += f'<rect x="42" y="24" width="44" height="22" rx="7" fill="{cap}" {ol()}/>'
        b += face(64, 92, 0.85)
        b += gloss(42, 60, 10, opacity=0.9)
    elif name == "comb":
        b += path("M20 48 Q20 30 38 30 L108 30 Q116 30 116 38 L116 54 L20 54Z", "#F77FA0", ol())
        for i in range(9):
            x = 26 + i * 10
            b += f'<rect x="{x}" y="52" width="6" height="40" rx="3" fill="#F77FA0" {ol(3)}/>'
        b += f'<rect x="20" y="48" width="96" height="8" fill="#F77FA0"/>'
        b += line_path("M30 40 L100 40", "#FFC2D4", 4)
        b += path("M20 48 Q20 30 38 30 L108 30 Q116 30 116 38 L116 56 L20 56Z", "none", ol())
    elif name == "hand":
        dd = ("M40 112 C30 96 26 80 28 64 C30 56 40 56 42 64 L44 76 L44 30 C44 22 56 22 56 30 L56 66 L58 22 "
              "C58 14 70 14 70 22 L70 66 L74 28 C74 20 86 20 86 28 L84 68 L90 40 C92 32 102 34 100 42 "
              "L94 86 C92 100 86 108 80 112Z")
        b += shaded(dd, "#FFE2C6", "hand", d, 0.3)
        b += ellipse(62, 92, 6, 4, BLUSH, 'opacity="0.7"')
    return icon(b, d)


# ---------------------------------------------------------------- emotion bubbles

def bubble():
    b = path("M20 52 C20 24 44 12 60 12 C76 12 100 24 100 52 C100 76 82 90 62 90 L52 104 L50 89 "
             "C32 86 20 72 20 52Z", WHITE, ol())
    b += line_path("M32 38 Q38 26 50 22", "#F2E8D8", 4)
    return svg(120, 110, b)


def emo(name):
    """The picture inside a bubble; drawn in the bubble's frame, centred on (60, 51)."""
    d = []
    b = ""
    if name == "hunger":
        for i, (dx, h, lean) in enumerate(((-16, 26, -14), (-6, 34, -4), (6, 36, 4), (16, 28, 14))):
            x = 60 + dx
            dd = f"M{x - 6} 70 Q{x - 3} {70 - h * 0.6} {x + lean * 0.6} {70 - h} Q{x + 4} {70 - h * 0.5} {x + 6} 70Z"
            b += path(dd, LEAF if i % 2 == 0 else "#8BD66E", ol(3.5))
        b += line_path("M38 72 L82 72", OUTLINE, 4)
    elif name == "happy":
        dd = "M60 74 C36 60 34 40 46 34 C54 30 60 36 60 42 C60 36 66 30 74 34 C86 40 84 60 60 74Z"
        b += shaded(dd, "#F25C7A", "heart", d, 0.3)
        b += gloss(44, 40, 8, opacity=0.85)
    elif name == "sad":
        b += path("M60 28 C60 28 78 50 78 60 C78 72 68 78 60 78 C52 78 42 72 42 60 C42 50 60 28 60 28Z",
                  "#8FD0F5", ol())
        b += gloss(48, 54, 6, opacity=0.9)
        b += line_path("M52 66 Q60 60 68 66", OUTLINE, 3)
    elif name == "milk":
        body = "M50 40 L70 40 L70 46 Q78 50 78 60 L78 76 Q78 80 74 80 L46 80 Q42 80 42 76 L42 60 Q42 50 50 46Z"
        b += path(body, WHITE, ol(4))
        b += path("M43 62 L77 62 L77 78 L43 78Z", "#D7EEFF")
        b += path(body, "none", ol(4))
        b += f'<rect x="48" y="28" width="24" height="13" rx="4" fill="{SKY}" {ol(4)}/>'
    elif name == "sleep":  # shown on its own, without the bubble
        for x, y, s in ((40, 80, 1.0), (64, 56, 0.8), (84, 34, 0.6)):
            w = 22 * s
            dd = (f"M{f2(x - w / 2)} {f2(y - w / 2)} L{f2(x + w / 2)} {f2(y - w / 2)} L{f2(x - w / 2)} "
                  f"{f2(y + w / 2)} L{f2(x + w / 2)} {f2(y + w / 2)}")
            b += line_path(dd, OUTLINE, 11 * s) + line_path(dd, "#B9D8FF", 5.5 * s)
    return svg(120, 110, b, "".join(d))


# ---------------------------------------------------------------- weather, famine, cross, balloon

W, H = 720, 1280


def rain():
    rnd = random.Random(2)
    defs = vgrad("rainSky", "#4A6A8A", "#4A6A8A")
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#rainSky)" opacity="0.28"/>'
    for _ in range(120):
        x, y = rnd.uniform(-40, W), rnd.uniform(-20, H)
        n = rnd.uniform(26, 46)
        b += line_path(f"M{f2(x)} {f2(y)} l{f2(n * 0.25)} {f2(n)}", "#D7EEFF", rnd.uniform(3, 5),
                       f'opacity="{rnd.uniform(0.5, 0.85):.2f}"')
    for _ in range(14):
        x, y = rnd.uniform(40, W - 40), rnd.uniform(600, H - 40)
        b += ellipse(x, y, 16, 4, "none", 'stroke="#D7EEFF" stroke-width="2.5" opacity="0.6"')
    return svg(W, H, b, defs)


def snow():
    rnd = random.Random(4)
    defs = vgrad("snowFall", "#FFFFFF", "#DDEEFF")
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#snowFall)" opacity="0.18"/>'
    for _ in range(110):
        x, y, r = rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(4, 11)
        b += circle(x, y, r, WHITE, f'opacity="{rnd.uniform(0.7, 1):.2f}"')
    for _ in range(10):
        x, y, r = rnd.uniform(30, W - 30), rnd.uniform(30, H - 30), rnd.uniform(12, 18)
        for i in range(3):
            a = math.radians(i * 60)
            b += line_path(f"M{f2(x - r * math.cos(a))} {f2(y - r * math.sin(a))} l{f2(2 * r * math.cos(a))} "
                           f"{f2(2 * r * math.sin(a))}", WHITE, 4, 'opacity="0.9"')
    b += path(f"M0 {H - 90} Q180 {H - 130} 360 {H - 100} Q540 {H - 70} {W} {H - 110} L{W} {H} L0 {H}Z", WHITE,
              'opacity="0.85"')
    return svg(W, H, b, defs)


def famine():
    rnd = random.Random(9)
    defs = vgrad("dry", "#F2B45C", "#C98B62")
    defs += ('<radialGradient id="heat" cx="50%" cy="50%" r="50%"><stop offset="0%" stop-color="#FFE07A" '
             'stop-opacity="0.75"/><stop offset="100%" stop-color="#FFE07A" stop-opacity="0"/></radialGradient>')
    b = f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#dry)" opacity="0.3"/>'
    b += circle(W - 90, 110, 260, "url(#heat)")
    for _ in range(16):  # cracks in the dry ground
        x, y = rnd.uniform(40, W - 40), rnd.uniform(560, H - 60)
        dd = f"M{f2(x)} {f2(y)}"
        for _ in range(4):
            x += rnd.uniform(-34, 34)
            y += rnd.uniform(10, 26)
            dd += f" L{f2(x)} {f2(y)}"
            if rnd.random() < 0.5:
                dd += f" M{f2(x)} {f2(y)} l{f2(rnd.uniform(-18, 18))} {f2(rnd.uniform(6, 16))} M{f2(x)} {f2(y)}"
        b += line_path(dd, "#8A5A36", 6, 'opacity="0.55"')
    for _ in range(10):  # wilted tufts
        x, y = rnd.uniform(40, W - 40), rnd.uniform(520, H - 40)
        for dx, lean in ((-8, -14), (0, -4), (8, 10)):
            b += line_path(f"M{f2(x + dx)} {f2(y)} Q{f2(x + dx)} {f2(y - 16)} {f2(x + dx + lean)} {f2(y - 10)}",
                           "#B07A4E", 4, 'opacity="0.8"')
    return svg(W, H, b, defs)


def cross():
    b = ""
    for dd in ("M28 28 L100 100", "M100 28 L28 100"):
        b += line_path(dd, OUTLINE, 26) + line_path(dd, CORAL, 16)
    return icon(b)


def balloon():
    defs = [rgrad("balloonFill", "#FFB8A8", CORAL)]
    b = "".join(line_path(f"M{x} 176 L{x2} 214", OUTLINE, 3) for x, x2 in ((80, 78), (100, 100), (120, 122)))
    envelope = ("M100 16 C150 16 176 54 176 94 C176 138 132 170 112 178 L88 178 C68 170 24 138 24 94 "
                "C24 54 50 16 100 16Z")
    b += path(envelope, "url(#balloonFill)", ol())
    for sx in (-1, 1):  # yellow side panels, the face sits on the middle
        b += path(f"M{100 + sx * 52} 26 C{100 + sx * 80} 50 {100 + sx * 80} 130 {100 + sx * 14} 178 "
                  f"L{100 + sx * 12} 178 "
                  f"C{100 + sx * 62} 130 {100 + sx * 64} 50 {100 + sx * 40} 22Z", "#FFC93C", ol(4))
    b += path(envelope, "none", ol())
    b += line_path("M56 58 Q64 38 86 30", WHITE, 7, 'opacity="0.7"')
    b += circle(84, 206, 14, "#FFC93C", ol(4)) + circle(84, 206, 8, "#FFE07A")
    b += path("M110 196 L124 196 L130 204 L117 218 L104 204Z", "#8FD0FF", ol(3.5))
    b += f'<rect x="68" y="210" width="64" height="42" rx="10" fill="#C98B62" {ol()}/>'
    b += line_path("M72 226 L128 226 M72 240 L128 240", "#A8703F", 3)
    b += face(100, 104, 1.5)
    b += sparkle(172, 28, 10, "#FFE07A")
    return svg(200, 260, b, "".join(defs))


FEED_NAMES = {1: "hay", 2: "clover bunch", 3: "carrot", 4: "apple", 5: "oat cake", 6: "sweet corn",
              7: "turnip salad", 8: "honey biscuit", 9: "golden wheat"}
GOODS = ["W001", "P101", "W002", "W003", "P102", "M201"]
ITEMS = ["doll", "vaccine", "sunny", "cleaner", "dog", "saving", "food1", "food2", "food3", "food4", "food", "foodbox",
         "devil"]
TOOLS = ["shears", "shears2", "milk", "milk2", "comb", "hand"]


def main():
    for n in FEED_NAMES:
        write(f"{ROOT}/Feed/feed{n}.svg", feed(n))
    for k in GOODS:
        write(f"{ROOT}/Goods/{k}.svg", goods(k))
        for g in "ABCDE":
            write(f"{ROOT}/Goods/{k}{g}.svg", graded(k, g))
    for name in ITEMS:
        write(f"{ROOT}/Item/{name}.svg", item(name))
    for name in TOOLS:
        write(f"{ROOT}/Tools/{name}.svg", tool(name))
    write(f"{ROOT}/Emo/bubble.svg", bubble())
    for name in ("hunger", "happy", "sad", "milk", "sleep"):
        write(f"{ROOT}/Emo/{name}.svg", emo(name))
    write(f"{ROOT}/Overlay/rain.svg", rain())
    write(f"{ROOT}/Overlay/snow.svg", snow())
    write(f"{ROOT}/Overlay/famine.svg", famine())
    write(f"{ROOT}/Overlay/cross.svg", cross())
    write(f"{ROOT}/Item/balloon.svg", balloon())


if __name__ == "__main__":
    main()
