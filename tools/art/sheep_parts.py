"""The sheep rig's part drawings. Every part is its own SVG; colours that a breed changes are slot colours."""

import math
import random

from artlib import (BLUSH, EYE, OUTLINE, WHITE, blob, bumpy, circle, ellipse, f2, line_path, mix, ol, path,
                    pts, rounded_star, sparkle, star_points, svg, vgrad)

# Slot colours: each default appears in no other role, so the game can swap it in the SVG text.
# A tone is derived from its base by a rule (see README): shade = 22 % towards the outline, light = 50 % towards white.
SLOT_BASES = {
    "fleece": "#FFFDF7",
    "fleece2": "#FFFCF3",
    "face": "#FFE8D4",
    "ear": "#FFE4CF",
    "leg": "#6E4B3B",
    "horn": "#F2C46D",
    "pattern": "#C98B63",
    "accent": "#EF6F5C",
}
TONE_RULES = {"shade": ("outline", 0.22), "light": ("white", 0.5), "deep": ("outline", 0.45)}
TONES = {
    "fleece.shade": ("fleece", "shade"),
    "fleece.light": ("fleece", "light"),
    "face.shade": ("face", "shade"),
    "ear.shade": ("ear", "shade"),
    "leg.shade": ("leg", "shade"),
    "leg.deep": ("leg", "deep"),
    "horn.shade": ("horn", "shade"),
    "horn.light": ("horn", "light"),
    "pattern.shade": ("pattern", "shade"),
    "pattern.light": ("pattern", "light"),
    "accent.shade": ("accent", "shade"),
    "accent.light": ("accent", "light"),
}


def tone(base, rule):
    target, t = TONE_RULES[rule]
    return mix(base, OUTLINE if target == "outline" else WHITE, t)


def slot_colours(bases):
    """Every slot colour, bases and tones, for a set of base colours."""
    out = dict(bases)
    if "fleece2" not in bases or bases["fleece2"] is None:
        out["fleece2"] = bases["fleece"]
    for name, (base, rule) in TONES.items():
        out[name] = tone(out[base], rule)
    return out


DEFAULTS = slot_colours(SLOT_BASES)
D = DEFAULTS  # the part files are drawn in the default colours

INNER_PINK = "#F5A89C"
BODY_W, BODY_H = 200, 140
HEAD_W, HEAD_H = 150, 120
HEAD_C = (75, 62)


# ---------------------------------------------------------------- fleece and body

FLEECES = {
    # shape: (rx, ry, bumps, bump height, droop)
    "fluffy": (78, 48, 13, 0.22, 0.0),
    "curly": (76, 48, 21, 0.14, 0.0),
    "cloud": (80, 46, 8, 0.32, 0.0),
    "puff": (68, 55, 17, 0.17, 0.0),
    "shaggy": (78, 44, 15, 0.16, 0.75),
}
BODY_C = (100, 70)


def fleece_layers(cx, cy, rx, ry, n, k, droop, gid, fill_top, fill_bottom, shade_c, light_c, rnd, curls="soft"):
    """Outline shape in the shade tone, a lit inner shape above it, then texture and the outline again."""
    outer = bumpy(cx, cy, rx, ry, n, k, -math.pi / 2, droop)
    inner = bumpy(cx, cy - ry * 0.12, rx * 0.93, ry * 0.84, n, k, -math.pi / 2, droop * 0.8)
    defs = vgrad(gid, fill_top, fill_bottom)
    body = path(outer, shade_c)
    body += path(inner, f"url(#{gid})")
    body += texture(cx, cy, rx, ry, light_c, shade_c, rnd, curls)
    body += path(outer, "none", ol())
    return defs, body


def texture(cx, cy, rx, ry, light_c, shade_c, rnd, curls):
    out = ""
    if curls == "curly":
        for _ in range(16):
            a = rnd.uniform(0, 2 * math.pi)
            r = math.sqrt(rnd.uniform(0.05, 0.75))
            x, y = cx + rx * 0.82 * r * math.cos(a), cy - 4 + ry * 0.72 * r * math.sin(a)
            s = rnd.uniform(5, 7)
            out += line_path(f"M{f2(x - s)} {f2(y)} a{f2(s)} {f2(s)} 0 1 1 {f2(s)} "
                             f"{f2(s)}", shade_c, 3, 'opacity="0.7"')
    else:
        for i in range(5):
            a = math.radians(200 + i * 28 + rnd.uniform(-8, 8))
            x, y = cx + rx * 0.58 * math.cos(a), cy - 6 + ry * 0.55 * math.sin(a)
            s = rnd.uniform(6, 9)
            out += line_path(f"M{f2(x - s)} {f2(y + 2)} Q{f2(x)} {f2(y - s)} {f2(x + s)} {f2(y + 2)}", shade_c, 3.2,
                             'opacity="0.55"')
    # highlight on the upper left, where the light comes from
    out += line_path(f"M{f2(cx - rx * 0.62)} {f2(cy - ry * 0.35)} Q{f2(cx - rx * 0.45)} {f2(cy - ry * 0.78)} "
                     f"{f2(cx - rx * 0.12)} {f2(cy - ry * 0.8)}", light_c, 6, 'opacity="0.9"')
    return out


def body_file(shape):
    rx, ry, n, k, droop = FLEECES[shape]
    rnd = random.Random(shape)
    defs, body = fleece_layers(*BODY_C, rx, ry, n, k, droop, "fleeceFill", D["fleece"], D["fleece2"],
                               D["fleece.shade"], D["fleece.light"], rnd, "curly" if shape == "curly" else "soft")
    return svg(BODY_W, BODY_H, body, defs)


def shorn_file():
    """The shorn body: smooth skin in the face tone with a short stubble of fleece on the back."""
    cx, cy, rx, ry = 100, 86, 66, 42
    d = (f"M{cx - rx} {cy} C{cx - rx} {cy - ry - 6} {cx + rx} {cy - ry - 6} {cx + rx} {cy} "
         f"C{cx + rx} {cy + ry + 4} {cx - rx} {cy + ry + 4} {cx - rx} {cy}Z")
    inner = (f"M{cx - rx + 5} {cy - 6} C{cx - rx + 5} {cy - ry - 4} {cx + rx - 5} {cy - ry - 4} {cx + rx - 5} {cy - 6} "
             f"C{cx + rx - 5} {cy + ry - 10} {cx - rx + 5} {cy + ry - 10} {cx - rx + 5} {cy - 6}Z")
    defs = vgrad("skinFill", mix(D["face"], WHITE, 0.25), D["face"])
    body = path(d, D["face.shade"]) + path(inner, "url(#skinFill)")
    # a little tuft left on the back, in the fleece colours, so the breed still shows
    tuft = bumpy(cx + 10, cy - ry + 2, 30, 11, 8, 0.35, -math.pi / 2)
    body += path(tuft, D["fleece"], ol(4))
    rnd = random.Random(7)
    for _ in range(9):
        x, y = rnd.uniform(cx - 45, cx + 45), rnd.uniform(cy - 8, cy + 18)
        body += line_path(f"M{f2(x)} {f2(y)} l2 -4", D["face.shade"], 2.5)
    body += line_path(f"M{cx - 42} {cy - 14} Q{cx - 30} {cy - 30} {cx - 8} {cy - 32}", WHITE, 5, 'opacity="0.6"')
    body += path(d, "none", ol())
    return svg(BODY_W, BODY_H, body, defs)


