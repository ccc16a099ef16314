#!/usr/bin/env python3
"""Writes the sheep rig (parts, rig.json), the breed looks (breeds.json) and the composed portraits.

Run from the worktree root: python3 tools/art/sheep.py
The composition here follows the same rules as the game's: see resources/Art/README.md.
"""

import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))

import sheep_parts as sp  # noqa: E402
from artlib import svg, write  # noqa: E402
from breeds import BREEDS  # noqa: E402

ROOT = "resources/Art/Sheep"
CANVAS = (256, 200)
GROUND = (146, 186)

HEAD_POS = (94, 126)  # canvas point of the neck, the head's pivot
HEAD_PIVOT = (95, 90)
BODY_POS = (146, 166)
BODY_PIVOT = (100, 128)
HAT_ON_HEAD = (75, 34)


def part(name, files, parent, position, pivot, order, default=None, size=None):
    return {"name": name, "parent": parent, "position": list(position), "pivot": list(pivot), "order": order,
            "files": files, "default": default or next(iter(files), None), "size": size}


def build_rig():
    """The part layout: positions are where each pivot sits in the parent's file (the canvas for root parts)."""
    legs = {"near": "parts/leg_near.svg"}
    far = {"far": "parts/leg_far.svg"}
    bodies = {s: f"parts/body_{s}.svg" for s in list(sp.FLEECES) + ["shorn"]}
    parts = [
        part("shadow", {"shadow": "parts/shadow.svg"}, None, GROUND, (100, 15), 0, size=(200, 30)),
        part("root", {}, None, GROUND, GROUND, 1),
        part("aura", {"aura": "parts/extra_aura.svg"}, "root", (0, 0), (0, 0), 2, size=CANVAS),
        part("legFarFront", far, "root", (112, 136), sp.LEG_PIVOT, 3, size=(sp.LEG_W, sp.LEG_H)),
        part("legFarBack", far, "root", (194, 136), sp.LEG_PIVOT, 4, size=(sp.LEG_W, sp.LEG_H)),
        part("legNearFront", legs, "root", (94, 140), sp.LEG_PIVOT, 5, size=(sp.LEG_W, sp.LEG_H)),
        part("legNearBack", legs, "root", (176, 140), sp.LEG_PIVOT, 6, size=(sp.LEG_W, sp.LEG_H)),
        part("body", bodies, "root", BODY_POS, BODY_PIVOT, 10, "fluffy", size=(sp.BODY_W, sp.BODY_H)),
        part("tail", {k: f"parts/tail_{k}.svg" for k in ("tuft", "bushy", "wisp")}, "body", (176, 64), (8, 30), 7,
             size=(56, 44)),
        part("spikes", {"spikes": "parts/extra_spikes.svg"}, "body", (0, 0), (0, 0), 8, size=(sp.BODY_W, sp.BODY_H)),
        part("wisps", {"wisps": "parts/extra_wisps.svg"}, "body", (0, 0), (0, 0), 8,
             size=(sp.BODY_W, sp.BODY_H + 10)),
        part("wings", {k: f"parts/wings_{k}.svg" for k in ("angel", "bee", "bat", "fairy", "dragon", "phoenix")},
             "body", (112, 44), sp.WING_PIVOT, 9, size=(sp.WING_W, sp.WING_H)),
        part("pattern", {k: f"parts/pattern_{k}.svg" for k in PATTERNS}, "body", (0, 0), (0, 0), 11,
             size=(sp.BODY_W, sp.BODY_H)),
        part("earBack", {k: f"parts/ear_{k}_back.svg" for k in ("floppy", "pointy")}, "head", sp.EAR_ATTACH["back"],
             sp.EAR_ATTACH["back"], 12, size=(sp.HEAD_W, sp.HEAD_H)),
        part("earFront", {k: f"parts/ear_{k}_front.svg" for k in ("floppy", "pointy")}, "head",
             sp.EAR_ATTACH["front"], sp.EAR_ATTACH["front"], 13, size=(sp.HEAD_W, sp.HEAD_H)),
        part("head", {"head": "parts/head.svg"}, "root", HEAD_POS, HEAD_PIVOT, 14, size=(sp.HEAD_W, sp.HEAD_H)),
        part("eyes", {k: f"parts/eyes_{k}.svg" for k in ("open", "closed", "happy", "sleepy")}, "head", (0, 0),
             (0, 0), 15, size=(sp.HEAD_W, sp.HEAD_H)),
        part("glasses", {"glasses": "parts/extra_glasses.svg"}, "head", (0, 0), (0, 0), 16,
             size=(sp.HEAD_W, sp.HEAD_H)),
        part("horns", {k: f"parts/horns_{k}.svg" for k in HORNS}, "head", (0, 0), (0, 0), 17,
             size=(sp.HEAD_W, sp.HEAD_H)),
        part("collar", {"collar": "parts/extra_collar.svg"}, "head", (0, 0), (0, 0), 18, size=(sp.HEAD_W, sp.HEAD_H)),
        part("hat", {k: f"parts/hat_{k}.svg" for k in HATS}, "head", HAT_ON_HEAD, sp.HAT_PIVOT, 19,
             size=(sp.HAT_W, sp.HAT_H)),
        part("cane", {"cane": "parts/extra_cane.svg"}, "root", (56, 186), (40, 96), 20, size=(48, 104)),
        part("sparkles", {"sparkles": "parts/extra_sparkles.svg"}, "root", (0, 0), (0, 0), 21, size=CANVAS),
    ]
    for p in parts:
        p["size"] = list(p["size"]) if p["size"] else None
    return parts


