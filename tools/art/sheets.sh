#!/bin/sh
# Contact sheets of the composed sheep, rasterised as the game does. Run from the worktree root.
# Usage: tools/art/sheets.sh OUTDIR [WIDTH]
set -e
out=${1:?usage: sheets.sh OUTDIR [WIDTH]}
width=${2:-175}
height=$((width * 200 / 256))
mkdir -p "$out/png"
bin="$out/svg2png"
[ -x "$bin" ] || g++ -O2 -o "$bin" tools/art/svg2png.cpp $(pkg-config --cflags --libs sdl2 SDL2_image)
for f in resources/Art/Sheep/Portraits/*.svg; do
    "$bin" "$f" "$out/png/$(basename "$f" .svg).png" "$width" "$height"
done
for look in adult lamb shorn; do
    case $look in
        adult) files=$(ls "$out"/png/*.png | grep -v -E '[LN]\.png$') ;;
        lamb) files=$(ls "$out"/png/*L.png) ;;
        shorn) files=$(ls "$out"/png/*N.png) ;;
    esac
    montage $files -tile 8x -geometry +4+4 -background '#E9F5DC' -label '%t' -pointsize 11 "$out/sheep-$look.png"
done