# ---------------------------------------------------------------- head, face, ears

def head_shape(cx, cy, sx=1.0, sy=1.0, dy=0.0):
    def p(x, y):
        return f"{f2(cx + x * sx)} {f2(cy + dy + y * sy)}"
    return (f"M{p(0, -34)} C{p(26, -34)} {p(39, -19)} {p(39, 0)} C{p(39, 22)} {p(22, 35)} {p(0, 35)} "
            f"C{p(-22, 35)} {p(-39, 22)} {p(-39, 0)} C{p(-39, -19)} {p(-26, -34)} {p(0, -34)}Z")


def head_file():
    cx, cy = HEAD_C
    defs = vgrad("faceFill", mix(D["face"], WHITE, 0.3), D["face"])
    body = path(head_shape(cx, cy), D["face.shade"])
    body += path(head_shape(cx, cy, 0.93, 0.84, -4), "url(#faceFill)")
    body += ellipse(cx - 21, cy + 13, 7.5, 4.8, BLUSH, 'opacity="0.75"')
    body += ellipse(cx + 21, cy + 13, 7.5, 4.8, BLUSH, 'opacity="0.75"')
    body += line_path(f"M{cx - 6} {cy + 14} Q{cx - 3} {cy + 19} {cx} {cy + 15} Q{cx + 3} {cy + 19} {cx + 6} {cy + 14}",
                      OUTLINE, 3)
    body += line_path(f"M{cx - 25} {cy - 16} Q{cx - 19} {cy - 24} {cx - 11} {cy - 26}", WHITE, 4, 'opacity="0.55"')
    body += path(head_shape(cx, cy), "none", ol())
    return svg(HEAD_W, HEAD_H, body, defs)


EYES = ((HEAD_C[0] - 13, HEAD_C[1] + 1), (HEAD_C[0] + 13, HEAD_C[1] + 1))


def eyes_file(kind):
    body = ""
    for x, y in EYES:
        if kind == "open":
            body += ellipse(x, y, 5.6, 7, EYE)
            body += circle(x + 1.6, y - 2.6, 2.2, WHITE)
        elif kind == "closed":
            body += line_path(f"M{x - 6} {y - 1} Q{x} {y + 5} {x + 6} {y - 1}", EYE, 3.4)
        elif kind == "happy":
            body += line_path(f"M{x - 6} {y + 2} Q{x} {y - 6} {x + 6} {y + 2}", EYE, 3.4)
        elif kind == "sleepy":
            body += path(f"M{x - 6} {y - 1} Q{x} {y + 9} {x + 6} {y - 1}Z", EYE)
            body += circle(x + 1.5, y + 1.5, 1.6, WHITE)
            body += line_path(f"M{x - 7} {y - 2} L{x + 7} {y - 2}", EYE, 3)
    return svg(HEAD_W, HEAD_H, body)


EAR_ATTACH = {"front": (46, 54), "back": (104, 54)}


def ear_file(style, side):
    sign = -1 if side == "front" else 1
    ax, ay = EAR_ATTACH[side]
    if style == "floppy":
        cx, cy = ax + sign * 14, ay + 9
        rot = -sign * 38
        g = f'transform="rotate({rot} {f2(cx)} {f2(cy)})"'
        body = f'<g {g}>' + ellipse(cx, cy, 17, 8.5, D["ear"], ol()) + \
            ellipse(cx + sign * 2, cy + 1, 10.5, 4.2, INNER_PINK) + \
            path(f"M{f2(cx - 15)} {f2(cy + 3)} Q{f2(cx)} {f2(cy + 10)} {f2(cx + 15)} {f2(cy + 3)}", "none",
                 f'stroke="{D["ear.shade"]}" stroke-width="3" stroke-linecap="round"') + '</g>'
    else:  # pointy, a fox's upright ear
        tip = (ax + sign * 20, ay - 36)
        base1, base2 = (ax - sign * 4, ay - 4), (ax + sign * 24, ay + 2)
        d = (f"M{f2(base1[0])} {f2(base1[1])} Q{f2(ax + sign * 2)} {f2(ay - 28)} {f2(tip[0])} {f2(tip[1])} "
             f"Q{f2(ax + sign * 28)} {f2(ay - 18)} {f2(base2[0])} {f2(base2[1])}Z")
        di = (f"M{f2(ax + sign * 4)} {f2(ay - 4)} Q{f2(ax + sign * 6)} {f2(ay - 22)} {f2(tip[0] - sign * 2)} "
              f"{f2(tip[1] + 8)} Q{f2(ax + sign * 20)} {f2(ay - 14)} {f2(ax + sign * 18)} {f2(ay)}Z")
        body = path(d, D["ear"], ol()) + path(di, INNER_PINK)
    return svg(HEAD_W, HEAD_H, body)


# ---------------------------------------------------------------- horns (head frame)

def spiral(cx, cy, r, turns, sign):
    p = []
    steps = int(40 * turns)
    for i in range(steps + 1):
        t = i / steps
        a = sign * (math.pi * 2 * turns * t) - math.pi / 2
        rr = r * (1 - 0.8 * t)
        p.append((cx + rr * math.cos(a) * sign, cy + rr * math.sin(a)))
    return "M" + " L".join(f"{f2(x)} {f2(y)}" for x, y in p)


