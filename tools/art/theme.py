#!/usr/bin/env python3
"""Writes the interface theme: frames, buttons, tabs, bars, badges and the small currency pictures.

Sizes are interface units (the 720 x 1280 layout). Stretchable pieces are drawn so that every row and column
between their slice margins is alike; the margins are written to Theme/theme.json beside the pictures.

Run from the worktree root: python3 tools/art/theme.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from artlib import (BUTTER, CORAL, CREAM, LEAF, OUTLINE, SKY, SUN, TAN, WHITE, circle, ellipse, light,  # noqa
                    line_path, mix, path, shade, sparkle, svg, vgrad, write)
from themelib import disc, glint, lipped, rrect, soft_star, stroke, top_rrect  # noqa: E402

ROOT = "resources/Art/Theme"
LINE = 5.0  # the outline of large frames, in interface units
THIN = 4.0  # the outline of small pieces
ORANGE = "#FFA62B"
PINK = "#F2668B"
TRACK = "#EDE3D3"
BUTTON_COLOURS = {"blue": SKY, "green": LEAF, "red": CORAL, "yellow": SUN, "cream": CREAM}
BAR_COLOURS = {"green": LEAF, "orange": ORANGE, "pink": PINK}

slices = {}
sizes = {}


def piece(name, width, height, body, defs="", margins=None):
    """Writes one picture; margins (left, top, right, bottom) mark it as stretchable in nine slices."""
    write(f"{ROOT}/{name}.svg", svg(width, height, body, defs))
    sizes[name] = [width, height]
    if margins:
        slices[name] = dict(zip(("left", "top", "right", "bottom"), margins))


# ---------------------------------------------------------------- frames

def panel():
    """The window frame: a wooden rim around a cream body, both outlined, the rim darker along the bottom."""
    s, r, rim = 160, 36, 16
    b = path(rrect(3, 3, s - 6, s - 6, r), shade(TAN, 0.2))
    b += path(rrect(3, 3, s - 6, s - 12, r), TAN)
    b += line_path(f"M{r} 9.5 L{s - r} 9.5", light(TAN, 0.4), 3, 'opacity="0.8"')
    b += path(rrect(3, 3, s - 6, s - 6, r), "none", stroke(LINE))
    inner = rrect(rim, rim, s - 2 * rim, s - 2 * rim - 4, r - rim + 6)
    b += path(inner, shade(CREAM, 0.06))
    b += path(rrect(rim, rim, s - 2 * rim, s - 2 * rim - 10, r - rim + 6), CREAM)
    b += path(inner, "none", stroke(THIN))
    piece("panel", s, s, b, margins=(48, 48, 48, 52))


def card():
    """An inset box inside a panel: a picture frame, a list row, a breed's gallery slot."""
    s, r = 96, 24
    b = path(rrect(2.5, 2.5, s - 5, s - 5, r), shade(CREAM, 0.1))
    b += path(rrect(2.5, 2.5, s - 5, s - 11, r), WHITE)
    b += path(rrect(2.5, 2.5, s - 5, s - 5, r), "none", stroke(THIN))
    piece("card", s, s, b, margins=(30, 30, 30, 32))


def card_green():
    """A pale green slot: a breed in the gallery, a sheep in a list."""
    s, r, fill = 96, 24, "#E6F4DC"
    b = path(rrect(2.5, 2.5, s - 5, s - 5, r), shade(fill, 0.1))
    b += path(rrect(2.5, 2.5, s - 5, s - 11, r), fill)
    b += path(rrect(2.5, 2.5, s - 5, s - 5, r), "none", stroke(THIN))
    piece("card_green", s, s, b, margins=(30, 30, 30, 32))


