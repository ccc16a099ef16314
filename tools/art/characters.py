#!/usr/bin/env python3
"""Writes the four farm characters: dialogue portraits, and for three of them a walking figure.

The figures use the sheep's clip names and part names where a part is alike (root, shadow, body, head, eyes, the
legs), so the same animator drives a sheep and a farmhand. Run from the worktree root.
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))

from artlib import (BLUSH, EYE, OUTLINE, WHITE, circle, ellipse, f2, light, line_path, ol, path, shade, svg,  # noqa
                    vgrad, write)

ROOT = "resources/Art/Characters"
SKIN = "#FFE2CC"

CHARACTERS = {
    # id: looks. Luna is the farm's own keeper and is only ever seen in the dialogue window.
    "luna": {"hair": "#B9A2E8", "style": "long", "top": "#FFF8E7", "trim": "#EF6F5B", "legs": "#7E6AB8",
             "shoes": "#5B3A29", "extra": "moonpin", "eyes": EYE},
    "alex": {"hair": "#8A5A36", "style": "messy", "top": "#FFE3A3", "trim": "#EF6F5B", "legs": "#5C8FD6",
             "shoes": "#6B4128", "extra": "bandana", "eyes": EYE, "overalls": "#5CB8F0"},
    "edward": {"hair": "#3E3236", "style": "parted", "top": "#FFFFFF", "trim": "#2E3A8C", "legs": "#3A3A58",
               "shoes": "#2F2A30", "extra": "bowtie", "eyes": EYE, "vest": "#2E3A8C"},
    "charlotte": {"hair": "#FFD45C", "style": "pigtails", "top": "#F77FA0", "trim": "#FFFFFF", "legs": "#F77FA0",
                  "shoes": "#C24D6E", "extra": "ribbon", "eyes": EYE},
}
FIGURES = ["alex", "edward", "charlotte"]
SLOT_IN_SCENE = {"luna": "LunaPortrait", "alex": "AlexPortrait", "edward": "EdwardPortrait",
                 "charlotte": "CharlottePortrait"}
CHAR_IDS = {"luna": "", "alex": "CHAR_ALEX", "edward": "CHAR_ED", "charlotte": "CHAR_CH"}


def face_features(cx, cy, s, eyes="open", c=EYE):
    b = ""
    for x in (cx - 17 * s, cx + 17 * s):
        if eyes == "open":
            b += ellipse(x, cy, 6 * s, 8 * s, c)
            b += circle(x + 2 * s, cy - 3 * s, 2.4 * s, WHITE)
        elif eyes == "closed":
            b += line_path(f"M{f2(x - 6 * s)} {f2(cy)} Q{f2(x)} {f2(cy + 6 * s)} {f2(x + 6 * s)} {f2(cy)}", c,
                           3.5 * s)
        else:
            b += line_path(f"M{f2(x - 6 * s)} {f2(cy + 2 * s)} Q{f2(x)} {f2(cy - 6 * s)} {f2(x + 6 * s)} "
                           f"{f2(cy + 2 * s)}", c, 3.5 * s)
    return b


def mouth_and_blush(cx, cy, s):
    b = ellipse(cx - 27 * s, cy + 12 * s, 8 * s, 5 * s, BLUSH, 'opacity="0.75"')
    b += ellipse(cx + 27 * s, cy + 12 * s, 8 * s, 5 * s, BLUSH, 'opacity="0.75"')
    b += line_path(f"M{f2(cx - 6 * s)} {f2(cy + 12 * s)} Q{f2(cx)} {f2(cy + 18 * s)} {f2(cx + 6 * s)} "
                   f"{f2(cy + 12 * s)}", OUTLINE, 3.2 * s)
    return b


def back_hair(cx, cy, s, look):
    """The hair that falls behind the shoulders, drawn before the body."""
    hair, style = look["hair"], look["style"]
    hs = shade(hair, 0.2)
    b = ""
    if style == "long":
        b += path(f"M{f2(cx - 52 * s)} {f2(cy - 10 * s)} C{f2(cx - 66 * s)} {f2(cy + 50 * s)} {f2(cx - 74 * s)} "
                  f"{f2(cy + 96 * s)} {f2(cx - 60 * s)} {f2(cy + 112 * s)} L{f2(cx + 60 * s)} {f2(cy + 112 * s)} "
                  f"C{f2(cx + 74 * s)} {f2(cy + 96 * s)} {f2(cx + 66 * s)} {f2(cy + 50 * s)} {f2(cx + 52 * s)} "
                  f"{f2(cy - 10 * s)}Z", hs, ol(5 * s))
    if style == "pigtails":
        for sx in (-1, 1):
            x = cx + sx * 56 * s
            b += path(f"M{f2(x - sx * 6 * s)} {f2(cy - 18 * s)} C{f2(x + sx * 30 * s)} {f2(cy - 16 * s)} "
                      f"{f2(x + sx * 34 * s)} {f2(cy + 30 * s)} {f2(x + sx * 22 * s)} {f2(cy + 58 * s)} "
                      f"C{f2(x + sx * 18 * s)} {f2(cy + 40 * s)} {f2(x + sx * 4 * s)} {f2(cy + 30 * s)} "
                      f"{f2(x - sx * 8 * s)} {f2(cy + 10 * s)}Z", hair, ol(5 * s))
            b += line_path(f"M{f2(x - 4 * s)} {f2(cy + 10 * s)} Q{f2(x + sx * 4 * s)} {f2(cy + 30 * s)} "
                           f"{f2(x + sx * 8 * s)} {f2(cy + 44 * s)}", hs, 3 * s)
    return b


def head(cx, cy, s, look, defs, gid):
    """Hair behind, the face, hair in front; eyes are left to the caller (they blink)."""
    hair, style = look["hair"], look["style"]
    hs = shade(hair, 0.2)
    b = ""
    # face
    defs.append(vgrad(gid, light(SKIN, 0.3), SKIN))
    fd = (f"M{f2(cx)} {f2(cy - 46 * s)} C{f2(cx + 36 * s)} {f2(cy - 46 * s)} {f2(cx + 50 * s)} {f2(cy - 20 * s)} "
          f"{f2(cx + 50 * s)} {f2(cy + 4 * s)} C{f2(cx + 50 * s)} {f2(cy + 34 * s)} {f2(cx + 28 * s)} "
          f"{f2(cy + 46 * s)} "
          f"{f2(cx)} {f2(cy + 46 * s)} C{f2(cx - 28 * s)} {f2(cy + 46 * s)} {f2(cx - 50 * s)} {f2(cy + 34 * s)} "
          f"{f2(cx - 50 * s)} {f2(cy + 4 * s)} C{f2(cx - 50 * s)} {f2(cy - 20 * s)} {f2(cx - 36 * s)} "
          f"{f2(cy - 46 * s)} "
          f"{f2(cx)} {f2(cy - 46 * s)}Z")
    b += path(fd, f"url(#{gid})", ol(5 * s))
    b += ellipse(cx - 51 * s, cy + 6 * s, 7 * s, 10 * s, SKIN, ol(4 * s))
    b += ellipse(cx + 51 * s, cy + 6 * s, 7 * s, 10 * s, SKIN, ol(4 * s))
    b += mouth_and_blush(cx, cy + 6 * s, s)
    # fringe
    if style == "messy":
        d = (f"M{f2(cx - 54 * s)} {f2(cy + 2 * s)} C{f2(cx - 60 * s)} {f2(cy - 50 * s)} {f2(cx - 10 * s)} "
             f"{f2(cy - 66 * s)} {f2(cx + 22 * s)} {f2(cy - 58 * s)} C{f2(cx + 40 * s)} {f2(cy - 64 * s)} "
             f"{f2(cx + 58 * s)} "
             f"{f2(cy - 40 * s)} {f2(cx + 54 * s)} {f2(cy + 2 * s)} L{f2(cx + 44 * s)} {f2(cy - 18 * s)} "
             f"L{f2(cx + 34 * s)} "
             f"{f2(cy - 8 * s)} L{f2(cx + 26 * s)} {f2(cy - 26 * s)} L{f2(cx + 8 * s)} {f2(cy - 14 * s)} L{f2(cx)} "
             f"{f2(cy - 30 * s)} L{f2(cx - 14 * s)} {f2(cy - 14 * s)} L{f2(cx - 26 * s)} {f2(cy - 28 * s)} "
             f"L{f2(cx - 40 * s)} {f2(cy - 12 * s)}Z")
    elif style == "parted":
        d = (f"M{f2(cx - 54 * s)} {f2(cy)} C{f2(cx - 58 * s)} {f2(cy - 52 * s)} {f2(cx - 10 * s)} {f2(cy - 62 * s)} "
             f"{f2(cx + 10 * s)} {f2(cy - 58 * s)} C{f2(cx + 44 * s)} {f2(cy - 56 * s)} {f2(cx + 58 * s)} "
             f"{f2(cy - 36 * s)} {f2(cx + 54 * s)} {f2(cy)} C{f2(cx + 48 * s)} {f2(cy - 20 * s)} {f2(cx + 30 * s)} "
             f"{f2(cy - 30 * s)} {f2(cx - 8 * s)} {f2(cy - 34 * s)} C{f2(cx - 26 * s)} {f2(cy - 30 * s)} "
             f"{f2(cx - 44 * s)} {f2(cy - 20 * s)} {f2(cx - 54 * s)} {f2(cy)}Z")
    else:  # long, pigtails: a soft rounded fringe
        d = (f"M{f2(cx - 54 * s)} {f2(cy + 4 * s)} C{f2(cx - 60 * s)} {f2(cy - 50 * s)} {f2(cx - 20 * s)} "
             f"{f2(cy - 64 * s)} {f2(cx)} {f2(cy - 62 * s)} C{f2(cx + 20 * s)} {f2(cy - 64 * s)} {f2(cx + 60 * s)} "
             f"{f2(cy - 50 * s)} {f2(cx + 54 * s)} {f2(cy + 4 * s)} C{f2(cx + 46 * s)} {f2(cy - 14 * s)} "
             f"{f2(cx + 36 * s)} {f2(cy - 22 * s)} {f2(cx + 20 * s)} {f2(cy - 26 * s)} Q{f2(cx + 10 * s)} "
             f"{f2(cy - 14 * s)} {f2(cx - 2 * s)} {f2(cy - 24 * s)} Q{f2(cx - 16 * s)} {f2(cy - 12 * s)} "
             f"{f2(cx - 28 * s)} {f2(cy - 24 * s)} C{f2(cx - 40 * s)} {f2(cy - 18 * s)} {f2(cx - 48 * s)} "
             f"{f2(cy - 10 * s)} {f2(cx - 54 * s)} {f2(cy + 4 * s)}Z")
    b += path(d, hair, ol(5 * s))
    if style == "parted":
        b += line_path(f"M{f2(cx - 8 * s)} {f2(cy - 58 * s)} Q{f2(cx - 14 * s)} {f2(cy - 46 * s)} {f2(cx - 10 * s)} "
                       f"{f2(cy - 34 * s)}", OUTLINE, 3 * s)
    b += line_path(f"M{f2(cx - 36 * s)} {f2(cy - 40 * s)} Q{f2(cx - 20 * s)} {f2(cy - 54 * s)} {f2(cx)} "
                   f"{f2(cy - 54 * s)}", light(hair, 0.5), 4 * s, 'opacity="0.8"')
    extra = look["extra"]
    if extra == "moonpin":
        x, y = cx + 38 * s, cy - 36 * s
        b += path(f"M{f2(x)} {f2(y - 11 * s)} A{f2(11 * s)} {f2(11 * s)} 0 0 0 {f2(x)} {f2(y + 11 * s)} "
                  f"A{f2(7 * s)} {f2(11 * s)} 0 0 1 {f2(x)} {f2(y - 11 * s)}Z", "#FFD35C", ol(3 * s))
    elif extra == "bandana":
        b += path(f"M{f2(cx - 52 * s)} {f2(cy - 22 * s)} C{f2(cx - 40 * s)} {f2(cy - 44 * s)} {f2(cx + 40 * s)} "
                  f"{f2(cy - 44 * s)} {f2(cx + 52 * s)} {f2(cy - 22 * s)} L{f2(cx + 50 * s)} {f2(cy - 32 * s)} "
                  f"C{f2(cx + 30 * s)} {f2(cy - 50 * s)} {f2(cx - 30 * s)} {f2(cy - 50 * s)} {f2(cx - 50 * s)} "
                  f"{f2(cy - 32 * s)}Z", look["trim"], ol(4 * s))
        b += path(f"M{f2(cx + 50 * s)} {f2(cy - 28 * s)} L{f2(cx + 66 * s)} {f2(cy - 36 * s)} L{f2(cx + 62 * s)} "
                  f"{f2(cy - 20 * s)}Z", look["trim"], ol(4 * s))
        for i in range(3):
            b += circle(cx - 24 * s + i * 24 * s, cy - 38 * s, 2.5 * s, WHITE)
    elif extra == "ribbon":
        for sx in (-1, 1):
            x, y = cx + sx * 52 * s, cy - 16 * s
            for t in (-1, 1):
                b += path(f"M{f2(x)} {f2(y)} L{f2(x + t * 14 * s)} {f2(y - 10 * s)} L{f2(x + t * 14 * s)} "
                          f"{f2(y + 10 * s)}Z", "#F25C7A", ol(3 * s))
            b += circle(x, y, 4.5 * s, "#F25C7A", ol(3 * s))
    return b


def glasses(cx, cy, s):
    """Edward's round spectacles, drawn over the eyes."""
    b = ""
    for x in (cx - 17 * s, cx + 17 * s):
        b += circle(x, cy, 12 * s, WHITE, ol(3.5 * s) + ' fill-opacity="0.25"')
    b += line_path(f"M{f2(cx - 5 * s)} {f2(cy - 1 * s)} Q{f2(cx)} {f2(cy - 5 * s)} {f2(cx + 5 * s)} {f2(cy - 1 * s)}",
                   OUTLINE, 3 * s)
    return b