PATTERNS = ["spots", "cowpatch", "seeds", "chips", "swirl", "moons", "stars", "stripes", "zebra", "band", "belly",
            "snowflakes", "raindrops", "bolts", "rainbow", "facets", "petals", "sprigs", "clovers", "leaves", "ribs",
            "confetti", "flames", "lemons", "hearts", "scales"]
HORNS = ["curl", "nubs", "long", "unicorn"]
HATS = ["tuft", "mohawk", "bow", "calyx", "sprout", "flower", "daisy", "blossom", "beanie", "chef", "witch", "mushroom",
        "sunflower", "halo", "antennae", "acorn", "stem", "flowercrown", "party", "crown", "tiara", "flame", "clover",
        "leaf", "lavender", "beret"]

# Parts that a breed row switches on by naming them; the others are always drawn.
OPTIONAL = {"aura", "spikes", "wisps", "wings", "pattern", "glasses", "horns", "collar", "hat", "cane", "sparkles"}

LAYOUTS = {
    "adult": {},
    "lamb": {
        "parts": {
            "body": {"position": [150, 166], "scale": [0.72, 0.72]},
            "head": {"position": [117, 138], "scale": [0.9, 0.9]},
            "legFarFront": {"position": [128, 151], "scale": [0.78, 0.72]},
            "legFarBack": {"position": [186, 151], "scale": [0.78, 0.72]},
            "legNearFront": {"position": [114, 153], "scale": [0.78, 0.72]},
            "legNearBack": {"position": [172, 153], "scale": [0.78, 0.72]},
            "shadow": {"scale": [0.72, 0.8], "position": [150, 186]},
            "cane": {"hide": True},
            "horns": {"hide": True},
            "aura": {"hide": True},
        },
    },
    "shorn": {
        "parts": {
            "body": {"file": "shorn"},
            "tail": {"position": [164, 84]},
            "pattern": {"hide": True},
            "spikes": {"hide": True},
        },
    },
}

EAT = [[0.0, -24], [0.25, -28], [0.5, -24], [0.75, -28], [1.0, -24]]

