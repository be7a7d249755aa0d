#!/usr/bin/env bash
# Installs what is missing, builds Pagestead and starts the wizard; where there is no display,
# generates the site of the shipped demo project instead.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAGESTEAD_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "Starting the wizard; open build/Pagestead/Examples/demo.vgx on its second panel."
    exec build/Pagestead/Pagestead
fi

demo=build/Pagestead/Examples/demo.vgx
site=$PWD/build/demo-site
build/Pagestead/pagestead-cli build "$demo" --out "$site"
echo "The demo site is generated: open $site/index.html in a browser."