def horns_file(kind):
    cx, cy = HEAD_C
    body = ""
    if kind == "curl":
        for sx, sign in ((cx - 34, -1), (cx + 34, 1)):
            c = (sx + sign * 2, cy - 18)
            body += circle(*c, 15.5, D["horn.shade"], ol())
            body += circle(c[0] - 1.5, c[1] - 2, 12, D["horn"])
            d = spiral(c[0], c[1], 12, 1.6, sign)
            body += line_path(d, D["horn.shade"], 3.5)
            body += line_path(f"M{f2(c[0] - 9)} {f2(c[1] - 7)} Q{f2(c[0] - 4)} {f2(c[1] - 12)} {f2(c[0] + 2)} "
                              f"{f2(c[1] - 12)}", D["horn.light"], 3)
    elif kind == "nubs":
        for sx in (cx - 17, cx + 17):
            d = f"M{sx - 8} {cy - 28} Q{sx - 5} {cy - 44} {sx} {cy - 44} Q{sx + 5} {cy - 44} {sx + 8} {cy - 28}Z"
            body += path(d, D["horn"], ol(4))
            body += line_path(f"M{sx - 3} {cy - 33} L{sx - 2} {cy - 40}", D["horn.light"], 2.5)
    elif kind == "long":
        for sx, sign in ((cx - 20, -1), (cx + 20, 1)):
            d = f"M{sx} {cy - 26} C{sx + 2 * sign} {cy - 44} {sx + 20 * sign} {cy - 56} {sx + 40 * sign} {cy - 50}"
            body += line_path(d, OUTLINE, 16)
            body += line_path(d, D["horn"], 10)
            body += line_path(f"M{sx + 3 * sign} {cy - 32} C{sx + 4 * sign} {cy - 44} {sx + 18 * sign} {cy - 52} "
                              f"{sx + 32 * sign} {cy - 51}", D["horn.light"], 3)
            for t in (0.25, 0.5, 0.75):
                x = sx + sign * (4 + 30 * t)
                y = cy - 30 - 22 * t + 8 * t * t
                body += line_path(f"M{f2(x - 3 * sign)} {f2(y - 4)} l{f2(5 * sign)} {f2(7)}", D["horn.shade"], 2.5)
    elif kind == "unicorn":
        d = f"M{cx - 10} {cy - 28} L{cx} {cy - 78} L{cx + 10} {cy - 28}Z"
        defs = vgrad("hornFill", D["horn.light"], D["horn"])
        body += path(d, "url(#hornFill)", ol(4.5))
        for j in range(4):
            y = cy - 36 - j * 11
            w = 8.5 - j * 1.9
            body += line_path(f"M{f2(cx - w)} {f2(y + 3)} L{f2(cx + w)} {f2(y - 3)}", D["horn.shade"], 2.5)
        body += sparkle(cx + 14, cy - 70, 6, WHITE)
        return svg(HEAD_W, HEAD_H, body, defs)
    return svg(HEAD_W, HEAD_H, body)


# ---------------------------------------------------------------- hats (own file, pivot at the bottom centre)

HAT_W, HAT_H = 110, 100
HAT_PIVOT = (55, 88)


