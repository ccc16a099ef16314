#!/usr/bin/env python3
"""Writes the farm's two zone buttons, the arrows that move the view up to the plots and back down.

Run from the repository root.
"""

OUTLINE = "#5B3A29"
FACE_TOP, FACE_BOTTOM = "#FFF8E7", "#FFE3A3"
ARROW_TOP, ARROW_BOTTOM = "#7CCBF5", "#3E9FDB"

UP = "M60 28 L88 58 L72 58 L72 88 L48 88 L48 58 L32 58 Z"
DOWN = "M60 92 L88 62 L72 62 L72 32 L48 32 L48 62 L32 62 Z"


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0%" stop-color="{top}"/><stop offset="100%" stop-color="{bottom}"/></linearGradient>')


def button(arrow):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="120" height="124" viewBox="0 0 120 124">'
            f'<defs>{gradient("face", FACE_TOP, FACE_BOTTOM)}{gradient("arrow", ARROW_TOP, ARROW_BOTTOM)}</defs>'
            f'<circle cx="60" cy="66" r="52" fill="{OUTLINE}" opacity="0.25"/>'
            f'<circle cx="60" cy="60" r="52" fill="url(#face)" stroke="{OUTLINE}" stroke-width="6"/>'
            '<path d="M28 44 Q36 24 60 20" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" '
            'opacity="0.8"/>'
            f'<path d="{arrow}" fill="url(#arrow)" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>'
            '</svg>')


if __name__ == "__main__":
    for name, arrow in (("zoneUp", UP), ("zoneDown", DOWN)):
        with open(f"resources/Art/Farm/{name}.svg", "w") as f:
            f.write(button(arrow))