def torso(cx, top, s, look, defs, gid):
    """Shoulders and chest, from the neck down to `top + 90 s`."""
    b = ""
    d = (f"M{f2(cx - 58 * s)} {f2(top + 90 * s)} C{f2(cx - 58 * s)} {f2(top + 30 * s)} {f2(cx - 40 * s)} "
         f"{f2(top + 8 * s)} {f2(cx)} {f2(top + 6 * s)} C{f2(cx + 40 * s)} {f2(top + 8 * s)} {f2(cx + 58 * s)} "
         f"{f2(top + 30 * s)} {f2(cx + 58 * s)} {f2(top + 90 * s)}Z")
    defs.append(vgrad(gid, light(look["top"], 0.25), shade(look["top"], 0.1)))
    b += path(d, f"url(#{gid})", ol(5 * s))
    if "overalls" in look:
        o = look["overalls"]
        b += path(f"M{f2(cx - 34 * s)} {f2(top + 90 * s)} L{f2(cx - 32 * s)} {f2(top + 42 * s)} L{f2(cx + 32 * s)} "
                  f"{f2(top + 42 * s)} L{f2(cx + 34 * s)} {f2(top + 90 * s)}Z", o, ol(4 * s))
        for sx in (-1, 1):
            b += line_path(f"M{f2(cx + sx * 26 * s)} {f2(top + 44 * s)} L{f2(cx + sx * 36 * s)} {f2(top + 12 * s)}", o,
                           8 * s)
            b += circle(cx + sx * 24 * s, top + 48 * s, 3.5 * s, "#FFC93C", ol(2.5 * s))
        b += f'<rect x="{f2(cx - 12 * s)}" y="{f2(top + 56 * s)}" width="{f2(24 * s)}" height="{f2(16 * s)}" ' \
             f'rx="{f2(4 * s)}" fill="{shade(o, 0.15)}" {ol(3 * s)}/>'
    if "vest" in look:
        v = look["vest"]
        for sx in (-1, 1):
            b += path(f"M{f2(cx + sx * 4 * s)} {f2(top + 26 * s)} L{f2(cx + sx * 40 * s)} {f2(top + 12 * s)} "
                      f"C{f2(cx + sx * 52 * s)} {f2(top + 30 * s)} {f2(cx + sx * 54 * s)} {f2(top + 60 * s)} "
                      f"{f2(cx + sx * 54 * s)} {f2(top + 90 * s)} L{f2(cx + sx * 4 * s)} {f2(top + 90 * s)}Z", v,
                      ol(4 * s))
        for i in range(2):
            b += circle(cx, top + 50 * s + i * 18 * s, 3 * s, "#FFC93C", ol(2 * s))
    # collar or neckerchief
    if look["extra"] == "bowtie":
        for t in (-1, 1):
            b += path(f"M{f2(cx)} {f2(top + 14 * s)} L{f2(cx + t * 16 * s)} {f2(top + 6 * s)} L{f2(cx + t * 16 * s)} "
                      f"{f2(top + 22 * s)}Z", "#EF6F5B", ol(3.5 * s))
        b += circle(cx, top + 14 * s, 4.5 * s, "#EF6F5B", ol(3 * s))
    if look["extra"] == "ribbon":
        hx, hy = cx + 26 * s, top + 52 * s
        b += path(f"M{f2(hx)} {f2(hy + 8 * s)} C{f2(hx - 12 * s)} {f2(hy)} {f2(hx - 7 * s)} {f2(hy - 10 * s)} "
                  f"{f2(hx)} {f2(hy - 4 * s)} C{f2(hx + 7 * s)} {f2(hy - 10 * s)} {f2(hx + 12 * s)} {f2(hy)} "
                  f"{f2(hx)} {f2(hy + 8 * s)}Z", "#FFE3A3", ol(3 * s))
    if look["extra"] in ("moonpin", "ribbon"):
        b += path(f"M{f2(cx - 22 * s)} {f2(top + 8 * s)} Q{f2(cx)} {f2(top + 20 * s)} {f2(cx + 22 * s)} "
                  f"{f2(top + 8 * s)} L{f2(cx)} {f2(top + 34 * s)}Z", look["trim"], ol(4 * s))
    return b


