#!/usr/bin/env bash
# The gallery (a thumbnail and a pop-up picture of each photo) and the slide show on 40
# photos of 12 megapixels, beside vipsthumbnail and convert making the same two sizes at
# quality 70 and djpeg merely decoding the photos at a quarter of their size, in one run.
#
#   bench/gallery/run.sh [RUNS]
#
# Builds the benchmarks in build-bench (Release); installs Debian's libvips-tools,
# imagemagick and libjpeg-turbo-progs when missing. The photos are made once, into
# build-bench/photos.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-3}

missing=()
command -v vipsthumbnail >/dev/null || missing+=(libvips-tools)
command -v convert >/dev/null || missing+=(imagemagick)
command -v djpeg >/dev/null || missing+=(libjpeg-turbo-progs)
if ((${#missing[@]})); then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAGESTEAD_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target GalleryBench pagestead_resources >/dev/null

bench=build-bench/bench/GalleryBench
photos=build-bench/photos
[ -f "$photos/photo40.jpg" ] || "$bench" make-photos "$photos" 40 2>/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ours=$("$bench" run "$photos" "$work/site" "$runs" 2>/dev/null)
value() { echo "$ours" | awk -F'\t' -v k="$1" '$1 == k { print $2 }'; }
thumbnail=$(value thumbnail)
popup=$(value popup)

. bench/best-ms.sh
vips_both() {
    vipsthumbnail "$photos"/*.jpg -s "$thumbnail" -o "$work/t_%s.jpg[Q=70]"
    vipsthumbnail "$photos"/*.jpg -s "$popup" -o "$work/p_%s.jpg[Q=70]"
}
djpeg_quarter() {
    for f in "$photos"/*.jpg; do djpeg -scale 1/4 -outfile /dev/null "$f"; done
}
convert_both() {
    for f in "$photos"/*.jpg; do
        convert "$f" -quality 70 -resize "$popup" -write "$work/cp.jpg" -resize "$thumbnail" "$work/ct.jpg"
    done
}
vips_ms=$(best_ms vips_both)
djpeg_ms=$(best_ms djpeg_quarter)
convert_ms=$(best_ms convert_both)
gallery_ms=$(value gallery)

echo "sizes: thumbnail $thumbnail, pop-up picture $popup, 40 photos of 4000x3000"
echo "gallery (ours, best of $runs):          $gallery_ms ms"
echo "slide show (ours, in page and full screen): $(value slideshow) ms"
echo "vipsthumbnail, both sizes:              $vips_ms ms"
echo "djpeg -scale 1/4, decoding only:        $djpeg_ms ms"
echo "convert, both sizes from one decoding:  $convert_ms ms"
awk -v g="$gallery_ms" -v v="$vips_ms" -v d="$djpeg_ms" -v c="$convert_ms" 'BEGIN {
    printf "gallery / vipsthumbnail:                %.2f\n", g / v
    printf "gallery / quarter-scale decoding:       %.2f\n", g / d
    printf "convert / gallery:                      %.1f\n", c / g }'
echo "peak memory (ours):                     $(value peak_mb) MB"