def backdrop():
    """The sky and meadow behind a sheep's portrait in a panel; drawn whole, scaled to its frame."""
    w, h, r = 360, 240, 24
    defs = vgrad("backdropSky", "#7CCBF5", "#D6F1FF") + vgrad("backdropGrass", "#9BDC78", LEAF)
    b = path(rrect(2.5, 2.5, w - 5, h - 5, r), "url(#backdropSky)")
    b += path(f"M2.5 170 Q90 138 180 150 Q270 162 357.5 140 L357.5 {h - 2.5 - r} Q357.5 {h - 2.5} {357.5 - r} "
              f"{h - 2.5} L{2.5 + r} {h - 2.5} Q2.5 {h - 2.5} 2.5 {h - 2.5 - r}Z", "url(#backdropGrass)")
    b += ellipse(70, 52, 34, 13, WHITE, 'opacity="0.85"') + ellipse(96, 44, 22, 14, WHITE, 'opacity="0.85"')
    b += ellipse(290, 80, 26, 10, WHITE, 'opacity="0.7"')
    b += path(rrect(2.5, 2.5, w - 5, h - 5, r), "none", stroke(THIN))
    piece("backdrop", w, h, b, defs)


def banner():
    """The red title ribbon across the top of a panel."""
    w, h = 320, 88
    b = lipped(3, 3, w - 6, h - 6, 30, CORAL, 12, LINE)
    piece("banner", w, h, b, margins=(44, 36, 44, 40))


def close():
    s = 96
    b = disc(48, 48, 40, CREAM, LINE, lip=7)
    for d in ("M34 34 L62 62", "M62 34 L34 62"):
        b += line_path(d, OUTLINE, 10)
    piece("close", s, s, b)


def buttons():
    w, h = 200, 88
    for name, colour in BUTTON_COLOURS.items():
        b = lipped(3, 3, w - 6, h - 6, 28, colour, 11, LINE)
        piece(f"button_{name}", w, h, b, margins=(40, 36, 40, 40))


def tabs():
    w, h = 176, 80
    on = path(top_rrect(3, 3, w - 6, h - 3, 26), CREAM)
    on += line_path("M30 12 L146 12", WHITE, 4, 'opacity="0.9"')
    on += path(top_rrect(3, 3, w - 6, h - 3, 26), "none", stroke(LINE))
    piece("tab_on", w, h, on, margins=(36, 36, 36, 12))
    off = path(top_rrect(3, 11, w - 6, h - 11, 24), shade(BUTTER, 0.16))
    off += path(top_rrect(3, 11, w - 6, h - 19, 24), BUTTER)
    off += line_path("M30 20 L146 20", light(BUTTER, 0.6), 4, 'opacity="0.9"')
    off += path(top_rrect(3, 11, w - 6, h - 11, 24), "none", stroke(LINE))
    piece("tab_off", w, h, off, margins=(36, 40, 36, 12))


def bars():
    """The bar track and its fills; a fill is drawn over the track at the same size, sliced to its width."""
    w, h, r = 240, 32, 16
    t = path(rrect(2.5, 2.5, w - 5, h - 5, r - 2.5), TRACK)
    t += path(rrect(5, 5, w - 10, 7, 3.5), shade(TRACK, 0.1), 'opacity="0.8"')
    t += path(rrect(2.5, 2.5, w - 5, h - 5, r - 2.5), "none", stroke(THIN))
    piece("bar_track", w, h, t, margins=(18, 14, 18, 14))
    for name, colour in BAR_COLOURS.items():
        f = path(rrect(4.5, 4.5, w - 9, h - 9, r - 4.5), shade(colour, 0.14))
        f += path(rrect(4.5, 4.5, w - 9, h - 13, r - 4.5), colour)
        f += path(rrect(12, 8, w - 24, 4.5, 2.25), light(colour, 0.6), 'opacity="0.9"')
        piece(f"bar_{name}", w, h, f, margins=(18, 14, 18, 14))