def hat_file(kind):
    x0, y0 = HAT_PIVOT  # bottom centre, sits on the top of the head
    b = ""
    defs = ""
    if kind == "tuft":
        b += path(bumpy(x0, y0 - 10, 22, 11, 7, 0.45, -math.pi / 2), D["fleece"], ol())
        b += line_path(f"M{x0 - 12} {y0 - 16} Q{x0 - 6} {y0 - 24} {x0 + 2} {y0 - 22}", D["fleece.light"], 4)
    elif kind == "mohawk":
        for i, h in enumerate((18, 26, 30, 24)):
            x = x0 - 18 + i * 12
            b += path(f"M{x - 7} {y0 - 6} Q{x - 4} {y0 - 6 - h} {x + 3} {y0 - 8 - h} Q{x + 2} {y0 - 14} {x + 7} "
                      f"{y0 - 6}Z",
                      D["pattern"], ol(4))
    elif kind == "bow":
        c = (x0 + 14, y0 - 14)
        for s in (-1, 1):
            d = (f"M{c[0]} {c[1]} C{c[0] + s * 8} {c[1] - 16} {c[0] + s * 24} {c[1] - 14} {c[0] + s * 22} {c[1]} "
                 f"C{c[0] + s * 24} {c[1] + 14} {c[0] + s * 8} {c[1] + 14} {c[0]} {c[1]}Z")
            b += path(d, D["accent"], ol(4))
            b += line_path(f"M{c[0] + s * 8} {c[1] - 6} Q{c[0] + s * 14} {c[1] - 10} {c[0] + s * 18} {c[1] - 6}",
                           D["accent.light"], 3)
        b += circle(*c, 6, D["accent.shade"], ol(4))
    elif kind == "calyx":
        b += line_path(f"M{x0} {y0 - 20} Q{x0 + 2} {y0 - 34} {x0 + 10} {y0 - 40}", OUTLINE, 9)
        b += line_path(f"M{x0} {y0 - 20} Q{x0 + 2} {y0 - 34} {x0 + 10} {y0 - 40}", "#3FA34D", 4.5)
        leaf = [star_points(x0, y0 - 14, 24, 9, 5)]
        b += f'<polygon points="{pts(leaf[0])}" fill="#4DB55A" {ol(4.5)}/>'
        b += circle(x0 - 6, y0 - 20, 3, "#8BDB7A")
    elif kind == "sprout":
        b += line_path(f"M{x0} {y0 - 4} L{x0} {y0 - 24}", OUTLINE, 8)
        b += line_path(f"M{x0} {y0 - 4} L{x0} {y0 - 24}", "#4DB55A", 4)
        for s in (-1, 1):
            d = (f"M{x0} {y0 - 24} C{x0 + s * 6} {y0 - 44} {x0 + s * 28} {y0 - 42} {x0 + s * 30} {y0 - 36} "
                 f"C{x0 + s * 24} {y0 - 24} {x0 + s * 8} {y0 - 20} {x0} {y0 - 24}Z")
            b += path(d, "#6CC551", ol(4))
            b += line_path(f"M{x0 + s * 4} {y0 - 27} Q{x0 + s * 14} {y0 - 34} {x0 + s * 24} {y0 - 35}", "#A6E58F", 2.5)
    elif kind in ("flower", "daisy", "blossom"):
        petal, centre, n = {"flower": ("#F77FA0", "#FFC93C", 5), "daisy": (WHITE, "#FFC93C", 8),
                            "blossom": ("#FFC2D4", "#F77FA0", 5)}[kind]
        c = (x0 + 16, y0 - 16)
        r = 9 if n == 5 else 7
        for i in range(n):
            a = math.radians(-90 + i * 360 / n)
            b += ellipse(c[0] + r * math.cos(a), c[1] + r * math.sin(a), r * 0.85, r * 0.85 if n == 5 else r * 0.55,
                         petal, ol(3.5) + f' transform="rotate({f2(math.degrees(a) + 90)} '
                         f'{f2(c[0] + r * math.cos(a))} {f2(c[1] + r * math.sin(a))})"')
        b += circle(*c, 6, centre, ol(3.5))
        b += circle(c[0] - 1.5, c[1] - 1.5, 2, WHITE, 'opacity="0.8"')
        b += path(bumpy(x0 - 8, y0 - 8, 16, 8, 6, 0.4, -math.pi / 2), D["fleece"], ol(4)) if kind != "blossom" else ""
    elif kind == "beanie":
        d = f"M{x0 - 34} {y0 - 2} C{x0 - 34} {y0 - 46} {x0 + 34} {y0 - 46} {x0 + 34} {y0 - 2}Z"
        b += path(d, D["accent"], ol())
        for i in range(-2, 3):
            b += line_path(f"M{x0 + i * 12} {y0 - 10} L{x0 + i * 11} {y0 - 34 + abs(i) * 3}", D["accent.shade"], 3)
        b += f'<rect x="{x0 - 37}" y="{y0 - 12}" width="74" height="14" rx="7" fill="{WHITE}" {ol(4)}/>'
        b += path(bumpy(x0, y0 - 46, 10, 10, 7, 0.35, 0), WHITE, ol(4))
    elif kind == "chef":
        b += f'<rect x="{x0 - 22}" y="{y0 - 22}" width="44" height="20" rx="4" fill="{WHITE}" {ol(4)}/>'
        b += path(bumpy(x0, y0 - 38, 26, 16, 6, 0.4, math.pi), WHITE, ol(4))
        b += line_path(f"M{x0 - 10} {y0 - 20} L{x0 - 10} {y0 - 5} M{x0 + 6} {y0 - 20} L{x0 + 6} {y0 - 5}", "#E6DCCB", 3)
    elif kind == "witch":
        b += ellipse(x0, y0 - 6, 42, 10, "#7B4FA8", ol())
        d = (f"M{x0 - 24} {y0 - 8} C{x0 - 16} {y0 - 40} {x0 - 4} {y0 - 66} {x0 + 30} {y0 - 80} C{x0 + 12} "
             f"{y0 - 58} {x0 + 22} {y0 - 30} {x0 + 24} {y0 - 8}Z")
        b += path(d, "#8E62BD", ol())
        b += path(f"M{x0 - 22} {y0 - 16} Q{x0} {y0 - 22} {x0 + 24} {y0 - 16} L{x0 + 24} {y0 - 8} Q{x0} {y0 - 14} "
                  f"{x0 - 23} {y0 - 8}Z",
                  "#FFC93C", ol(3.5))
        b += rounded_star(x0 + 4, y0 - 42, 7, 3, "#FFE3A3", width=2.5)
    elif kind == "mushroom":
        d = (f"M{x0 - 42} {y0 - 6} C{x0 - 42} {y0 - 52} {x0 + 42} {y0 - 52} {x0 + 42} {y0 - 6} Q{x0} {y0 + 2} "
             f"{x0 - 42} {y0 - 6}Z")
        defs = vgrad("capFill", "#F27A68", "#D94F3E")
        b += path(d, "url(#capFill)", ol())
        for x, y, r in ((x0 - 20, y0 - 22, 7), (x0 + 6, y0 - 34, 8), (x0 + 26, y0 - 16, 6), (x0 - 2, y0 - 12, 4.5)):
            b += circle(x, y, r, WHITE, ol(3))
    elif kind == "sunflower":
        c = (x0 + 4, y0 - 22)
        for i in range(12):
            a = math.radians(i * 30)
            px, py = c[0] + 17 * math.cos(a), c[1] + 17 * math.sin(a)
            b += ellipse(px, py, 9, 5, "#FFC93C", ol(3) + f' transform="rotate({i * 30} {f2(px)} {f2(py)})"')
        b += circle(*c, 12, "#8A5A36", ol(3.5))
        for i in range(6):
            a = math.radians(i * 60 + 20)
            b += circle(c[0] + 6 * math.cos(a), c[1] + 6 * math.sin(a), 1.6, "#5B3A29")
    elif kind == "halo":
        b += ellipse(x0, y0 - 46, 28, 9, "none", f'stroke="{OUTLINE}" stroke-width="10"')
        b += ellipse(x0, y0 - 46, 28, 9, "none", 'stroke="#FFD35C" stroke-width="5"')
        b += ellipse(x0 - 6, y0 - 53, 10, 2, "#FFF3C4")
    elif kind == "antennae":
        for s in (-1, 1):
            b += line_path(f"M{x0 + s * 10} {y0 - 6} Q{x0 + s * 14} {y0 - 36} {x0 + s * 26} {y0 - 44}", OUTLINE, 4)
            b += circle(x0 + s * 27, y0 - 46, 7, D["pattern"], ol(4))
            b += circle(x0 + s * 25, y0 - 48, 2.2, WHITE)
    elif kind == "acorn":
        d = (f"M{x0 - 30} {y0 - 6} C{x0 - 32} {y0 - 36} {x0 + 32} {y0 - 36} {x0 + 30} {y0 - 6} Q{x0} {y0 + 2} "
             f"{x0 - 30} {y0 - 6}Z")
        b += path(d, "#A8703F", ol())
        for i in range(-2, 3):
            b += line_path(f"M{x0 + i * 11 - 5} {y0 - 12} l10 -10 M{x0 + i * 11 - 5} {y0 - 22} l10 10", "#8A5A30", 2.5)
        b += line_path(f"M{x0} {y0 - 30} Q{x0 + 2} {y0 - 40} {x0 + 10} {y0 - 42}", OUTLINE, 6)
    elif kind == "stem":
        b += f'<rect x="{x0 - 6}" y="{y0 - 30}" width="12" height="26" rx="4" fill="#6B8A3A" {ol(4)}/>'
        d = (f"M{x0 + 4} {y0 - 20} C{x0 + 14} {y0 - 40} {x0 + 38} {y0 - 36} {x0 + 40} {y0 - 26} C{x0 + 30} "
             f"{y0 - 14} {x0 + 14} {y0 - 14} {x0 + 4} {y0 - 20}Z")
        b += path(d, "#6CC551", ol(4))
        b += line_path(f"M{x0 - 4} {y0 - 24} Q{x0 - 22} {y0 - 30} {x0 - 20} {y0 - 44} Q{x0 - 14} {y0 - 50} "
                       f"{x0 - 10} {y0 - 42}",
                       "#4DB55A", 3)
    elif kind == "flowercrown":
        b += line_path(f"M{x0 - 34} {y0 - 8} Q{x0} {y0 - 20} {x0 + 34} {y0 - 8}", "#4DB55A", 5)
        cols = ("#F77FA0", "#FFE3A3", "#B48CF0", "#FFFFFF", "#F77FA0")
        for i, colr in enumerate(cols):
            x = x0 - 30 + i * 15
            y = y0 - 10 - 8 * math.sin(math.pi * (i + 0.5) / 5) + 2
            for j in range(5):
                a = math.radians(j * 72)
                b += circle(x + 5 * math.cos(a), y + 5 * math.sin(a), 4.5, colr, ol(2.5))
            b += circle(x, y, 3, "#FFC93C", ol(2))
    elif kind == "party":
        d = f"M{x0 - 18} {y0 - 6} L{x0 + 4} {y0 - 62} L{x0 + 22} {y0 - 6}Z"
        defs = vgrad("partyFill", D["accent.light"], D["accent"])
        b += path(d, "url(#partyFill)", ol())
        b += line_path(f"M{x0 - 12} {y0 - 22} L{x0 + 17} {y0 - 24} M{x0 - 5} {y0 - 40} L{x0 + 11} "
                       f"{y0 - 42}", "#FFC93C", 4)
        b += circle(x0 + 4, y0 - 64, 7, "#5CB8F0", ol(3.5))
    elif kind == "crown":
        p = [(x0 - 30, y0 - 4), (x0 - 34, y0 - 40), (x0 - 16, y0 - 24), (x0, y0 - 48), (x0 + 16, y0 - 24),
             (x0 + 34, y0 - 40), (x0 + 30, y0 - 4)]
        defs = vgrad("goldFill", "#FFE07A", "#F2A91C")
        b += f'<polygon points="{pts(p)}" fill="url(#goldFill)" {ol()}/>'
        for x, y in ((x0 - 34, y0 - 40), (x0, y0 - 48), (x0 + 34, y0 - 40)):
            b += circle(x, y, 5, "#FFF3C4", ol(3))
        b += circle(x0, y0 - 16, 5.5, "#EF6F5B", ol(3))
        b += circle(x0 - 17, y0 - 13, 4, "#5CB8F0", ol(3))
        b += circle(x0 + 17, y0 - 13, 4, "#6CC551", ol(3))
    elif kind == "tiara":
        d = f"M{x0 - 32} {y0 - 6} Q{x0} {y0 - 20} {x0 + 32} {y0 - 6}"
        b += line_path(d, OUTLINE, 9) + line_path(d, "#DDEBFF", 4.5)
        for x, h in ((x0 - 20, 14), (x0, 26), (x0 + 20, 14)):
            y = y0 - 14 if x != x0 else y0 - 16
            gem = f"M{x} {y - h} L{x + 7} {y - h / 2} L{x} {y} L{x - 7} {y - h / 2}Z"
            b += path(gem, "#9FE3FF", ol(3.5))
            b += path(f"M{x} {y - h} L{x + 7} {y - h / 2} L{x} {y - h / 2}Z", "#E8FAFF")
    elif kind == "flame":
        defs = vgrad("flameFill", "#FFE07A", "#F2622E")
        d = (f"M{x0 - 22} {y0 - 4} C{x0 - 34} {y0 - 26} {x0 - 14} {y0 - 36} {x0 - 12} {y0 - 56} "
             f"C{x0 - 2} {y0 - 44} {x0 + 2} {y0 - 40} {x0 + 4} {y0 - 70} C{x0 + 18} {y0 - 52} {x0 + 28} "
             f"{y0 - 40} {x0 + 26} {y0 - 24} "
             f"C{x0 + 32} {y0 - 30} {x0 + 34} {y0 - 36} {x0 + 34} {y0 - 40} C{x0 + 42} {y0 - 22} {x0 + 34} "
             f"{y0 - 4} {x0 + 22} {y0 - 4}Z")
        b += path(d, "url(#flameFill)", ol())
        b += path(f"M{x0 - 6} {y0 - 6} C{x0 - 12} {y0 - 18} {x0 - 2} {y0 - 26} {x0 + 4} {y0 - 40} C{x0 + 12} {y0 - 24} "
                  f"{x0 + 16} {y0 - 14} {x0 + 10} {y0 - 6}Z", "#FFF0A8")
    elif kind == "clover":
        b += line_path(f"M{x0 + 4} {y0 - 6} Q{x0 + 6} {y0 - 18} {x0 + 10} {y0 - 26}", "#3F8F3A", 4)
        c = (x0 + 10, y0 - 32)
        for i in range(4):
            a = math.radians(45 + i * 90)
            px, py = c[0] + 8 * math.cos(a), c[1] + 8 * math.sin(a)
            b += path(f"M{f2(c[0])} {f2(c[1])} C{f2(px - 10 * math.sin(a) + 4 * math.cos(a))} "
                      f"{f2(py + 10 * math.cos(a) + 4 * math.sin(a))} {f2(px + 10 * math.sin(a) + 4 * math.cos(a))} "
                      f"{f2(py - 10 * math.cos(a) + 4 * math.sin(a))} {f2(c[0])} {f2(c[1])}Z", "#5CC24F", ol(3.5))
        b += circle(*c, 2.5, "#A6E58F")
    elif kind == "leaf":
        b += line_path(f"M{x0 + 2} {y0 - 6} L{x0 + 4} {y0 - 20}", OUTLINE, 7) + \
            line_path(f"M{x0 + 2} {y0 - 6} L{x0 + 4} {y0 - 20}", "#8A5A36", 3.5)
        d = (f"M{x0 + 4} {y0 - 20} C{x0 + 10} {y0 - 40} {x0 + 34} {y0 - 40} {x0 + 38} {y0 - 32} C{x0 + 30} "
             f"{y0 - 18} {x0 + 14} {y0 - 14} {x0 + 4} {y0 - 20}Z")
        b += path(d, "#6CC551", ol(4))
        b += line_path(f"M{x0 + 8} {y0 - 22} Q{x0 + 20} {y0 - 30} {x0 + 32} {y0 - 32}", "#A6E58F", 2.5)
    elif kind == "lavender":
        for s, h in ((-1, 34), (0, 42), (1, 34)):
            x = x0 + s * 12
            b += line_path(f"M{x0} {y0 - 6} Q{x} {y0 - 16} {x + s * 2} {y0 - h}", "#4DB55A", 3.5)
            for j in range(4):
                y = y0 - h + j * 6
                b += ellipse(x + s * 2 + (2 if j % 2 else -2), y, 4.5, 3.5, "#A57FE0", ol(2.5))
    elif kind == "beret":
        b += ellipse(x0, y0 - 14, 38, 14, D["accent"], ol())
        b += ellipse(x0 - 6, y0 - 18, 20, 5, D["accent.light"], 'opacity="0.7"')
        b += line_path(f"M{x0 + 6} {y0 - 28} L{x0 + 10} {y0 - 36}", OUTLINE, 5)
    return svg(HAT_W, HAT_H, b, defs)


