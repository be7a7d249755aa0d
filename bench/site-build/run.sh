#!/usr/bin/env bash
# Generates a site of 1000 pages with Pagestead and the same pages with Hugo, in one run,
# and prints the times and their ratio.
#
#   bench/site-build/run.sh [RUNS]
#
# Builds the benchmarks in build-bench (Release) and installs Debian's hugo when missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-5}

if ! command -v hugo >/dev/null; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends hugo
fi
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAGESTEAD_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target SiteBuildBench pagestead-cli pagestead_resources >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bench/site-build/make-sites.py "$work"
cli=build-bench/Pagestead/pagestead-cli
"$cli" import "$work/project.json" "$work/project.vgx" >/dev/null

. bench/best-ms.sh

hugo_ms=$(best_ms hugo --quiet --source "$work/hugo" --destination "$work/hugo-public")
cli_ms=$(best_ms "$cli" build "$work/project.vgx" --out "$work/site")
pages=$(find "$work/site" -name '*.html' | wc -l)
hugo_pages=$(find "$work/hugo-public" -name '*.html' | wc -l)
in_process=$(build-bench/bench/SiteBuildBench "$work/project.vgx" "$work/site-in-process" "$runs")

echo "pages written: pagestead $pages, hugo $hugo_pages"
echo "hugo (whole process, best of $runs):            $hugo_ms ms"
echo "pagestead-cli build (whole process, best of $runs): $cli_ms ms"
awk -v a="$cli_ms" -v b="$hugo_ms" 'BEGIN { printf "ratio pagestead / hugo:                 %.2f\n", a / b }'
echo "in process (name, best ms, median ms):"
echo "$in_process"
echo "$in_process" | awk -F'\t' '$1 == "full" { full = $2 } $1 == "preview" { preview = $2 }
    END { printf "preview of one page / full build:       %.2f %%\n", 100 * preview / full }'
