#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's language: with no choice and with --lingua it the window is the same,
# pixel for pixel; a language kept in the settings file is the one it opens in (here the
# pseudo-language, whose texts differ from every other), and --lingua overrides it for the run.
source "$(dirname "$0")/lib.bash"
BIN="$1"

start_display
# window_shot FILE ARGUMENTS...: the program's window after start-up, then the program closed.
window_shot() {
  local file="$1"
  shift
  # By its class: the pseudo-language's title is not "Quindara".
  "$BIN" "$@" >"$WORK/app.log" 2>&1 &
  APP_PID=$!
  WID="$(timeout 20 xdotool search --sync --onlyvisible --class '^Quindara$' | head -n1)" ||
    fail "the window did not appear with $*"
  wait_until 20 first_picture || fail "no first picture with $*"
  sleep 0.3
  import -silent -window "$WID" "$file"
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=""
}
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }

window_shot "$WORK/none.png"
window_shot "$WORK/it.png" --lingua it
same "$WORK/none.png" "$WORK/it.png" || fail "--lingua it changes the window"
window_shot "$WORK/xx.png" --lingua xx
same "$WORK/none.png" "$WORK/xx.png" && fail "--lingua xx leaves the Italian window"

mkdir -p "$XDG_CONFIG_HOME/quindara"
printf '[General]\nlingua=xx\n' >"$XDG_CONFIG_HOME/quindara/quindara.conf"
window_shot "$WORK/kept.png"
same "$WORK/xx.png" "$WORK/kept.png" || fail "the language kept is not the one the window opens in"
window_shot "$WORK/over.png" --lingua it
same "$WORK/none.png" "$WORK/over.png" || fail "--lingua it does not override the one kept"

rm "$XDG_CONFIG_HOME/quindara/quindara.conf"

# A bad value: the presets' message, status 2, no window.
status=0
"$BIN" --lingua es 2>"$WORK/err.txt" || status=$?
[ "$status" = 2 ] || fail "--lingua es exits with $status"
grep -qF "Valore «es» non valido per «--lingua»: valori ammessi: it, en, de, sl, fr." "$WORK/err.txt" ||
  fail "--lingua es: $(cat "$WORK/err.txt")"
echo "ok"