def portrait(name):
    look = CHARACTERS[name]
    defs = []
    s = 1.5
    cx = 150
    b = back_hair(cx, 130, s, look)
    b += torso(cx, 196, s, look, defs, "torso")
    b += head(cx, 130, s, look, defs, "face")
    b += face_features(cx, 136, s)
    if name == "edward":
        b += glasses(cx, 136, s)
    return svg(300, 330, b, "".join(defs))


# ---------------------------------------------------------------- figures

FIG_W, FIG_H = 160, 230
FIG_GROUND = (80, 210)


def fig_head(look, eyes=None):
    defs = []
    b = head(80, 70, 0.8, look, defs, "face") if eyes is None else ""
    if eyes is not None:
        b = face_features(80, 75, 0.8, eyes)
        if look is CHARACTERS["edward"]:
            b += glasses(80, 75, 0.8)
    return svg(FIG_W, FIG_H, b, "".join(defs))


def fig_body(look):
    defs = []
    b = back_hair(80, 70, 0.8, look) + torso(80, 104, 0.62, look, defs, "torso")
    return svg(FIG_W, FIG_H, b, "".join(defs))


def fig_leg(look, far):
    colour = shade(look["legs"], 0.15) if far else look["legs"]
    b = f'<rect x="6" y="0" width="18" height="44" rx="8" fill="{colour}" {ol(4.5)}/>'
    b += path("M4 40 Q4 32 14 32 Q30 32 30 42 Q30 48 22 48 L10 48 Q4 48 4 40Z", look["shoes"], ol(4.5))
    return svg(34, 52, b)


