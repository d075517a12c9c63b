#!/usr/bin/env bash
# Checks that every include of the program's sources runs downward:
#   numeric <- ui <- app <- calculators <- menu, perfect, amicable <- program <- main.cpp
# with the Qt view (ui/qt) on the ui layer, knowing no window class; and that
# only ui/qt includes Qt headers other than Qt Core's.
#
#   tools/check_layers.sh QTCORE_INCLUDE_DIR
set -euo pipefail
cd "$(dirname "$0")/../src"
qtcore=${1:?the QtCore include directory}

# The folders whose headers each folder may include (besides its own).
declare -A allowed=(
  [numeric]=""
  [ui]="numeric"
  [ui/qt]="ui numeric"
  [app]="ui numeric"
  [calculators]="app ui numeric"
  [menu]="app ui numeric"
  [perfect]="calculators app ui numeric"
  [amicable]="calculators app ui numeric"
  [program]="menu perfect amicable calculators app ui numeric"
)

failed=0
for folder in "${!allowed[@]}"; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r line; do
      header=$(sed -E 's/^#include "([^"]+)".*/\1/' <<<"$line")
      included=$(dirname "$header")
      [[ $header == */* ]] || continue  # a generated header of the build
      ok=0
      for permitted in "$folder" ${allowed[$folder]}; do
        [ "$included" = "$permitted" ] && ok=1
      done
      if [ "$ok" -eq 0 ]; then
        echo "$file includes $header, which is not below it" >&2
        failed=1
      fi
    done < <(grep -E '^#include "' "$file" || true)
    if [ "$folder" != ui/qt ]; then
      while IFS= read -r header; do
        if [ ! -e "$qtcore/$header" ]; then
          echo "$file includes <$header>: only ui/qt includes Qt headers beyond Qt Core's" >&2
          failed=1
        fi
      done < <(grep -oE '^#include <Q[A-Za-z]*>' "$file" | sed -E 's/#include <(.*)>/\1/' || true)
    fi
  done
done
[ "$failed" -eq 0 ] && echo "every include runs downward"
exit "$failed"