def slider():
    w, h, r = 240, 28, 14
    t = path(rrect(2.5, 2.5, w - 5, h - 5, r - 2.5), TRACK)
    t += path(rrect(5, 5, w - 10, 6, 3), shade(TRACK, 0.1), 'opacity="0.8"')
    t += path(rrect(2.5, 2.5, w - 5, h - 5, r - 2.5), "none", stroke(THIN))
    piece("slider_track", w, h, t, margins=(16, 12, 16, 12))
    f = path(rrect(4.5, 4.5, w - 9, h - 9, r - 4.5), shade(SKY, 0.14))
    f += path(rrect(4.5, 4.5, w - 9, h - 12, r - 4.5), SKY)
    f += path(rrect(10, 7.5, w - 20, 3.5, 1.75), light(SKY, 0.6), 'opacity="0.9"')
    piece("slider_fill", w, h, f, margins=(16, 12, 16, 12))
    k = disc(30, 30, 24, CREAM, THIN, lip=5)
    k += circle(30, 28, 7, SKY, stroke(3))
    piece("slider_knob", 60, 60, k)


def toggles():
    w, h = 112, 60
    for name, colour, knob_x in (("on", LEAF, 82), ("off", "#D9CDBB", 30)):
        b = lipped(3, 3, w - 6, h - 6, 27, colour, 6, THIN, highlight=False)
        b += path(rrect(20, 10, w - 40, 5, 2.5), light(colour, 0.55), 'opacity="0.8"')
        b += disc(knob_x, 28, 21, CREAM, THIN, lip=4)
        piece(f"toggle_{name}", w, h, b)


def input_box():
    w, h, r = 240, 72, 20
    b = path(rrect(2.5, 2.5, w - 5, h - 5, r), WHITE)
    b += path(f"M{r} 7 L{w - r} 7", "none", f'stroke="{shade(CREAM, 0.1)}" stroke-width="5" stroke-linecap="round"')
    b += path(rrect(2.5, 2.5, w - 5, h - 5, r), "none", stroke(THIN))
    piece("input", w, h, b, margins=(28, 28, 28, 28))


# ---------------------------------------------------------------- labels and plates

def price_tag():
    """A luggage-tag label with a string hole at its pointed left end; the price is written on its body."""
    w, h = 168, 64
    d = (f"M6 32 L30 7 Q33 4 38 4 L{w - 20} 4 Q{w - 4} 4 {w - 4} 20 L{w - 4} {h - 20} "
         f"Q{w - 4} {h - 4} {w - 20} {h - 4} L38 {h - 4} Q33 {h - 4} 30 {h - 7}Z")
    b = path(d, shade(SUN, 0.22))
    b += path(f"M6 32 L30 7 Q33 4 38 4 L{w - 20} 4 Q{w - 4} 4 {w - 4} 20 L{w - 4} {h - 26} "
              f"Q{w - 4} {h - 10} {w - 20} {h - 10} L38 {h - 10} Q33 {h - 10} 30 {h - 13} L10 36Z", SUN)
    b += path(rrect(44, 11, w - 70, 5, 2.5), light(SUN, 0.6), 'opacity="0.9"')
    b += path(d, "none", stroke(THIN))
    b += circle(28, 32, 6, CREAM, stroke(3.5))
    piece("price_tag", w, h, b, margins=(48, 28, 28, 28))


def nameplate():
    """The player's plate in the top corner: level badge on the left, name and bar on the right."""
    w, h, r = 300, 100, 30
    b = path(rrect(3, 3, w - 6, h - 6, r), shade(CREAM, 0.1))
    b += path(rrect(3, 3, w - 6, h - 12, r), CREAM)
    b += path(rrect(3, 3, w - 6, h - 6, r), "none", stroke(LINE))
    piece("nameplate", w, h, b, margins=(40, 40, 40, 44))


