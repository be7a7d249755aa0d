#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs every test (the
# generated demo site in headless Chromium too), checks the formatting and fuzzes the
# project loader for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAGESTEAD_BUILD_TESTS=ON -DPAGESTEAD_WERROR=ON
cmake --build build-ci -j"$(nproc)"
ctest --test-dir build-ci --output-on-failure -j"$(nproc)"
PAGESTEAD_CLI=build-ci/Pagestead/pagestead-cli PAGESTEAD_DEMO=build-ci/Pagestead/Examples/demo.vgx \
    PAGESTEAD_BROWSER_OUT=build-ci/browser tests/browser/run.sh

scripts/check-format.sh
tests/fuzz/run-fuzz.sh "${PAGESTEAD_FUZZ_SECONDS:-60}" build-fuzz
