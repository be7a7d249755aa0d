#!/usr/bin/env bash
# Installs what is missing, builds Pagestead and runs it on the shipped demo project.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAGESTEAD_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"

demo=build/Pagestead/Examples/demo.vgx
echo "The demo project $demo:"
build/Pagestead/pagestead-cli info "$demo"
