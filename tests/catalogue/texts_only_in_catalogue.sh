#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The user's texts live in the catalogue alone: no line of a catalogue text (of two words or
# more, ten characters or more) is written again in the front ends' or the behaviour's sources, where a translation
# would miss it.
#   texts_only_in_catalogue.sh CATALOGUE_TEXTS ROOT
set -euo pipefail
texts="$1"
root="$2"
mapfile -t sources < <(cd "$root" && find app ui run sim render web/src \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.js' -o -name '*.mjs' -o -name '*.html' \
  -o -name '*.css' -o -name '*.py' \) | sort)
[ ${#sources[@]} -gt 0 ] || { echo "no sources under $root" >&2; exit 1; }
copies=0
while IFS=$'\t' read -r id text; do
  # Each line of a text on its own: the help's paragraphs are broken into lines.
  while IFS= read -r line; do
    words=$(wc -w <<<"$line")
    [ "$words" -ge 2 ] && [ "${#line}" -ge 10 ] || continue
    if hits=$(cd "$root" && grep -F -n -- "$line" "${sources[@]}"); then
      echo "$id: «$line» is written again in:"
      echo "$hits"
      copies=$((copies + 1))
    fi
  done < <(sed 's/\\n/\n/g' <<<"$text")
done < <("$texts")
if [ "$copies" -gt 0 ]; then
  echo "FAIL: $copies catalogue texts copied outside port/" >&2
  exit 1
fi
echo "every catalogue text is written only in the catalogue"
