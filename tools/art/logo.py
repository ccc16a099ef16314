#!/usr/bin/env python3
"""Writes the game's name as a logo in each language: chunky rounded letters drawn as strokes, cream on brown.

Every letter is a few strokes in a box of 100 units (baseline at 0, the top at -100). A word is drawn in passes
over the same strokes: a brown base dropped a little below (the letters' depth), the brown outline, a butter tone
for the lower side and the cream face lifted above it, so that the letters look like soft iced biscuits.

Run from the worktree root: python3 tools/art/logo.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from artlib import BUTTER, CREAM, OUTLINE, WHITE, bumpy, ellipse, f2, line_path, path, svg, write  # noqa
from items import face  # noqa: E402

ROOT = "resources/Art/Logo"
W, H = 600, 260
MARGIN = 8  # clear space at the sides
SHEEP_TOP = 40  # the highest the sheep sits while it stays whole in the box

# Latin: cap height 100, x-height 66.
LATIN = {
    "O": (92, ["M46 -100 C72 -100 92 -78 92 -50 C92 -22 72 0 46 0 C20 0 0 -22 0 -50 C0 -78 20 -100 46 -100Z"]),
    "v": (52, ["M0 -66 L26 0 L52 -66"]),
    "a": (56, ["M54 -33 C54 -52 42 -66 27 -66 C12 -66 0 -52 0 -33 C0 -14 12 0 27 0 C42 0 54 -14 54 -33Z",
               "M56 -66 L56 0"]),
    "n": (50, ["M0 -66 L0 0", "M0 -38 C2 -58 14 -66 26 -66 C40 -66 50 -58 50 -40 L50 0"]),
    "d": (56, ["M54 -33 C54 -52 42 -66 27 -66 C12 -66 0 -52 0 -33 C0 -14 12 0 27 0 C42 0 54 -14 54 -33Z",
               "M56 -104 L56 0"]),
    "r": (38, ["M0 -66 L0 0", "M0 -36 C4 -56 18 -66 36 -64"]),
    "e": (54, ["M3 -34 L53 -34 C53 -54 42 -66 27 -66 C11 -66 0 -52 0 -33 C0 -12 13 0 29 0 C40 0 48 -5 52 -12"]),
    "l": (6, ["M3 -104 L3 -12 C3 -4 6 0 10 0"]),
}

# Katakana, in a square box of 100; the small a sits low and narrow.
KANA = {
    "オ": (100, ["M10 -70 L90 -70", "M62 -100 L62 -6 C62 2 56 4 46 2", "M58 -64 C46 -40 30 -22 8 -10"]),
    "ヴ": (100, ["M48 -104 L48 -84", "M14 -84 L14 -62", "M14 -84 L80 -84 C80 -44 60 -16 30 -2",
                "M84 -104 L90 -92", "M98 -108 L104 -96"]),
    "ァ": (72, ["M12 -62 L64 -62 C60 -50 52 -42 42 -36", "M38 -46 C38 -22 26 -8 10 -2"]),
    "ン": (100, ["M14 -84 L32 -70", "M14 -10 C50 -18 76 -40 90 -82"]),
    "ド": (100, ["M36 -104 L36 0", "M38 -64 L72 -46", "M70 -104 L76 -92", "M84 -108 L90 -96"]),
    "レ": (100, ["M28 -98 L28 -6 C54 -12 76 -30 90 -56"]),
    "ル": (100, ["M36 -92 C36 -42 28 -16 8 -2", "M64 -96 L64 -6 C76 -10 86 -22 94 -40"]),
}

# Traditional Chinese, in a square box of 100.
HAN = {
    "奧": (100, ["M50 -106 L40 -96", "M18 -44 L18 -92 L82 -92 L82 -44", "M32 -70 L68 -70", "M50 -84 L50 -50",
                "M35 -84 L40 -78", "M65 -84 L60 -78", "M47 -66 L34 -55", "M53 -66 L66 -55", "M6 -34 L94 -34",
                "M50 -44 C48 -18 34 -6 10 0", "M54 -28 C62 -12 76 -4 94 -2"]),
    "凡": (100, ["M26 -92 C26 -46 22 -20 6 -2", "M26 -92 L68 -92 L68 -18 C68 -6 72 -2 80 -2 L90 -2 L92 -16",
                "M40 -66 L52 -50"]),
    "卓": (100, ["M50 -106 L50 -80", "M52 -94 L72 -94", "M26 -80 L74 -80 L74 -40 L26 -40Z", "M26 -60 L74 -60",
                "M6 -24 L94 -24", "M50 -40 L50 4"]),
    "爾": (100, ["M8 -96 L92 -96", "M50 -96 L50 -78", "M32 -90 L38 -82", "M68 -90 L62 -82",
                "M16 0 L16 -76 L84 -76 L84 -8 C84 -2 80 0 72 0", "M50 -76 L50 -2", "M26 -66 L41 -52",
                "M41 -66 L26 -52", "M59 -66 L74 -52", "M74 -66 L59 -52", "M26 -40 L41 -26", "M41 -40 L26 -26",
                "M59 -40 L74 -26", "M74 -40 L59 -26"]),
}


class Style:
    def __init__(self, face_width, outline, depth, lip):
        self.face = face_width  # the cream stroke, in glyph units
        self.outline = outline  # brown on each side of it
        self.depth = depth  # how far the brown base drops below
        self.lip = lip  # how much of the butter lower side shows


def layout(text, font, gap, bounce=0.0):
    """Places each letter: (x, strokes, tilt); returns them and the width of the word."""
    placed = []
    x = 0.0
    for i, ch in enumerate(text):
        width, strokes = font[ch]
        tilt = bounce * (1 if i % 2 == 0 else -1)
        placed.append((x, width, strokes, tilt))
        x += width + gap
    return placed, x - gap


def strokes_markup(placed, colour, width, dy=0.0, extra=""):
    body = ""
    for x, w, strokes, tilt in placed:
        d = " ".join(strokes)
        body += (f'<g transform="translate({f2(x)} {f2(dy)}) rotate({f2(tilt)} {f2(w / 2)} -50)">'
                 f'{line_path(d, colour, width, extra)}</g>')
    return body


def word(placed, style):
    st = style
    edge = st.face + 2 * st.outline
    b = strokes_markup(placed, OUTLINE, edge, st.depth)
    b += strokes_markup(placed, OUTLINE, edge)
    b += strokes_markup(placed, BUTTER, st.face)
    b += strokes_markup(placed, CREAM, st.face - st.lip, -st.lip / 2)
    return b


def sheep(cx, cy, s, flip=False):
    """A small round sheep, the wool-cloud motif of the logo."""
    sx = -1 if flip else 1
    b = f'<g transform="translate({f2(cx)} {f2(cy)}) scale({f2(s * sx)} {f2(s)})">'
    for x in (-18, 14):
        b += f'<rect x="{x - 5}" y="16" width="12" height="30" rx="5" fill="#6E4B3B" {_ol(4)}/>'
    b += path(bumpy(0, 0, 40, 30, 11, 0.22, 0.3), WHITE, _ol(5))
    b += path(bumpy(0, 6, 30, 18, 8, 0.2, 0.4), "none", 'stroke="#EDE4D3" stroke-width="4" opacity="0.8"')
    b += ellipse(-44, -4, 10, 6, "#F4CDB4", _ol(4) + ' transform="rotate(-25 -44 -4)"')
    b += ellipse(-34, 2, 20, 18, "#FFE6D2", _ol(5))
    b += path(bumpy(-32, -16, 14, 8, 6, 0.35), WHITE, _ol(4))
    b += "</g>"
    b += f'<g transform="translate({f2(cx - 34 * s * sx)} {f2(cy + 4 * s)}) scale({f2(s * 0.62)})">'
    b += face(0, 0, 1.0) + "</g>"
    return b


def _ol(width):
    return f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def puff(cx, cy, r):
    return path(bumpy(cx, cy, r, r * 0.7, 7, 0.3), WHITE, _ol(4))


def logo(text, font, gap, style, scale, bounce=0.0, height=None):
    placed, width = layout(text, font, gap, bounce)
    edge = style.face / 2 + style.outline
    scale = min(scale, (W - 2 * MARGIN) / (width + 2 * edge))
    pad = edge * scale
    x0 = (W - width * scale) / 2
    text_height = (height or 100) * scale
    baseline = (H + text_height) / 2 + 16 - style.depth * scale / 2
    b = f'<g transform="translate({f2(x0)} {f2(baseline)}) scale({f2(scale)})">{word(placed, style)}</g>'
    right = x0 + width * scale + pad
    top = baseline - text_height - pad
    b += puff(x0 - pad + 10, top + 18, 20) + puff(x0 - pad + 42, top + 4, 13)
    b += sheep(min(right - 44, W - 56), max(SHEEP_TOP, top - 14), 1.0, flip=True)
    return svg(W, H, b)


def main():
    latin = Style(face_width=20, outline=7, depth=7, lip=6)
    write(f"{ROOT}/en.svg", logo("Ovandrel", LATIN, 27, latin, 1.0, bounce=3, height=104))
    kana = Style(face_width=16, outline=6, depth=6, lip=5)
    write(f"{ROOT}/jp.svg", logo("オヴァンドレル", KANA, 4, kana, 0.86))
    han = Style(face_width=10, outline=5, depth=5, lip=3.5)
    write(f"{ROOT}/zh-tw.svg", logo("奧凡卓爾", HAN, 16, han, 1.1))


if __name__ == "__main__":
    main()
