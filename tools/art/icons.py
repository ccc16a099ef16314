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

from artlib import (BLUSH, BUTTER, CORAL, CREAM, EYE, LEAF, OUTLINE, SKY, SUN, TAN, WHITE, bumpy, circle,  # noqa
                    ellipse, f2, light, line_path, mix, path, shade, sparkle, svg, vgrad, write)
from items import face  # noqa: E402
from themelib import arc, disc, glint, rrect, soft_star, stroke  # noqa: E402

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


def main():
    app()


if __name__ == "__main__":
    main()
