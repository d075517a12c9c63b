#!/usr/bin/env bash
# Times the perfect-number check of a number and the amicable-pair check of
# that number with itself, one after the other in one run of the program,
# under a virtual X server, three times each: from the click on "Пуск" until
# the tick or the cross shows.
#
#   tools/time_checks.sh [number]      (default 2147483646)
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool python3-xlib
number=${1:-2147483646}

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF \
  "-DACCESS_PASSWORD=${ACCESS_PASSWORD-314}" >/dev/null
cmake --build build-release -j"$(nproc)" --target perfect-amicable >/dev/null

export DISPLAY=:${TIMING_DISPLAY:-78}
Xvfb "$DISPLAY" -screen 0 800x700x24 >/dev/null 2>&1 &
server=$!
trap 'kill "$program" "$server" 2>/dev/null || true' EXIT
sleep 2
build-release/src/perfect-amicable >/dev/null 2>&1 &
program=$!
menu=$(xdotool search --sync --name "Главное меню" | head -n 1)
xdotool type --window "$menu" "${ACCESS_PASSWORD:-314}"
xdotool mousemove --window "$menu" 340 140 click 1  # "Вход"
sleep 0.5

# Opens a calculator from its menu entry; prints its window.
open_calculator() {
  xdotool mousemove --window "$menu" 260 "$1" click 1
  sleep 0.7
  xdotool search --onlyvisible --name "$2" | tail -n 1
}
for round in 1 2 3; do
  check=$(open_calculator 284 "Проверка чисел на совершенность")
  xdotool mousemove --window "$check" 150 136 click 1 type --window "$check" "$number"
  echo "perfect-number check of $number: $(/usr/bin/python3 tools/time_click.py "$check" 364 136 270 205)"
  xdotool mousemove --window "$check" 432 464 click 1  # "МЕНЮ"
  sleep 0.5
  pair=$(open_calculator 356 "Проверка чисел на дружественность")
  xdotool mousemove --window "$pair" 70 128 click 1 type --window "$pair" "$number"
  xdotool mousemove --window "$pair" 220 128 click 1 type --window "$pair" "$number"
  echo "amicable-pair check of $number and $number: $(/usr/bin/python3 tools/time_click.py "$pair" 412 128 270 200)"
  xdotool mousemove --window "$pair" 452 464 click 1  # "МЕНЮ"
  sleep 0.5
done
