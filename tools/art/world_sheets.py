#!/usr/bin/env python3
"""Composes the world's layers as the game lays them out (World/world.json) and writes contact sheets.

Run from the worktree root: python3 tools/art/world_sheets.py OUTDIR
Writes OUTDIR/ranch.png (the whole ranch), OUTDIR/ranch-view-*.png (a 720 x 1280 screen at a few camera spots),
OUTDIR/ranch-winter.png and OUTDIR/ranch-newyear.png (the season looks), OUTDIR/plots.png (every kind of plot, from
the home to locked land) and OUTDIR/barn.png, with a few sheep standing in for scale. Nothing it writes is committed.
"""

import json
import os
import subprocess
import sys

ART = "resources/Art"
SCREEN = (720, 1280)
SHEEP = ("AA01001", "AA03001", "AB04001", "AC05001")
LAND = "Buildings/Land/landEmpt.svg"
PLOT_LOOKS = [[LAND, f"Buildings/BD{n:02d}_{('high', 'mid', 'low')[n % 3]}.svg"] for n in range(1, 12)] + [
    [LAND, "Buildings/underConst.svg", "Buildings/Markers/hammer.svg"],
    ["Buildings/Land/landNew.svg", "Buildings/Markers/coinPost.svg"],
    [LAND, "Buildings/Markers/done.svg"], ["Buildings/Land/locked.svg"]]


def run(*args):
    subprocess.run([str(a) for a in args], check=True)


class Canvas:
    def __init__(self, out, name, left, top, right, bottom, ppu):
        self.out, self.left, self.top, self.ppu = out, left, top, ppu
        self.w, self.h = round((right - left) * ppu), round((top - bottom) * ppu)
        self.file = os.path.join(out, name)
        run("convert", "-size", f"{self.w}x{self.h}", "xc:#7FA8C8", self.file)

    def put(self, png, wx, wy, pivot=(0, 0), size=None):
        x = round((wx - self.left) * self.ppu - pivot[0])
        y = round((self.top - wy) * self.ppu - pivot[1])
        run("convert", self.file, png, "-geometry", f"{x:+d}{y:+d}", "-composite", self.file)


def raster(tool, out, rel, w=None, h=None):
    png = os.path.join(out, "png", rel.replace("/", "_").replace(".svg", ".png"))
    os.makedirs(os.path.dirname(png), exist_ok=True)
    args = [tool, os.path.join(ART, rel), png] + ([w, h] if w else [])
    run(*args)
    return png


def put_layer(canvas, tool, out, base, entry):
    canvas.put(raster(tool, out, f"{base}/{entry['file']}"), entry["left"], entry["top"])


def sheep(canvas, tool, out, spots):
    for bid, (wx, wy) in zip(SHEEP * 4, spots):
        png = raster(tool, out, f"Sheep/Portraits/{bid}.svg", 175, 137)
        canvas.put(png, wx, wy, (100, 127))


def seasons(ranch, tool, out, trees):
    """The ranch in the winter look (winter trees, snow) and in the new-year look, as the game lays them over it."""
    places = json.load(open(os.path.join(ART, "Decorations/placement.json")))
    for look, entry in (("winter", places["snow"]), ("newyear", places["firecracker"])):
        c = Canvas(out, f"ranch-{look}.png", ranch.left, ranch.top, ranch.left + ranch.w / ranch.ppu,
                   ranch.top - ranch.h / ranch.ppu, ranch.ppu)
        run("cp", ranch.file, c.file)
        if look == "winter":
            tree = raster(tool, out, "Decorations/Season/xmasTree.svg")
            for wx, wy in trees["spots"]:
                c.put(tree, wx, wy, trees["pivot"])
        c.put(raster(tool, out, f"Decorations/{entry['file']}"), entry["left"], entry["top"])
        run("convert", c.file, "-resize", "50%", c.file)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/world-sheets"
    os.makedirs(out, exist_ok=True)
    tool = os.path.join(out, "svg2png")
    if not os.path.exists(tool):
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "sdl2", "SDL2_image"], capture_output=True,
                               text=True, check=True).stdout.split()
        run("g++", "-O2", "-o", tool, "tools/art/svg2png.cpp", *flags)
    world = json.load(open(os.path.join(ART, "World/world.json")))
    ppu = world["pixelsPerUnit"]
    base = "World"
    ranch = world["ranch"]
    sky = ranch["layers"][0]
    field = ranch["layers"][2]
    c = Canvas(out, "ranch.png", sky["left"], sky["top"], sky["right"], field["bottom"], ppu)
    trees, bushes, fence = ranch["trees"], ranch["bushes"], ranch["fence"]
    for entry in ranch["layers"]:
        put_layer(c, tool, out, base, entry)
    tree_png = raster(tool, out, f"{base}/{trees['file']}")
    for wx, wy in trees["spots"]:
        c.put(tree_png, wx, wy, trees["pivot"])
    fence_png = raster(tool, out, f"{base}/{fence['file']}")
    x = fence["from"][0]
    while x < fence["to"]:
        c.put(fence_png, x, fence["from"][1], fence["pivot"])
        x += fence["step"]
    bush_png = raster(tool, out, f"{base}/{bushes['file']}")
    for wx, wy in bushes["spots"]:
        c.put(bush_png, wx, wy, bushes["pivot"])
    sheep(c, tool, out, [(-2, -8.5), (3, -11), (8, -9), (13, -12.5), (0, -13.5), (17, -8.2)])
    for cam in (-9, 6, 21):
        x = round((cam - sky["left"]) * ppu - SCREEN[0] / 2)
        y = round((sky["top"] - (-9.6)) * ppu - SCREEN[1] / 2)
        run("convert", c.file, "-crop", f"{SCREEN[0]}x{SCREEN[1]}{x:+d}{y:+d}", "+repage",
            os.path.join(out, f"ranch-view-{cam}.png"))
    seasons(c, tool, out, trees)
    plots = world["plots"]
    layer = plots["layer"]
    p = Canvas(out, "plots.png", layer["left"], layer["top"], layer["right"], layer["bottom"], ppu)
    put_layer(p, tool, out, base, layer)
    for (wx, wy), look in zip(plots["centres"], PLOT_LOOKS):
        if look:
            for rel in look:
                png = raster(tool, out, rel)
                w, h = map(int, subprocess.run(["identify", "-format", "%w %h", png], capture_output=True,
                                               text=True).stdout.split())
                p.put(png, wx, wy, (w / 2, h * (0.5 if "Land" in rel else 220 / 240)))
    barn = world["barn"]
    layer = barn["layer"]
    b = Canvas(out, "barn.png", layer["left"], layer["top"], layer["right"], layer["bottom"], ppu)
    put_layer(b, tool, out, base, layer)
    cx, cy = barn["camera"]
    sheep(b, tool, out, [(cx - 4, cy + 2), (cx + 1, cy - 1), (cx + 4, cy + 2.5), (cx - 2, cy - 4)])


if __name__ == "__main__":
    main()
