#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: the program needs a graphical desktop (set DISPLAY or WAYLAND_DISPLAY)." >&2
  exit 1
fi

# The password is given every time, so that a password chosen for one build
# does not stay in the build folder's cache for the next.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF \
  "-DACCESS_PASSWORD=${ACCESS_PASSWORD-314}" >/dev/null
cmake --build build-release -j"$(nproc)" --target perfect-amicable
exec build-release/src/perfect-amicable