def fig_arm(look, far):
    colour = shade(look["top"], 0.12) if far else look["top"]
    b = f'<rect x="6" y="0" width="16" height="40" rx="8" fill="{colour}" {ol(4.5)}/>'
    b += circle(14, 42, 8, SKIN, ol(4))
    return svg(28, 54, b)


FIG_PARTS = [
    {"name": "shadow", "file": "shadow", "parent": None, "position": list(FIG_GROUND), "pivot": [40, 8], "order": 0},
    {"name": "root", "file": None, "parent": None, "position": list(FIG_GROUND), "pivot": list(FIG_GROUND),
     "order": 1},
    {"name": "armBack", "file": "arm_far", "parent": "root", "position": [114, 120], "pivot": [14, 6], "order": 2},
    {"name": "legNearBack", "file": "leg_far", "parent": "root", "position": [92, 162], "pivot": [15, 4], "order": 3},
    {"name": "legNearFront", "file": "leg_near", "parent": "root", "position": [68, 162], "pivot": [15, 4],
     "order": 4},
    {"name": "body", "file": "body", "parent": "root", "position": [80, 160], "pivot": [80, 160], "order": 5},
    {"name": "head", "file": "head", "parent": "root", "position": [80, 118], "pivot": [80, 118], "order": 6},
    {"name": "eyes", "file": {"open": "eyes_open", "closed": "eyes_closed", "happy": "eyes_happy"}, "parent": "head",
     "position": [0, 0], "pivot": [0, 0], "order": 7},
    {"name": "armFront", "file": "arm_near", "parent": "root", "position": [46, 120], "pivot": [14, 6], "order": 8},
]

