#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The data file as LibreOffice Calc opens it with a double click: its import with the dialog's
# default options (tab, comma and semicolon as separators, UTF-8, Italian) and with ';' alone.
# Each import is saved as a workbook, whose cells must be the file's fields: every number a
# number, not text nor split at its decimal comma, every header with its units whole.
#   libreoffice_import.sh DATA_FILE_PROGRAM READ_BACK_PY
set -euo pipefail
program="$1"
read_back="$2"
if ! command -v soffice >/dev/null; then
  echo "SKIP: soffice is missing (Debian's libreoffice-calc-nogui; scripts/test installs it)"
  exit 77
fi
WORK="$(mktemp -d /tmp/quindara-calc.XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
"$program" "$WORK/dati.csv"
# A private profile: none of the user's settings, and no other instance to hand the work to.
declare -A forms=([dialogo]='9/44/59,34,76,1,,1040' [italiano]='59,34,76,1,,1040')
status=0
for form in dialogo italiano; do
  mkdir -p "$WORK/$form"
  soffice -env:UserInstallation="file://$WORK/profilo" --headless --norestore \
    --infilter="CSV:${forms[$form]}" --convert-to xlsx --outdir "$WORK/$form" "$WORK/dati.csv" \
    >"$WORK/$form.log" 2>&1 || true
  if [ ! -s "$WORK/$form/dati.xlsx" ]; then
    echo "FAIL ($form): soffice made no workbook"
    cat "$WORK/$form.log"
    status=1
    continue
  fi
  echo "import CSV:${forms[$form]}:"
  python3 "$read_back" "$WORK/dati.csv" "$WORK/$form/dati.xlsx" || status=1
done
exit $status
