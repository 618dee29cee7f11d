#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project says its licence in an SPDX line among its first three lines.
# Usage: tests/licence_headers.sh SOURCE_DIR
set -uo pipefail
root="${1:?usage: licence_headers.sh SOURCE_DIR}"
cd "$root" || exit 1
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files)
else
  mapfile -t files < <(find . -type f -not -path './build*' -not -path '*/node_modules/*' -printf '%P\n')
fi
checked=0
missing=()
for f in "${files[@]}"; do
  case "$f" in
    *.cpp | *.h | *.js | *.mjs | *.css | *.sh | *.bash | *.cmake | *.py | *.html | \
      CMakeLists.txt | */CMakeLists.txt | scripts/* | .ci/*) ;;
    *) continue ;;
  esac
  [ -f "$f" ] || continue
  checked=$((checked + 1))
  head -n 3 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || missing+=("$f")
done
if [ "${#missing[@]}" -gt 0 ]; then
  printf 'FAIL: no SPDX line in %s\n' "${missing[@]}" >&2
  exit 1
fi
[ "$checked" -gt 0 ] || { echo "FAIL: no source file found under $root" >&2; exit 1; }
echo "every one of $checked source files names its licence"