CLIPS = {
    "idle": {"length": 2.4, "loop": True, "tracks": {
        "body": {"scale": [[0, [1, 1]], [1.2, [1.012, 1.03]], [2.4, [1, 1]]]},
        "head": {"rotation": [[0, 0], [1.2, -3], [2.4, 0]], "offset": [[0, [0, 0]], [1.2, [0, 1.5]], [2.4, [0, 0]]]},
        "tail": {"rotation": [[0, 0], [0.6, 14], [1.2, 0], [1.8, -8], [2.4, 0]]},
        "earFront": {"rotation": [[0, 0], [2.0, 0], [2.2, -10], [2.4, 0]]},
    }},
    "blink": {"length": 0.16, "loop": False, "tracks": {
        "eyes": {"swap": [[0, "closed"], [0.16, "open"]]},
    }},
    "walk": {"length": 0.6, "loop": True, "tracks": {
        "legNearFront": {"rotation": [[0, 18], [0.3, -18], [0.6, 18]]},
        "legFarBack": {"rotation": [[0, 18], [0.3, -18], [0.6, 18]]},
        "legFarFront": {"rotation": [[0, -18], [0.3, 18], [0.6, -18]]},
        "legNearBack": {"rotation": [[0, -18], [0.3, 18], [0.6, -18]]},
        "body": {"offset": [[0, [0, 0]], [0.15, [0, -3]], [0.3, [0, 0]], [0.45, [0, -3]], [0.6, [0, 0]]]},
        "head": {"offset": [[0, [0, 0]], [0.15, [0, -4]], [0.3, [0, 0]], [0.45, [0, -4]], [0.6, [0, 0]]],
                 "rotation": [[0, 2], [0.3, -2], [0.6, 2]]},
        "tail": {"rotation": [[0, -10], [0.3, 10], [0.6, -10]]},
        "earFront": {"rotation": [[0, -6], [0.3, 6], [0.6, -6]]},
        "earBack": {"rotation": [[0, 6], [0.3, -6], [0.6, 6]]},
    }},
    "eat": {"length": 1.0, "loop": True, "tracks": {
        "head": {"rotation": EAT, "offset": [[0, [-4, 22]], [1.0, [-4, 22]]]},
        "eyes": {"swap": [[0, "happy"]]},
        "tail": {"rotation": [[0, 0], [0.5, 16], [1.0, 0]]},
    }},
    "sleep": {"length": 3.0, "loop": True, "tracks": {
        "legNearFront": {"scale": [[0, [1, 0.3]], [3, [1, 0.3]]]},
        "legNearBack": {"scale": [[0, [1, 0.3]], [3, [1, 0.3]]]},
        "legFarFront": {"scale": [[0, [1, 0.3]], [3, [1, 0.3]]]},
        "legFarBack": {"scale": [[0, [1, 0.3]], [3, [1, 0.3]]]},
        "body": {"offset": [[0, [0, 24]], [3, [0, 24]]],
                 "scale": [[0, [1.02, 0.98]], [1.5, [1.03, 1.01]], [3, [1.02, 0.98]]]},
        "head": {"offset": [[0, [2, 26]], [1.5, [2, 27.5]], [3, [2, 26]]], "rotation": [[0, -8], [3, -8]]},
        "eyes": {"swap": [[0, "closed"]]},
        "earFront": {"rotation": [[0, 12], [3, 12]]},
        "earBack": {"rotation": [[0, -12], [3, -12]]},
    }},
    "rejoice": {"length": 0.7, "loop": True, "tracks": {
        "root": {"offset": [[0, [0, 0]], [0.35, [0, -26]], [0.7, [0, 0]]]},
        "shadow": {"scale": [[0, [1, 1]], [0.35, [0.78, 0.78]], [0.7, [1, 1]]]},
        "legNearFront": {"rotation": [[0, 0], [0.35, 24], [0.7, 0]]},
        "legFarFront": {"rotation": [[0, 0], [0.35, 24], [0.7, 0]]},
        "legNearBack": {"rotation": [[0, 0], [0.35, -24], [0.7, 0]]},
        "legFarBack": {"rotation": [[0, 0], [0.35, -24], [0.7, 0]]},
        "head": {"rotation": [[0, 0], [0.35, 8], [0.7, 0]]},
        "eyes": {"swap": [[0, "happy"]]},
        "earFront": {"rotation": [[0, 0], [0.35, -24], [0.7, 0]]},
        "earBack": {"rotation": [[0, 0], [0.35, 24], [0.7, 0]]},
        "tail": {"rotation": [[0, 0], [0.35, 24], [0.7, 0]]},
    }},
}

ANIMATOR = {"default": "idle", "overlay": {"clip": "blink", "every": [2.5, 5.0]},
            "parameters": {"walk": "walk", "feed": "eat", "sleep": "sleep", "joy": "rejoice"},
            "priority": ["joy", "feed", "sleep", "walk"]}


# ---------------------------------------------------------------- matrices

def mul(a, b):
    return [a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5]]


def translate(x, y):
    return [1, 0, 0, 1, x, y]


def rotate(deg):
    r = math.radians(deg)
    return [math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0]


def scale(sx, sy):
    return [sx, 0, 0, sy, 0, 0]


def local(p, pose):
    """T(position + offset) . R(rotation) . S(scale) . T(-pivot)."""
    ox, oy = pose.get("offset", (0, 0))
    sx, sy = p.get("scale", (1, 1))
    ax, ay = pose.get("scale", (1, 1))
    m = translate(p["position"][0] + ox, p["position"][1] + oy)
    m = mul(m, rotate(pose.get("rotation", 0)))
    m = mul(m, scale(sx * ax, sy * ay))
    return mul(m, translate(-p["pivot"][0], -p["pivot"][1]))


