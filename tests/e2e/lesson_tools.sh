#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The lesson tools of the real program on an Xvfb display: a bad option is refused before any
# window opens; a preset on the command line selects, shows the instruments and starts the
# engine; Ctrl+E and Ctrl+S save through the real file dialog, driven with xdotool.
source "$(dirname "$0")/lib.bash"
BIN="$1"

start_display

# A usage error: the message on stderr, status 2, no window.
status=0
"$BIN" --temperatura 75 --membrana 3 >"$WORK/out.txt" 2>"$WORK/err.txt" || status=$?
[ "$status" -eq 2 ] || fail "bad option: status $status"
grep -q '«75».*«--temperatura».*50, 100, 150, 200' "$WORK/err.txt" ||
  fail "bad option: stderr says $(cat "$WORK/err.txt")"
[ ! -s "$WORK/out.txt" ] || fail "bad option: stdout says $(cat "$WORK/out.txt")"
# Read whole first: grep -q leaves at its match, and a help longer than a pipe's first write
# would then end on SIGPIPE.
"$BIN" --help >"$WORK/help.txt" || fail "--help: status $?"
grep -q -- '--pressione PASSI' "$WORK/help.txt" || fail "--help lists no --pressione"

start_app "$BIN" --temperatura=200 --meccanismo lineare --strumenti --avvia
wait_until 20 first_picture || fail "no first picture"
wait_until 20 engine_moving || fail "the engine does not run after --avvia"
# LabE's box (6360, 5520 twips) shows: its black border where the engine area is grey.
instruments_shown() {
  shot "$WORK/instruments.png"
  [ "$(pixel "$WORK/instruments.png" 424 368)" = "0,0,0" ]
}
wait_until 20 instruments_shown || fail "the instruments are not shown"
click "${STOP[@]}"

# save KEYS NAME TITLE: presses the keys, types the name into the dialog that opens and saves.
save() {
  xdotool windowfocus --sync "$WID" key --clearmodifiers "$1"
  local dialog
  dialog="$(timeout 20 xdotool search --sync --onlyvisible --name "^$3\$" | head -n1)" ||
    fail "no dialog '$3'"
  # The dialog proposes a name with the date.
  xdotool windowfocus --sync "$dialog" key ctrl+a type --delay 20 "$WORK/$2"
  xdotool windowfocus --sync "$dialog" key Return
  wait_until 20 test -s "$WORK/$2" || fail "$2 was not written"
}
save ctrl+e dati.csv "Salva i dati"
head -c 3 "$WORK/dati.csv" | od -An -tx1 | grep -q 'ef bb bf' || fail "the CSV has no BOM"
header="$(head -n1 "$WORK/dati.csv" | tail -c +4 | tr -d '\r')"
[ "$header" = 'Fotogramma;Angolo di manovella [rad];Volume [dm³];Pressione [N/cm²];Fase' ] ||
  fail "the CSV's header: $header"
grep -q ';espansione   (pseudo isoterma)' "$WORK/dati.csv" || fail "the CSV names no phase"

save ctrl+s finestra.png "Salva la finestra"
size="$(identify -format '%wx%h' "$WORK/finestra.png")"
[ "$size" = "1219x532" ] || fail "the window's picture is $size"

click "${EXIT[@]}"
expect_clean_exit "after the saves"
echo "e2e lesson tools: passed"