# ---------------------------------------------------------------- legs, tail, shadow

LEG_W, LEG_H = 30, 60
LEG_PIVOT = (15, 6)


def leg_file(far):
    fill = D["leg.shade"] if far else D["leg"]
    hoof = D["leg.deep"]
    b = f'<rect x="5" y="0" width="20" height="52" rx="10" fill="{fill}"/>'
    b += path("M5 40 L25 40 L25 44 Q25 53 15 53 Q5 53 5 44Z", hoof)
    if not far:
        b += line_path("M10 8 L10 30", light_or(fill), 3, 'opacity="0.45"')
    b += f'<rect x="5" y="-8" width="20" height="61" rx="10" fill="none" {ol()}/>'
    return svg(LEG_W, LEG_H, b)


def light_or(c):
    return mix(c, WHITE, 0.45)


def tail_file(kind):
    b = ""
    if kind == "tuft":
        b += path(bumpy(22, 22, 13, 11, 7, 0.4, 0), D["fleece"], ol())
        b += line_path("M14 18 Q18 12 24 12", D["fleece.light"], 3)
    elif kind == "bushy":
        d = "M6 30 C10 10 34 0 48 10 C44 14 42 18 44 22 C36 34 18 40 6 30Z"
        b += path(d, D["fleece"], ol())
        b += path("M48 10 C44 14 42 18 44 22 C40 20 36 14 40 8 C43 7 46 8 48 10Z", WHITE, ol(3.5))
    elif kind == "wisp":
        b += path("M8 24 C16 8 30 30 44 14 C42 30 30 38 8 30Z", D["fleece"], ol(4))
    return svg(56, 44, b)


