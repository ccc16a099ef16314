#!/usr/bin/env python3
"""Checks the shipped art against the breed, feed and trophy tables and the theme's slice table, and against what the
game's SVG reader can draw.

Run from the repository root; prints every fault and exits non-zero when there is one.
"""

import json
import os
import re
import sys

ART = "resources/Art"
CONFIG = "resources/Config"
SERVER = "resources/Server"
BREED_KEYS = {"star": int, "hunger": float, "growth": float, "rank": int, "evolveChance": float, "evolve": str,
              "child": str, "nake": str, "price": int}
SPECIAL_LOOKS = ("ZZ00999", "ZZ00994")  # every old sheep and every ghost
MAX_PER_STAR = 16  # the gallery has sixteen slots a star
BUILDING_TYPES = [f"BD{n:02d}" for n in range(1, 12)]
BUILDING_LOOKS = ("low", "mid", "high")  # ranks 1-4, 5-9, 10 and more
PLOT_COUNT = 15
DECORATIONS = ["POT01", "POT02", "POT03", "FENCE01", "FENCE02", "GROUND01", "GROUND02", "STATUE01", "STATUE02"] + [
    f"TREE{n:02d}" for n in range(1, 8)]
FORBIDDEN = ("text", "filter", "mask", "style", "image", "clipPath", "foreignObject", "script")


def load(path, faults):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        faults.append(f"{path}: {e}")
        return {}


def check_breeds(faults):
    table = load(f"{CONFIG}/sheepCfg.json", faults)
    looks = load(f"{ART}/Sheep/breeds.json", faults)
    per_star = {s: 0 for s in range(1, 6)}
    for bid, row in table.items():
        where = f"sheepCfg {bid}"
        for key, kind in BREED_KEYS.items():
            if key not in row:
                faults.append(f"{where}: no \"{key}\"")
            elif not isinstance(row[key], (int, float) if kind is float else kind) or isinstance(row[key], bool):
                faults.append(f"{where}: \"{key}\" is not {kind.__name__}")
        star = row.get("star")
        if star not in per_star:
            faults.append(f"{where}: star {star} is outside 1 to 5")
            continue
        per_star[star] += 1
        target = row.get("evolve", "")
        if target:
            if target not in table:
                faults.append(f"{where}: evolves into the unknown breed {target}")
            elif table[target].get("star", 0) <= star:
                faults.append(f"{where}: evolves into {target}, which has no more stars")
        elif row.get("evolveChance", 0) > 0:
            faults.append(f"{where}: has a chance to evolve but nothing to evolve into")
        if bid not in looks:
            faults.append(f"{where}: no look in breeds.json")
        elif looks[bid].get("star") != star:
            faults.append(f"{where}: breeds.json gives it {looks[bid].get('star')} stars")
        for template in (bid, row.get("child"), row.get("nake")):
            if template and not os.path.isfile(f"{ART}/Sheep/Portraits/{template}.svg"):
                faults.append(f"{where}: no portrait for the template {template}")
    for star, n in per_star.items():
        if not 1 <= n <= MAX_PER_STAR:
            faults.append(f"sheepCfg: {n} breeds of {star} stars, not 1 to {MAX_PER_STAR}")
    for bid in looks:
        if bid not in table and bid not in SPECIAL_LOOKS:
            faults.append(f"breeds.json {bid}: not a breed of the table")
    for bid in SPECIAL_LOOKS:
        if bid not in looks or not os.path.isfile(f"{ART}/Sheep/Portraits/{bid}.svg"):
            faults.append(f"breeds.json: no look or portrait for {bid}")
    return looks


def check_feeds(faults):
    feeds = load(f"{CONFIG}/feedCfg.json", faults)
    ids = sorted(row.get("id", 0) for row in feeds.values())
    if ids != list(range(1, 10)):
        faults.append(f"feedCfg: food ids are {ids}, not 1 to 9 once each (2 to 9 are the favourites)")
    for key in feeds:
        if not os.path.isfile(f"{ART}/Feed/{key}.svg"):
            faults.append(f"feedCfg {key}: no picture Feed/{key}.svg")


def check_rig(path, looks, faults):
    rig = load(path, faults)
    base = os.path.dirname(path)
    folders = rig.get("characters", {}).values() or [None]
    names = {p["name"] for p in rig.get("parts", [])}
    for p in rig.get("parts", []):
        if p.get("parent") and p["parent"] not in names:
            faults.append(f"{path} {p['name']}: unknown parent {p['parent']}")
        for f in p.get("files", {}).values():
            for folder in folders:
                file = os.path.join(base, f.replace("{character}", folder or ""))
                if not os.path.isfile(file):
                    faults.append(f"{path} {p['name']}: no file {file}")
    for clip, entry in rig.get("clips", {}).items():
        for part in entry.get("tracks", {}):
            if part not in names:
                faults.append(f"{path} clip {clip}: unknown part {part}")
    files = {p["name"]: p.get("files", {}) for p in rig.get("parts", [])}
    choices = {"fleece": "body", "pattern": "pattern", "horns": "horns", "hat": "hat", "wings": "wings",
               "tail": "tail", "ears": "earFront", "eyes": "eyes"}
    for bid, row in looks.items():
        for key, part in choices.items():
            if row.get(key) and row[key] not in files.get(part, {}):
                faults.append(f"breeds.json {bid}: no {key} \"{row[key]}\" in the rig")
        for extra in row.get("extras", []) + row.get("hide", []):
            if extra not in names:
                faults.append(f"breeds.json {bid}: unknown part {extra}")
        for slot in row.get("colors", {}):
            if slot not in rig.get("slots", {}):
                faults.append(f"breeds.json {bid}: unknown colour slot {slot}")
    defaults = [s["default"].upper() for s in rig.get("slots", {}).values()]
    if len(defaults) != len(set(defaults)):
        faults.append(f"{path}: two colour slots share a default")


