#!/usr/bin/env bash
# The run command builds the password it is given, and 314 when it is given
# none, also right after a build with another one: a copy of the run command
# runs with a cmake that only notes its arguments and a program that only
# exits.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/bin" "$work/build-release/src"
cp "$root/tools/run.sh" "$root/tools/packages.sh" "$work/tools/"
cat >"$work/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >>"$(dirname "$0")/../cmake-calls"
FAKE
printf '#!/bin/sh\nexit 0\n' >"$work/build-release/src/perfect-amicable"
chmod +x "$work/bin/cmake" "$work/build-release/src/perfect-amicable"
# Every package counts as installed.
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
printf 'install ok installed'
FAKE
chmod +x "$work/bin/dpkg-query"

passwordOfLastBuild() { grep -- '-S . -B build-release' "$work/cmake-calls" | tail -n 1 | grep -o -- '-DACCESS_PASSWORD=[^ ]*'; }
export PATH="$work/bin:$PATH" DISPLAY=:99

ACCESS_PASSWORD=2718 bash "$work/tools/run.sh"
[ "$(passwordOfLastBuild)" = "-DACCESS_PASSWORD=2718" ] || { echo "not built with 2718" >&2; exit 1; }
env -u ACCESS_PASSWORD bash "$work/tools/run.sh"
[ "$(passwordOfLastBuild)" = "-DACCESS_PASSWORD=314" ] || { echo "a plain run did not build 314" >&2; exit 1; }
echo "the run command builds the password it is given, 314 otherwise"