def name_tag():
    """The small pale label over a sheep or a figure on the farm."""
    w, h = 120, 40
    b = path(rrect(2, 2, w - 4, h - 4, 18), "#EEF6E4", 'opacity="0.92"')
    b += path(rrect(2, h - 10, w - 4, 8, 4), "#D8E8C8", 'opacity="0.6"')
    piece("name_tag", w, h, b, margins=(20, 18, 20, 18))


def level_badge():
    s = 96
    b = disc(48, 48, 40, SUN, LINE, lip=8)
    b += f'<circle cx="48" cy="46" r="31" fill="none" stroke="{light(SUN, 0.45)}" stroke-width="3" opacity="0.8"/>'
    piece("level_badge", s, s, b)


def pill():
    """A currency counter; the coin or gem sits over its left end."""
    w, h = 240, 56
    b = path(rrect(3, 3, w - 6, h - 6, 25), shade(CREAM, 0.1))
    b += path(rrect(3, 3, w - 6, h - 11, 25), CREAM)
    b += path(rrect(3, 3, w - 6, h - 6, 25), "none", stroke(THIN))
    piece("pill", w, h, b, margins=(30, 26, 30, 26))


def bar_button():
    """The frame of a bottom-bar button: a rounded butter square with a lip; the icon and label go on top."""
    s = 128
    b = lipped(3, 3, s - 6, s - 6, 28, BUTTER, 11, LINE, highlight=False)
    b += path(rrect(24, 12, s - 48, 6, 3), light(BUTTER, 0.7), 'opacity="0.95"')
    piece("bar_button", s, s, b, margins=(36, 36, 36, 40))


def red_dot():
    s = 40
    b = disc(20, 20, 15, CORAL, 3.5, lip=3)
    piece("red_dot", s, s, b)


# ---------------------------------------------------------------- speech

def dialogue():
    """The dialogue box along the bottom of the screen; its name plate sits over its top-left edge."""
    s, r = 160, 32
    b = path(rrect(3, 3, s - 6, s - 6, r), shade(CREAM, 0.12))
    b += path(rrect(3, 3, s - 6, s - 13, r), CREAM)
    b += line_path(f"M{r} 10 L{s - r} 10", WHITE, 4, 'opacity="0.9"')
    b += path(rrect(3, 3, s - 6, s - 6, r), "none", stroke(LINE))
    piece("dialogue", s, s, b, margins=(44, 44, 44, 48))
    w, h = 200, 64
    n = lipped(3, 3, w - 6, h - 6, 24, CORAL, 8, THIN)
    piece("dialogue_name", w, h, n, margins=(32, 26, 32, 30))


def speech():
    """A speech bubble whose tail, in the bottom-left corner slice, points down at the speaker."""
    w, h, r = 200, 140, 40
    bh = 108
    d = (f"M{r} 3 L{w - r} 3 Q{w - 3} 3 {w - 3} {r} L{w - 3} {bh - r} Q{w - 3} {bh} {w - r} {bh} "
         f"L66 {bh} Q52 {h - 10} 30 {h - 5} Q40 {bh + 12} 36 {bh} L{r} {bh} Q3 {bh} 3 {bh - r} L3 {r} Q3 3 {r} 3Z")
    b = path(d, WHITE)
    b += path(f"M8 {bh - 30} Q10 {bh - 4} {r} {bh - 4} L{w - r} {bh - 4} Q{w - 10} {bh - 4} {w - 8} {bh - 30}",
              "none", f'stroke="{shade(CREAM, 0.1)}" stroke-width="6" stroke-linecap="round"')
    b += path(d, "none", stroke(THIN))
    piece("speech", w, h, b, margins=(72, 44, 44, h - bh + r))


# ---------------------------------------------------------------- small pictures