def svg_size(path):
    """The width and height that an SVG file declares, as numbers (None where it declares none)."""
    with open(path) as f:
        head = re.match(r"\s*<svg\b[^>]*>", f.read())
    found = [re.search(rf' {attr}="([0-9.]+)"', head.group(0)) if head else None for attr in ("width", "height")]
    return [float(m.group(1)) if m else None for m in found]


def check_theme(faults):
    """Every piece in theme.json must exist at the size given, and its slices must leave a middle to stretch."""
    table = load(f"{ART}/Theme/theme.json", faults)
    for name, entry in table.items():
        file = f"{ART}/Theme/{name}.svg"
        if not os.path.isfile(file):
            faults.append(f"Theme/theme.json {name}: no file {file}")
            continue
        size = svg_size(file)
        if size != [float(v) for v in entry.get("size", [])]:
            faults.append(f"Theme/theme.json {name}: size {entry.get('size')}, but the file is {size}")
        cut = entry.get("slice")
        if cut and None not in size and (cut["left"] + cut["right"] >= size[0]
                                         or cut["top"] + cut["bottom"] >= size[1]):
            faults.append(f"Theme/theme.json {name}: its slice margins leave nothing to stretch")


def check_trophies(faults):
    for row in load(f"{SERVER}/trophy.json", faults):
        if not os.path.isfile(f"{ART}/Icons/Trophy/{row.get('name')}.svg"):
            faults.append(f"trophy {row.get('name')}: no icon Icons/Trophy/{row.get('name')}.svg")


def named_files(node):
    """Every "file" named anywhere in a placement table."""
    if isinstance(node, dict):
        if isinstance(node.get("file"), str):
            yield node["file"]
        for value in node.values():
            yield from named_files(value)
    elif isinstance(node, list):
        for value in node:
            yield from named_files(value)


def check_world(faults):
    for table, base in ((f"{ART}/World/world.json", f"{ART}/World"),
                        (f"{ART}/Decorations/placement.json", f"{ART}/Decorations")):
        for name in named_files(load(table, faults)):
            if not os.path.isfile(os.path.join(base, name)):
                faults.append(f"{table}: no file {base}/{name}")
    plots = load(f"{ART}/World/world.json", faults).get("plots", {}).get("centres", [])
    if len(plots) != PLOT_COUNT or len({tuple(p) for p in plots}) != PLOT_COUNT:
        faults.append(f"World/world.json: {len(plots)} plot centres, not {PLOT_COUNT} different ones")
    wanted = [f"Buildings/{t}_{look}.svg" for t in BUILDING_TYPES for look in BUILDING_LOOKS]
    wanted += [f"Decorations/{d}.svg" for d in DECORATIONS]
    for name in wanted:
        if not os.path.isfile(f"{ART}/{name}"):
            faults.append(f"no picture {name}")


def check_svg(path, faults):
    with open(path) as f:
        text = f.read()
    head = re.match(r"\s*<svg\b[^>]*>", text)
    if not head:
        faults.append(f"{path}: does not start with <svg>")
        return
    for attr in ("width", "height", "viewBox"):
        if f' {attr}="' not in head.group(0):
            faults.append(f"{path}: no {attr}")
    for tag in FORBIDDEN:
        if re.search(rf"<{tag}\b", text):
            faults.append(f"{path}: uses <{tag}>, which the game cannot draw")
    if re.search(r'(?:xlink:)?href="(?!#)', text):
        faults.append(f"{path}: refers to another file")
    for grad in re.findall(r"<(?:linear|radial)Gradient\b[^>]*>", text):
        for attr, value in re.findall(r'\b(x1|y1|x2|y2|cx|cy|r)="([^"]*)"', grad):
            if not value.endswith("%"):
                faults.append(f"{path}: gradient {attr}=\"{value}\" is not a percentage")


def main():
    faults = []
    looks = check_breeds(faults)
    check_feeds(faults)
    check_rig(f"{ART}/Sheep/rig.json", looks, faults)
    check_rig(f"{ART}/Characters/figure.json", {}, faults)
    check_theme(faults)
    check_trophies(faults)
    check_world(faults)
    for root, _, names in os.walk(ART):
        for name in names:
            if name.endswith(".svg"):
                check_svg(os.path.join(root, name), faults)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
