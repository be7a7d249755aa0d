#!/usr/bin/env bash
# Makes the demo project's media files in examples/media/ from the sources in
# examples/media-src/: the pictures (drawn as SVG by pictures.py), the fair's tune
# (music.py), the kneading film (kneading.py) and the oven animation (swf.py).
#
# The files it makes are committed, so neither the build nor the tests run this script;
# run it again after changing a source, then look at the results and commit them.
#
# Needs: bash, python3 (standard library only), rsvg-convert (librsvg2-bin),
# ImageMagick's convert (imagemagick) and ffmpeg with libx264 and libmp3lame (ffmpeg).
# On Debian: apt-get install librsvg2-bin imagemagick ffmpeg
#
# Usage: examples/make-media.sh [NAME...]
#   NAME is a file to remake (bread.jpg, fair-music.mp3, kneading.mp4, oven.swf ...);
#   with none, every file is remade.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$here/media-src"
out="$here/media"

for tool in python3 rsvg-convert convert ffmpeg; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "make-media.sh: $tool is missing (apt-get install librsvg2-bin imagemagick ffmpeg)" >&2
        exit 1
    fi
done
# Debian's ImageMagick 6 answers to "convert"; make sure it is the real one.
convert -version 2>/dev/null | grep -q ImageMagick || {
    echo "make-media.sh: 'convert' is not ImageMagick's (apt-get install imagemagick)" >&2
    exit 1
}

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# name, width, height: every picture is drawn by pictures.py and rendered at this size.
pictures=(
    "sourdough 1200 900"
    "rye 1200 900"
    "brioche 1200 900"
    "bread 600 450"
    "shopfront 1600 1000"
    "fair-stall 1200 900"
    "fair-oven 1200 900"
    "fair-crowd 1200 900"
)

wanted() {
    [ "$#" -gt 1 ] || return 0
    local file="$1" arg
    shift
    for arg in "$@"; do
        [ "$arg" = "$file" ] && return 0
    done
    return 1
}

make_picture() {
    local name="$1" width="$2" height="$3"
    python3 "$src/pictures.py" "$work/svg" "$name"
    rsvg-convert -w "$width" -h "$height" "$work/svg/$name.svg" -o "$work/$name.png"
    # Baseline (not progressive) JPEG, quality 85, 4:2:0, no metadata.
    convert "$work/$name.png" -strip -interlace none -sampling-factor 4:2:0 -quality 85 "$out/$name.jpg"
    echo "$name.jpg: ${width}x${height}, $(stat -c %s "$out/$name.jpg") bytes"
}

make_music() {
    python3 "$src/music.py" "$work/fair-music.wav"
    ffmpeg -hide_banner -loglevel error -y -i "$work/fair-music.wav" -map_metadata -1 \
        -fflags +bitexact -flags:a +bitexact -c:a libmp3lame -b:a 128k -ar 44100 "$out/fair-music.mp3"
    echo "fair-music.mp3: $(stat -c %s "$out/fair-music.mp3") bytes"
}

make_film() {
    python3 "$src/kneading.py" "$work/film"
    rsvg-convert -w 640 -h 360 "$work/film/table.svg" -o "$work/film/table.png"
    for frame in "$work"/film/frame-*.svg; do
        rsvg-convert -w 640 -h 360 "$frame" -o "${frame%.svg}.png"
    done
    # H.264 High profile, yuv420p, the index at the front so that playing starts at once.
    ffmpeg -hide_banner -loglevel error -y -framerate 25 -i "$work/film/frame-%03d.png" -map_metadata -1 \
        -fflags +bitexact -flags:v +bitexact -c:v libx264 -preset slow -crf 22 -pix_fmt yuv420p \
        -profile:v high -level 3.1 -movflags +faststart "$out/kneading.mp4"
    echo "kneading.mp4: $(stat -c %s "$out/kneading.mp4") bytes"
}

make_swf() {
    python3 "$src/swf.py" "$out/oven.swf"
    echo "oven.swf: $(stat -c %s "$out/oven.swf") bytes"
}

for entry in "${pictures[@]}"; do
    read -r name width height <<<"$entry"
    if wanted "$name.jpg" "$@"; then make_picture "$name" "$width" "$height"; fi
done
if wanted fair-music.mp3 "$@"; then make_music; fi
if wanted kneading.mp4 "$@"; then make_film; fi
if wanted oven.swf "$@"; then make_swf; fi
