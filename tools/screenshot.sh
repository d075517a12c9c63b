#!/usr/bin/env bash
# Starts the program under a virtual X server and photographs the main menu,
# locked and unlocked, for the README: docs/menu-locked.png, docs/menu.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}" xvfb xauth imagemagick xdotool

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF \
  "-DACCESS_PASSWORD=${ACCESS_PASSWORD-314}" >/dev/null
cmake --build build-release -j"$(nproc)" --target perfect-amicable

display=:${SCREENSHOT_DISPLAY:-77}
Xvfb "$display" -screen 0 640x560x24 >/dev/null 2>&1 &
server=$!
trap 'kill "$program" "$server" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display build-release/src/perfect-amicable &
program=$!
sleep 2
mkdir -p docs
window=$(DISPLAY=$display xdotool search --sync --name "Главное меню" | head -n 1)
DISPLAY=$display import -window "$window" docs/menu-locked.png
DISPLAY=$display xdotool type --window "$window" "${ACCESS_PASSWORD:-314}"
DISPLAY=$display xdotool mousemove --window "$window" 340 140 click 1   # the login button
sleep 1
DISPLAY=$display import -window "$window" docs/menu.png
echo "Wrote docs/menu-locked.png and docs/menu.png"
