#!/usr/bin/env bash
# An ordinary user without sudo is told which packages are missing and how to
# go on, instead of "sudo: command not found".
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A PATH with what the installer needs and no sudo; no package is installed.
mkdir "$work/bin"
for tool in bash cat grep; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
chmod +x "$work/bin/dpkg-query" "$work/bin/id"

output=$(PATH="$work/bin" bash -c "source '$root/tools/packages.sh'; install_missing_packages cmake qt6-base-dev" 2>&1)
status=$?
[ "$status" -ne 0 ] || { echo "went on without the packages" >&2; exit 1; }
for expected in "cmake qt6-base-dev" "as root" "apt-get install cmake qt6-base-dev"; do
  grep -qF "$expected" <<<"$output" || { echo "does not say \"$expected\": $output" >&2; exit 1; }
done
if grep -q "command not found" <<<"$output"; then echo "$output" >&2; exit 1; fi
echo "without sudo the user is told what is missing and how to go on"