def shadow_file():
    return svg(200, 30, ellipse(100, 15, 92, 11, OUTLINE, 'opacity="0.16"'))


# ---------------------------------------------------------------- patterns (body frame, inside the fleece)

def inside(rnd, n, rx=58, ry=30, cx=100, cy=72, min_gap=16):
    """Spread points over the fleece's inner area, away from each other."""
    out = []
    tries = 0
    while len(out) < n and tries < 2000:
        tries += 1
        a = rnd.uniform(0, 2 * math.pi)
        r = math.sqrt(rnd.uniform(0, 1))
        p = (cx + rx * r * math.cos(a), cy + ry * r * math.sin(a))
        if all((p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2 > min_gap ** 2 for q in out):
            out.append(p)
    return out


def pattern_file(kind):
    rnd = random.Random(kind)
    c, cs, cl = D["pattern"], D["pattern.shade"], D["pattern.light"]
    b, defs = "", ""
    if kind == "spots":
        for (x, y), r in zip(inside(rnd, 5, min_gap=30), (13, 10, 12, 8, 11)):
            b += path(blob(x, y, r, rnd), c, ol(3.5))
    elif kind == "cowpatch":
        for (x, y), r in zip(((68, 62), (126, 80), (140, 50)), (20, 17, 10)):
            b += path(blob(x, y, r, rnd, 9, 0.3), c, ol(3.5))
    elif kind == "seeds":
        for x, y in inside(rnd, 14, 62, 34, min_gap=15):
            b += path(f"M{f2(x)} {f2(y - 4)} Q{f2(x + 3.5)} {f2(y + 1)} {f2(x)} {f2(y + 4)} "
                      f"Q{f2(x - 3.5)} {f2(y + 1)} {f2(x)} {f2(y - 4)}Z", c)
    elif kind == "chips":
        for x, y in inside(rnd, 9, 60, 32, min_gap=20):
            b += path(blob(x, y, 5, rnd, 6, 0.3), c)
    elif kind == "swirl":
        for x, y in inside(rnd, 5, 54, 28, min_gap=30):
            b += line_path(spiral(x, y, 10, 1.3, 1), c, 4)
    elif kind == "moons":
        for x, y in inside(rnd, 5, 58, 30, min_gap=28):
            b += path(f"M{f2(x)} {f2(y - 9)} A9 9 0 1 0 {f2(x + 7)} {f2(y + 6)} A7 7 0 1 1 {f2(x)} {f2(y - 9)}Z", c,
                      ol(2.5))
    elif kind == "stars":
        for (x, y), r in zip(inside(rnd, 5, 58, 30, min_gap=28), (9, 7, 10, 6, 8)):
            b += rounded_star(x, y, r, r * 0.45, c, width=2.5)
    elif kind == "stripes":
        for x in (70, 104, 138):
            h = 34 if x != 104 else 40
            d = f"M{x} {72 - h} Q{x + 6} 72 {x} {72 + h}"
            b += line_path(d, c, 15)
    elif kind == "zebra":
        for x in (58, 80, 102, 124, 146):
            h = 26 + (8 if 80 <= x <= 124 else 0)
            b += path(f"M{x - 4} {72 - h} Q{x + 8} {72 - h / 3} {x} 72 Q{x + 8} {72 + h / 3} {x + 2} {72 + h} "
                      f"L{x - 3} {72 + h - 6} Q{x + 2} {72 + h / 3} {x - 5} 72 Q{x + 2} {72 - h / 3} {x - 8} "
                      f"{72 - h + 4}Z", c)
    elif kind == "band":
        b += path("M80 30 Q96 26 126 30 Q132 72 126 114 Q104 118 80 114 Q74 72 80 30Z", c)
    elif kind == "belly":
        b += path("M44 96 Q100 76 156 96 Q140 116 100 118 Q60 116 44 96Z", c)
    elif kind == "snowflakes":
        for (x, y), r in zip(inside(rnd, 5, 58, 30, min_gap=28), (9, 7, 9, 6, 8)):
            for i in range(3):
                a = math.radians(i * 60)
                b += line_path(f"M{f2(x - r * math.cos(a))} {f2(y - r * math.sin(a))} "
                               f"L{f2(x + r * math.cos(a))} {f2(y + r * math.sin(a))}", c, 3)
            b += circle(x, y, 2.2, c)
    elif kind == "raindrops":
        for x, y in inside(rnd, 7, 58, 30, min_gap=22):
            b += path(f"M{f2(x)} {f2(y - 8)} Q{f2(x + 6)} {f2(y + 1)} {f2(x)} {f2(y + 5)} "
                      f"Q{f2(x - 6)} {f2(y + 1)} {f2(x)} {f2(y - 8)}Z", c, ol(2.5))
    elif kind == "bolts":
        for x, y, s in ((70, 64, 1.0), (128, 76, 1.15), (108, 48, 0.7)):
            p = [(0, -14), (8, -14), (3, -3), (10, -3), (-5, 16), (-1, 2), (-8, 2)]
            b += f'<polygon points="{pts([(x + px * s, y + py * s) for px, py in p])}" fill="{c}" {ol(2.5)}/>'
    elif kind == "rainbow":
        cols = ("#EF6F5B", "#FFA94D", "#FFC93C", "#6CC551", "#5CB8F0", "#A57FE0")
        for i, colr in enumerate(cols):
            r = 56 - i * 8
            b += line_path(f"M{100 - r} 98 A{r} {r * 0.72} 0 0 1 {100 + r} 98", colr, 8.5)
    elif kind == "facets":
        for x, y, s in ((70, 70, 1.0), (104, 54, 0.8), (130, 80, 1.1), (96, 94, 0.6), (148, 56, 0.6)):
            d = f"M{x} {y - 14 * s} L{x + 10 * s} {y} L{x} {y + 14 * s} L{x - 10 * s} {y}Z"
            b += path(d, cl, f'stroke="{cs}" stroke-width="2.5" stroke-linejoin="round"')
            b += path(f"M{x} {y - 14 * s} L{x + 10 * s} {y} L{x} {y}Z", WHITE, 'opacity="0.8"')
    elif kind == "petals":
        for x, y in inside(rnd, 8, 60, 32, min_gap=20):
            a = rnd.uniform(0, 360)
            b += path(f"M{f2(x)} {f2(y + 6)} C{f2(x - 8)} {f2(y)} {f2(x - 4)} {f2(y - 7)} {f2(x)} {f2(y - 4)} "
                      f"C{f2(x + 4)} {f2(y - 7)} {f2(x + 8)} {f2(y)} {f2(x)} {f2(y + 6)}Z", c,
                      f'transform="rotate({f2(a)} {f2(x)} {f2(y)})"')
    elif kind == "sprigs":
        for x, y in inside(rnd, 5, 56, 26, min_gap=28):
            b += line_path(f"M{f2(x)} {f2(y + 10)} L{f2(x + 2)} {f2(y - 10)}", "#5FAE57", 2.5)
            for j in range(4):
                b += ellipse(x + 2 + (2 if j % 2 else -2), y - 9 + j * 5, 3.2, 2.6, c)
    elif kind == "clovers":
        for x, y in inside(rnd, 6, 58, 30, min_gap=24):
            for i in range(3):
                a = math.radians(-90 + i * 120)
                b += circle(x + 4.5 * math.cos(a), y + 4.5 * math.sin(a), 4.5, c)
    elif kind == "leaves":
        for x, y in inside(rnd, 5, 56, 28, min_gap=28):
            a = rnd.uniform(-40, 40)
            p = star_points(x, y, 10, 5, 5)
            b += f'<polygon points="{pts(p)}" fill="{c}" {ol(2.5)} transform="rotate({f2(a)} {f2(x)} {f2(y)})"/>'
    elif kind == "ribs":
        for x in (64, 86, 114, 136):
            bow = (x - 100) * 0.25
            b += line_path(f"M{x} 36 Q{x + bow} 72 {x} 108", cs, 4)
    elif kind == "confetti":
        cols = ("#EF6F5B", "#5CB8F0", "#6CC551", "#FFC93C", "#A57FE0")
        for i, (x, y) in enumerate(inside(rnd, 14, 62, 34, min_gap=15)):
            colr = cols[i % len(cols)]
            if i % 3 == 0:
                b += circle(x, y, 4, colr)
            else:
                b += f'<rect x="{f2(x - 2.5)}" y="{f2(y - 5)}" width="5" height="10" rx="2" fill="{colr}" ' \
                     f'transform="rotate({rnd.randint(-60, 60)} {f2(x)} {f2(y)})"/>'
    elif kind == "flames":
        for x, s in ((66, 1.0), (100, 1.2), (134, 1.0)):
            y = 96
            d = (f"M{x - 12 * s} {y} C{x - 16 * s} {y - 20 * s} {x - 4 * s} {y - 22 * s} {x} {y - 40 * s} "
                 f"C{x + 6 * s} {y - 26 * s} {x + 16 * s} {y - 20 * s} {x + 12 * s} {y}Z")
            b += path(d, c)
            b += path(f"M{x - 5 * s} {y} C{x - 7 * s} {y - 10 * s} {x} {y - 14 * s} {x + 1 * s} {y - 22 * s} "
                      f"C{x + 5 * s} {y - 12 * s} {x + 8 * s} {y - 8 * s} {x + 5 * s} {y}Z", cl)
    elif kind == "lemons":
        for x, y in inside(rnd, 4, 54, 26, min_gap=34):
            b += circle(x, y, 10, cl, ol(3))
            for i in range(6):
                a = math.radians(i * 60)
                b += line_path(f"M{f2(x)} {f2(y)} L{f2(x + 8 * math.cos(a))} {f2(y + 8 * math.sin(a))}", c, 2)
    elif kind == "hearts":
        for x, y in inside(rnd, 5, 56, 28, min_gap=28):
            b += path(f"M{f2(x)} {f2(y + 7)} C{f2(x - 12)} {f2(y - 2)} {f2(x - 6)} {f2(y - 11)} {f2(x)} {f2(y - 4)} "
                      f"C{f2(x + 6)} {f2(y - 11)} {f2(x + 12)} {f2(y - 2)} {f2(x)} {f2(y + 7)}Z", c, ol(2.5))
    elif kind == "scales":
        for row in range(3):
            for i in range(5 - (row % 2)):
                x = 60 + i * 20 + (10 if row % 2 else 0)
                y = 52 + row * 18
                b += path(f"M{x - 9} {y} Q{x} {y + 14} {x + 9} {y}", "none",
                          f'stroke="{c}" stroke-width="3.5" stroke-linecap="round"')
    return svg(BODY_W, BODY_H, b, defs)


# ---------------------------------------------------------------- extras

WING_W, WING_H = 150, 110
WING_PIVOT = (75, 96)


def wings_file(kind):
    x0, y0 = WING_PIVOT
    b, defs = "", ""
    if kind in ("angel", "phoenix"):
        for s, dx in ((1, 18), (-1, -14)):
            x = x0 + dx
            d = (f"M{x} {y0} C{x + s * 6} {y0 - 34} {x + s * 34} {y0 - 64} {x + s * 58} {y0 - 68} "
                 f"C{x + s * 58} {y0 - 56} {x + s * 54} {y0 - 52} {x + s * 48} {y0 - 48} "
                 f"C{x + s * 54} {y0 - 44} {x + s * 50} {y0 - 36} {x + s * 40} {y0 - 32} "
                 f"C{x + s * 44} {y0 - 26} {x + s * 38} {y0 - 18} {x + s * 28} {y0 - 14} "
                 f"C{x + s * 26} {y0 - 6} {x + s * 14} {y0 + 2} {x} {y0}Z")
            fill = D["accent"] if s > 0 else D["accent.shade"]
            b += path(d, fill, ol())
            b += line_path(f"M{x + s * 10} {y0 - 12} Q{x + s * 22} {y0 - 38} {x + s * 46} {y0 - 58}", D["accent.light"],
                           3.5, 'opacity="0.8"')
    elif kind == "bee":
        for s, dx, rot in ((1, 12, 28), (-1, -6, -22)):
            cx, cy = x0 + dx + s * 20, y0 - 36
            b += ellipse(cx, cy, 18, 30, "#DDF3FF", ol(4) + f' opacity="0.92" transform="rotate({rot} {cx} {cy})"')
            b += ellipse(cx - 4, cy - 10, 5, 11, WHITE, f'opacity="0.8" transform="rotate({rot} {cx} {cy})"')
    elif kind in ("bat", "dragon"):
        for s, dx in ((1, 14), (-1, -10)):
            x = x0 + dx
            d = (f"M{x} {y0} L{x + s * 8} {y0 - 58} L{x + s * 54} {y0 - 70} "
                 f"Q{x + s * 50} {y0 - 46} {x + s * 56} {y0 - 30} Q{x + s * 40} {y0 - 36} {x + s * 36} {y0 - 16} "
                 f"Q{x + s * 22} {y0 - 24} {x + s * 18} {y0 - 4}Z")
            fill = D["accent"] if s > 0 else D["accent.shade"]
            b += path(d, fill, ol())
            for t in (0.35, 0.7):
                b += line_path(f"M{x + s * 8} {y0 - 56} L{f2(x + s * (18 + 34 * t))} {f2(y0 - 8 - 30 * t)}",
                               D["accent.shade"] if s > 0 else D["accent"], 3)
            b += circle(x + s * 8, y0 - 58, 4, D["accent.light"], ol(3))
    elif kind == "fairy":
        for s, dx in ((1, 12), (-1, -8)):
            x = x0 + dx
            up = (f"M{x} {y0 - 8} C{x + s * 10} {y0 - 70} {x + s * 56} {y0 - 80} {x + s * 52} {y0 - 44} "
                  f"C{x + s * 50} {y0 - 26} {x + s * 20} {y0 - 12} {x} {y0 - 8}Z")
            lo = (f"M{x} {y0 - 6} C{x + s * 24} {y0 - 14} {x + s * 44} {y0 - 2} {x + s * 34} {y0 + 8} "
                  f"C{x + s * 24} {y0 + 14} {x + s * 8} {y0 + 4} {x} {y0 - 6}Z")
            for dd in (up, lo):
                b += path(dd, "#F6DAFF", ol(4) + ' opacity="0.92"')
            b += circle(x + s * 34, y0 - 50, 4, WHITE, 'opacity="0.9"')
    return svg(WING_W, WING_H, b, defs)


def spikes_file():
    """A dragon's ridge along the back, drawn behind the fleece."""
    b = ""
    for i in range(6):
        t = 0.14 + i * 0.145
        a = math.pi + t * math.pi
        x, y = BODY_C[0] + 78 * math.cos(a), BODY_C[1] + 50 * math.sin(a)
        nx, ny = math.cos(a), math.sin(a)
        tip = (x + nx * 24, y + ny * 24 - 4)
        p = [(x + ny * 9 - nx * 2, y - nx * 9 - ny * 2), tip, (x - ny * 9 - nx * 2, y + nx * 9 - ny * 2)]
        b += f'<polygon points="{pts(p)}" fill="{D["horn"]}" {ol(4)}/>'
    return svg(BODY_W, BODY_H, b)


def collar_file():
    cx, cy = HEAD_C
    b = line_path(f"M{cx - 24} {cy + 30} Q{cx} {cy + 42} {cx + 24} {cy + 30}", OUTLINE, 11)
    b += line_path(f"M{cx - 24} {cy + 30} Q{cx} {cy + 42} {cx + 24} {cy + 30}", D["accent"], 6)
    b += path(f"M{cx - 8} {cy + 48} Q{cx - 8} {cy + 34} {cx} {cy + 34} Q{cx + 8} {cy + 34} {cx + 8} {cy + 48}Z",
              "#FFC93C", ol(3.5))
    b += circle(cx, cy + 48, 2.5, OUTLINE)
    return svg(HEAD_W, HEAD_H, b)


def glasses_file():
    b = ""
    for x, y in EYES:
        b += circle(x, y, 10, WHITE, ol(3.5) + ' fill-opacity="0.25"')
    b += line_path(f"M{EYES[0][0] + 10} {EYES[0][1] - 1} L{EYES[1][0] - 10} {EYES[1][1] - 1}", OUTLINE, 3)
    return svg(HEAD_W, HEAD_H, b)


def sparkles_file():
    b = ""
    for x, y, r, colr in ((34, 40, 9, "#FFE07A"), (232, 34, 7, WHITE), (24, 150, 6, WHITE), (240, 140, 8, "#FFE07A"),
                          (132, 18, 5, WHITE)):
        b += sparkle(x, y, r, colr)
    return svg(256, 200, b)


def aura_file():
    defs = ('<radialGradient id="auraFill" cx="50%" cy="50%" r="50%">'
            '<stop offset="0%" stop-color="#FFE9A8" stop-opacity="0.9"/>'
            '<stop offset="100%" stop-color="#FFE9A8" stop-opacity="0"/></radialGradient>')
    return svg(256, 200, ellipse(140, 104, 124, 92, "url(#auraFill)"), defs)


def cane_file():
    b = line_path("M16 14 Q16 2 28 2 Q40 2 40 14 L40 96", OUTLINE, 11)
    b += line_path("M16 14 Q16 2 28 2 Q40 2 40 14 L40 96", "#B07A4E", 6)
    b += line_path("M38 20 L38 80", "#D9A878", 2)
    return svg(48, 104, b)


def wisps_file():
    """A ghost has no legs: soft trailing wisps under its body."""
    b = ""
    for x, s in ((60, 1.0), (100, 1.15), (140, 0.9)):
        d = (f"M{x - 18 * s} 100 C{x - 16 * s} 124 {x + 4 * s} 118 {x} 134 C{x + 14 * s} 124 {x + 18 * s} 112 "
             f"{x + 18 * s} 100Z")
        b += path(d, D["fleece.shade"], ol(4))
    return svg(BODY_W, BODY_H + 10, b)


def sick_file():
    """The sickness overlay: a dizzy swirl, a cold green tinge and a sweat drop, over the whole frame."""
    b = ""
    b += ellipse(70, 100, 30, 26, "#9BD68A", 'opacity="0.35"')
    b += line_path(spiral(70, 36, 13, 1.6, 1), "#7E57C2", 4)
    b += line_path(spiral(100, 46, 8, 1.4, -1), "#7E57C2", 3.5)
    b += path("M112 70 Q120 82 112 88 Q104 82 112 70Z", "#9FD9FF", ol(3))
    b += f'<rect x="150" y="86" width="36" height="14" rx="5" fill="#FFE3C7" {ol(3.5)} transform="rotate(-20 168 93)"/>'
    b += line_path("M160 90 L176 86 M162 96 L178 92", "#E2B896", 2, 'transform="rotate(-20 168 93)"')
    return svg(256, 200, b)