# ---------------------------------------------------------------- clips

def sample(keys, t):
    """Linear between keyframes, held before the first and after the last."""
    if t <= keys[0][0]:
        return keys[0][1]
    for (t0, v0), (t1, v1) in zip(keys, keys[1:]):
        if t0 <= t <= t1:
            u = (t - t0) / (t1 - t0) if t1 > t0 else 1.0
            if isinstance(v0, list):
                return [a + (b - a) * u for a, b in zip(v0, v1)]
            return v0 + (v1 - v0) * u
    return keys[-1][1]


def pose_at(clip, t):
    poses = {}
    for name, track in CLIPS[clip]["tracks"].items():
        pose = {}
        for channel, keys in track.items():
            if channel == "swap":
                pose["swap"] = [v for k, v in keys if k <= t][-1] if keys[0][0] <= t else None
            else:
                pose[channel] = sample(keys, t)
        poses[name] = pose
    return poses


# ---------------------------------------------------------------- composition

def resolved_parts(rig, row, layout):
    """The parts of one look: which file each part draws, or None when it is not drawn."""
    over = LAYOUTS[layout].get("parts", {})
    chosen = {
        "body": row["fleece"], "pattern": row.get("pattern"), "horns": row.get("horns"), "hat": row.get("hat"),
        "wings": row.get("wings"), "tail": row.get("tail", "tuft"), "earFront": row.get("ears", "floppy"),
        "earBack": row.get("ears", "floppy"), "eyes": row.get("eyes", "open"),
    }
    extras = set(row.get("extras", []))
    out = []
    for p in rig:
        q = dict(p)
        o = over.get(p["name"], {})
        if "position" in o:
            q["position"] = o["position"]
        if "scale" in o:
            q["scale"] = o["scale"]
        name = p["name"]
        if name in chosen:
            key = chosen[name]
        elif name in OPTIONAL:
            key = next(iter(p["files"])) if name in extras else None
        else:
            key = p["default"] if p["files"] else None
        if "file" in o and key is not None:
            key = o["file"]
        if o.get("hide") or name in row.get("hide", []):
            key = None
        q["key"] = key
        out.append(q)
    return out


def world_matrices(parts, poses):
    by_name = {p["name"]: p for p in parts}
    cache = {}

    def world(name):
        if name in cache:
            return cache[name]
        p = by_name[name]
        m = local(p, poses.get(name, {}))
        if p["parent"]:
            m = mul(world(p["parent"]), m)
        cache[name] = m
        return m

    return {p["name"]: world(p["name"]) for p in parts}


def matrix_attr(m):
    return "matrix(" + " ".join("%.4f" % v for v in m) + ")"


def recolour(text, colours):
    """One pass over the text, so that a new colour is never taken for another slot's default."""
    table = {sp.DEFAULTS[slot].upper(): value for slot, value in colours.items()}
    pattern = re.compile("|".join(re.escape(k) for k in table), re.IGNORECASE)
    return pattern.sub(lambda m: table[m.group(0).upper()], text)


def inner_svg(text, prefix):
    """The drawing of a part file, with its gradient ids made unique within the composed picture."""
    body = re.sub(r"^<svg[^>]*>", "", text.strip())
    body = re.sub(r"</svg>$", "", body)
    body = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', body)
    return re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", body)


def compose(files, row, layout, poses=None, opacity=None):
    rig = build_rig()
    parts = resolved_parts(rig, row, layout)
    mats = world_matrices(parts, poses or {})
    colours = sp.slot_colours(row["colors"])
    groups = []
    for p in sorted(parts, key=lambda q: q["order"]):
        if not p["key"]:
            continue
        swap = (poses or {}).get(p["name"], {}).get("swap")
        if swap:
            p["key"] = swap
        text = recolour(files[p["files"][p["key"]]], colours)
        groups.append(f'<g transform="{matrix_attr(mats[p["name"]])}">{inner_svg(text, p["name"] + "_")}</g>')
    body = "".join(groups)
    alpha = row.get("opacity", 1.0) if opacity is None else opacity
    if alpha < 1:
        body = f'<g opacity="{alpha}">{body}</g>'
    return svg(*CANVAS, body)


