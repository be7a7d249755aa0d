#!/usr/bin/env bash
# Installs what building, running and testing Pagestead need on Debian 12, skipping what
# is already there. Run as root (or through sudo).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    nlohmann-json3-dev
    clang libclang-rt-14-dev
    qt6-base-dev xdg-utils
    qt6-multimedia-dev gstreamer1.0-plugins-good gstreamer1.0-libav
    libcurl4-openssl-dev python3-pyftpdlib python3-openssl python3-paramiko openssl
    fonts-liberation2 fonts-dejavu-core fonts-wine
    chromium
    xvfb xdotool dbus at-spi2-core python3-pyatspi
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if ((${#missing[@]})); then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