FIG_CLIPS = {
    "idle": {"length": 2.4, "loop": True, "tracks": {
        "body": {"scale": [[0, [1, 1]], [1.2, [1.01, 1.02]], [2.4, [1, 1]]]},
        "head": {"rotation": [[0, 0], [1.2, -3], [2.4, 0]]},
        "armFront": {"rotation": [[0, 4], [1.2, 8], [2.4, 4]]},
        "armBack": {"rotation": [[0, -4], [1.2, -8], [2.4, -4]]}}},
    "blink": {"length": 0.16, "loop": False, "tracks": {"eyes": {"swap": [[0, "closed"], [0.16, "open"]]}}},
    "walk": {"length": 0.6, "loop": True, "tracks": {
        "legNearFront": {"rotation": [[0, 22], [0.3, -22], [0.6, 22]]},
        "legNearBack": {"rotation": [[0, -22], [0.3, 22], [0.6, -22]]},
        "armFront": {"rotation": [[0, -26], [0.3, 26], [0.6, -26]]},
        "armBack": {"rotation": [[0, 26], [0.3, -26], [0.6, 26]]},
        "root": {"offset": [[0, [0, 0]], [0.15, [0, -4]], [0.3, [0, 0]], [0.45, [0, -4]], [0.6, [0, 0]]]},
        "head": {"rotation": [[0, 2], [0.3, -2], [0.6, 2]]}}},
    "eat": {"length": 1.0, "loop": True, "tracks": {
        "head": {"rotation": [[0, -10], [0.5, -14], [1.0, -10]], "offset": [[0, [-2, 6]], [1, [-2, 6]]]},
        "armFront": {"rotation": [[0, -150], [0.5, -140], [1.0, -150]]},
        "eyes": {"swap": [[0, "happy"]]}}},
    "sleep": {"length": 3.0, "loop": True, "tracks": {
        "root": {"offset": [[0, [0, 22]], [3, [0, 22]]]},
        "legNearFront": {"rotation": [[0, 80], [3, 80]]},
        "legNearBack": {"rotation": [[0, 70], [3, 70]]},
        "head": {"rotation": [[0, 10], [1.5, 12], [3, 10]]},
        "eyes": {"swap": [[0, "closed"]]}}},
    "rejoice": {"length": 0.7, "loop": True, "tracks": {
        "root": {"offset": [[0, [0, 0]], [0.35, [0, -28]], [0.7, [0, 0]]]},
        "shadow": {"scale": [[0, [1, 1]], [0.35, [0.75, 0.75]], [0.7, [1, 1]]]},
        "armFront": {"rotation": [[0, 120], [0.35, 160], [0.7, 120]]},
        "armBack": {"rotation": [[0, -120], [0.35, -160], [0.7, -120]]},
        "legNearFront": {"rotation": [[0, 0], [0.35, 16], [0.7, 0]]},
        "legNearBack": {"rotation": [[0, 0], [0.35, -16], [0.7, 0]]},
        "eyes": {"swap": [[0, "happy"]]}}},
}