def part_files():
    f = {}
    for s in sp.FLEECES:
        f[f"parts/body_{s}.svg"] = sp.body_file(s)
    f["parts/body_shorn.svg"] = sp.shorn_file()
    f["parts/head.svg"] = sp.head_file()
    for k in ("open", "closed", "happy", "sleepy"):
        f[f"parts/eyes_{k}.svg"] = sp.eyes_file(k)
    for style in ("floppy", "pointy"):
        for side in ("front", "back"):
            f[f"parts/ear_{style}_{side}.svg"] = sp.ear_file(style, side)
    for k in HORNS:
        f[f"parts/horns_{k}.svg"] = sp.horns_file(k)
    for k in HATS:
        f[f"parts/hat_{k}.svg"] = sp.hat_file(k)
    for k in PATTERNS:
        f[f"parts/pattern_{k}.svg"] = sp.pattern_file(k)
    f["parts/leg_near.svg"] = sp.leg_file(False)
    f["parts/leg_far.svg"] = sp.leg_file(True)
    for k in ("tuft", "bushy", "wisp"):
        f[f"parts/tail_{k}.svg"] = sp.tail_file(k)
    f["parts/shadow.svg"] = sp.shadow_file()
    for k in ("angel", "bee", "bat", "fairy", "dragon", "phoenix"):
        f[f"parts/wings_{k}.svg"] = sp.wings_file(k)
    f["parts/extra_spikes.svg"] = sp.spikes_file()
    f["parts/extra_collar.svg"] = sp.collar_file()
    f["parts/extra_glasses.svg"] = sp.glasses_file()
    f["parts/extra_sparkles.svg"] = sp.sparkles_file()
    f["parts/extra_aura.svg"] = sp.aura_file()
    f["parts/extra_cane.svg"] = sp.cane_file()
    f["parts/extra_wisps.svg"] = sp.wisps_file()
    f["sick.svg"] = sp.sick_file()
    return f


def check_slots(files):
    """Every slot default must be unique, or the game would recolour the wrong strokes."""
    values = [v.upper() for v in sp.DEFAULTS.values()]
    assert len(values) == len(set(values)), "two slots share a default colour"
    fixed = set()
    for text in files.values():
        fixed.update(c.upper() for c in re.findall(r"#[0-9A-Fa-f]{6}", text))
    for v in values:
        fixed.discard(v)
    clash = fixed & set(values)
    assert not clash, clash


def rig_json(rig):
    slots = {name: {"default": sp.DEFAULTS[name]} for name in sp.SLOT_BASES}
    slots["fleece2"]["fallback"] = "fleece"
    for name, (base, rule) in sp.TONES.items():
        slots[name] = {"default": sp.DEFAULTS[name], "from": base, "rule": rule}
    return {
        "canvas": list(CANVAS), "ground": list(GROUND), "facing": "left", "unitsWide": 2.5,
        "toneRules": {k: {"towards": v[0], "amount": v[1]} for k, v in sp.TONE_RULES.items()},
        "slots": slots,
        "parts": [{k: v for k, v in p.items() if v is not None} for p in rig],
        "optional": sorted(OPTIONAL),
        "layouts": LAYOUTS,
        "templates": {"": "adult", "L": "lamb", "N": "shorn"},
        "clips": CLIPS,
        "animator": ANIMATOR,
        "overlays": {"sick": {"file": "sick.svg", "position": [0, 0], "parent": "root"}},
    }


def main():
    files = part_files()
    check_slots(files)
    for name, text in files.items():
        write(f"{ROOT}/{name}", text)
    rig = build_rig()
    write(f"{ROOT}/rig.json", json.dumps(rig_json(rig), indent=1) + "\n")
    write(f"{ROOT}/breeds.json", json.dumps(BREEDS, indent=1) + "\n")
    for bid, row in BREEDS.items():
        write(f"{ROOT}/Portraits/{bid}.svg", compose(files, row, "adult"))
        if not bid.startswith("ZZ"):
            write(f"{ROOT}/Portraits/{bid}L.svg", compose(files, row, "lamb"))
            write(f"{ROOT}/Portraits/{bid}N.svg", compose(files, row, "shorn"))


def frames(outdir, ids):
    """Frames of every clip, for checking the motion on a contact sheet (not shipped)."""
    files = part_files()
    for bid in ids:
        for layout in ("adult", "lamb"):
            for clip, entry in CLIPS.items():
                n = 4
                for i in range(n):
                    t = entry["length"] * i / n
                    write(f"{outdir}/{bid}-{layout}-{clip}-{i}.svg",
                          compose(files, BREEDS[bid], layout, pose_at(clip, t)))


if __name__ == "__main__":
    if len(sys.argv) > 2 and sys.argv[1] == "--frames":
        frames(sys.argv[2], sys.argv[3:])
    else:
        main()
