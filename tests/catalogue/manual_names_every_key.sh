#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page is written by hand in English: it must still name every key the desktop
# takes and every option the program accepts, as the catalogue has them.
#   manual_names_every_key.sh CATALOGUE_TEXTS MANUAL_PAGE
set -euo pipefail
# The page as its reader sees it: roff's escaped minus signs as plain ones.
manual="$(sed 's/\\-/-/g' "$2")"
missing=0
while IFS= read -r name; do
  if ! grep -q -F -- "$name" <<<"$manual"; then
    echo "the manual page does not name $name"
    missing=$((missing + 1))
  fi
done < <("$1" --manual)
[ "$missing" -eq 0 ] || { echo "FAIL: $missing keys or options missing from $2" >&2; exit 1; }
echo "the manual page names every key and option"