def stars():
    s = 64
    full = path(soft_star(32, 34, 28, 13), shade(SUN, 0.2))
    full += f'<g transform="translate(0 -2.5)">{path(soft_star(32, 34, 27, 12.5), SUN)}</g>'
    full += line_path("M22 24 L28 20", light(SUN, 0.7), 4, 'opacity="0.95"')
    full += path(soft_star(32, 34, 28, 13), "none", stroke(THIN))
    piece("star_full", s, s, full)
    empty = path(soft_star(32, 34, 28, 13), "#E6DCCB")
    empty += path(soft_star(32, 34, 18, 8), "#D6C9B4", 'opacity="0.7"')
    empty += path(soft_star(32, 34, 28, 13), "none", stroke(THIN))
    piece("star_empty", s, s, empty)


def coin():
    s = 64
    b = disc(32, 32, 27, SUN, THIN, lip=5)
    b += f'<circle cx="32" cy="30.5" r="19" fill="{shade(SUN, 0.12)}" {stroke(2.5, mix(SUN, OUTLINE, 0.45))}/>'
    b += path(soft_star(32, 31, 12, 5.6), light(SUN, 0.45), stroke(2.2, mix(SUN, OUTLINE, 0.45)))
    b += glint(19, 18, 2.5)
    piece("coin", s, s, b)


def gem():
    s = 64
    top, mid, bottom = 14, 26, 56
    outer = f"M18 {top} L46 {top} L58 {mid} L32 {bottom} L6 {mid}Z"
    b = path(outer, SKY)
    b += path(f"M6 {mid} L58 {mid} L32 {bottom}Z", shade(SKY, 0.12))
    b += path(f"M18 {top} L26 {mid} L32 {top}Z M32 {top} L38 {mid} L46 {top}Z", light(SKY, 0.45))
    b += path(f"M6 {mid} L26 {mid} L32 {bottom}Z", light(SKY, 0.25))
    b += line_path(f"M6 {mid} L58 {mid} M26 {mid} L32 {bottom} L38 {mid} M18 {top} L26 {mid} L32 {top} "
                   f"L38 {mid} L46 {top}", mix(SKY, OUTLINE, 0.5), 2)
    b += path(outer, "none", stroke(THIN))
    b += sparkle(50, 12, 6, WHITE, outline=False)
    piece("gem", s, s, b)


def ticket():
    w, h = 96, 64
    d = ("M10 8 L86 8 Q90 8 90 12 L90 24 Q82 24 82 32 Q82 40 90 40 L90 52 Q90 56 86 56 L10 56 Q6 56 6 52 "
         "L6 40 Q14 40 14 32 Q14 24 6 24 L6 12 Q6 8 10 8Z")
    b = path(d, shade(CORAL, 0.2))
    b += path("M10 8 L86 8 Q90 8 90 12 L90 24 Q82 24 82 32 Q82 40 90 40 L90 48 L6 48 L6 40 Q14 40 14 32 "
              "Q14 24 6 24 L6 12 Q6 8 10 8Z", CORAL)
    b += line_path("M64 14 L64 50", light(CORAL, 0.5), 3, 'stroke-dasharray="4 5"')
    b += path(soft_star(38, 31, 13, 6), SUN, stroke(2.5))
    b += line_path("M16 14 L30 14", light(CORAL, 0.6), 3.5, 'opacity="0.9"')
    b += path(d, "none", stroke(THIN))
    piece("ticket", w, h, b)


def main():
    panel()
    card()
    card_green()
    backdrop()
    banner()
    close()
    buttons()
    tabs()
    bars()
    slider()
    toggles()
    input_box()
    price_tag()
    nameplate()
    name_tag()
    level_badge()
    pill()
    bar_button()
    red_dot()
    dialogue()
    speech()
    stars()
    coin()
    gem()
    ticket()
    table = {name: ({"size": sizes[name], "slice": slices[name]} if name in slices else {"size": sizes[name]})
             for name in sorted(sizes)}
    lines = [f'  "{name}": {json.dumps(entry)}' for name, entry in table.items()]
    with open(f"{ROOT}/theme.json", "w") as f:
        f.write("{\n" + ",\n".join(lines) + "\n}\n")


if __name__ == "__main__":
    main()
