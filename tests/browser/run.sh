#!/bin/sh
# Browser tests of generated sites (headless Chromium through playwright-core).
# Installs the npm packages when they are missing, then runs every *.test.mjs file here.
# PAGESTEAD_CLI, PAGESTEAD_DEMO and PAGESTEAD_BROWSER_OUT override the build paths
# (build/Pagestead/pagestead-cli, build/Pagestead/Examples/demo.vgx, build/browser);
# relative ones are taken from the repository root.
set -eu
cd "$(dirname "$0")"
if [ ! -f node_modules/playwright-core/package.json ]; then
    npm ci --no-audit --no-fund
fi
exec node --test --test-concurrency=1 ./*.test.mjs
