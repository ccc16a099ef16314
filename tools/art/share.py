#!/usr/bin/env python3
"""Writes the picture that goes with a shared farm: a 1024 x 1024 square of the title's meadow under its sky, the
English logo in the sky and three sheep grazing in front, composed from the finished title, logo and portrait art.

Each piece is taken whole from its SVG file and placed with a transform; the ids of its gradients get a prefix of
their own, so that pieces cannot take each other's fills. Then render the PNG that the game reads:
svg2png resources/Icon/P2BLOLGg1024x1024.svg resources/Icon/P2BLOLGg1024x1024.png 1024 1024

Run from the worktree root: python3 tools/art/share.py
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))

from artlib import f2, svg, write  # noqa: E402

OUT = "resources/Icon/P2BLOLGg1024x1024.svg"
SIZE = 1024
ART = "resources/Art"

# The title's frame is 960 x 1280; widened to the square it is cut from the sky down to the fence.
TITLE_LAYERS = ["sky", "clouds", "hills", "meadow", "fence"]
TITLE_SCALE = SIZE / 960
TITLE_TOP = -300
LOGO = ("Logo/en.svg", 600, (SIZE - 600 * 1.35) / 2, 70, 1.35)
# Breed, left edge, top, scale (a portrait is 256 x 200), and whether it looks the other way.
SHEEP = [
    ("Sheep/Portraits/AB03001.svg", 40, 620, 1.45, False),
    ("Sheep/Portraits/AA01001.svg", 330, 600, 1.75, False),
    ("Sheep/Portraits/AA02001.svg", 640, 640, 1.4, True),
]


def piece(path, prefix):
    """The defs and the body of an SVG file, with its ids made its own."""
    with open(os.path.join(ART, path)) as f:
        text = f.read()
    inner = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S)
    inner = inner[:inner.rindex("</svg>")]
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', inner)
    inner = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", inner)
    inner = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', inner)
    return inner


def placed(path, prefix, x, y, scale, flip_width=None):
    flip = f" translate({f2(flip_width)} 0) scale(-1 1)" if flip_width else ""
    return (f'<g transform="translate({f2(x)} {f2(y)}) scale({scale:.4f}){flip}">'
            f"{piece(path, prefix)}</g>")


def main():
    body = ""
    for i, layer in enumerate(TITLE_LAYERS):
        body += placed(f"Title/{layer}.svg", f"t{i}_", 0, TITLE_TOP, TITLE_SCALE)
    for i, (path, x, y, scale, flip) in enumerate(SHEEP):
        body += placed(path, f"s{i}_", x, y, scale, 256 if flip else None)
    path, _, x, y, scale = LOGO
    body += placed(path, "logo_", x, y, scale)
    write(OUT, svg(SIZE, SIZE, body))


if __name__ == "__main__":
    main()