def figure_files(name):
    look = CHARACTERS[name]
    return {
        "head": fig_head(look), "eyes_open": fig_head(look, "open"), "eyes_closed": fig_head(look, "closed"),
        "eyes_happy": fig_head(look, "happy"), "body": fig_body(look), "leg_near": fig_leg(look, False),
        "leg_far": fig_leg(look, True), "arm_near": fig_arm(look, False), "arm_far": fig_arm(look, True),
        "shadow": svg(80, 16, ellipse(40, 8, 36, 7, OUTLINE, 'opacity="0.16"')),
    }


def figure_sizes(files):
    out = {}
    for k, text in files.items():
        m = re.search(r'width="(\d+)" height="(\d+)"', text)
        out[k] = [int(m.group(1)), int(m.group(2))]
    return out


def compose_figure(name, poses=None):
    """The figure at rest, or in a pose of a clip, by the same rules as a sheep."""
    from sheep import inner_svg, matrix_attr, world_matrices
    files = figure_files(name)
    poses = poses or {}
    mats = world_matrices(FIG_PARTS, poses)

    body = ""
    for p in sorted(FIG_PARTS, key=lambda q: q["order"]):
        if not p["file"]:
            continue
        key = p["file"]["open"] if isinstance(p["file"], dict) else p["file"]
        swap = poses.get(p["name"], {}).get("swap")
        if swap and isinstance(p["file"], dict):
            key = p["file"][swap]
        body += f'<g transform="{matrix_attr(mats[p["name"]])}">{inner_svg(files[key], p["name"] + "_")}</g>'
    return svg(FIG_W, FIG_H, body)


def figure_rig():
    sizes = figure_sizes(figure_files(FIGURES[0]))
    parts = []
    for p in FIG_PARTS:
        q = dict(p)
        f = p["file"]
        if f is None:
            q.pop("file")
            q["files"] = {}
        elif isinstance(f, dict):
            q.pop("file")
            q["files"] = {k: f"{{character}}/{v}.svg" for k, v in f.items()}
            q["default"] = "open"
            q["size"] = sizes[f["open"]]
        else:
            q.pop("file")
            q["files"] = {f: f"{{character}}/{f}.svg"}
            q["default"] = f
            q["size"] = sizes[f]
        parts.append(q)
    return {"canvas": [FIG_W, FIG_H], "ground": list(FIG_GROUND), "facing": "left", "parts": parts,
            "clips": FIG_CLIPS,
            "animator": {"default": "idle", "overlay": {"clip": "blink", "every": [2.5, 5.0]},
                         "parameters": {"walk": "walk", "feed": "eat", "sleep": "sleep", "joy": "rejoice"},
                         "priority": ["joy", "feed", "sleep", "walk"]},
            "characters": {CHAR_IDS[n]: n for n in FIGURES}}


def sick_overlay():
    """Shown over a figure that counts as sick: a dizzy swirl over the head and a green tinge on the face."""
    from sheep_parts import spiral
    b = ellipse(80, 78, 30, 24, "#9BD68A", 'opacity="0.35"')
    b += line_path(spiral(66, 14, 10, 1.6, 1), "#7E57C2", 3.5)
    b += line_path(spiral(94, 20, 7, 1.4, -1), "#7E57C2", 3)
    b += path("M118 58 Q125 68 118 74 Q111 68 118 58Z", "#9FD9FF", ol(3))
    return svg(FIG_W, FIG_H, b)


def main():
    write(f"{ROOT}/sick.svg", sick_overlay())
    for name in CHARACTERS:
        write(f"{ROOT}/Portraits/{name}.svg", portrait(name))
    for name in FIGURES:
        for k, text in figure_files(name).items():
            write(f"{ROOT}/{name}/{k}.svg", text)
        write(f"{ROOT}/Figures/{name}.svg", compose_figure(name))
    write(f"{ROOT}/figure.json", json.dumps(figure_rig(), indent=1) + "\n")


if __name__ == "__main__":
    main()
