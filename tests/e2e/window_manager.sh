#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window under a window manager (openbox): it asks for a title bar without buttons,
# start-up runs, a close request from the window manager is refused during a run, and after Stop
# the same request closes the window and the program exits with status 0.
source "$(dirname "$0")/lib.bash"
BIN="$1"

start_display
start_window_manager

start_app "$BIN"
wait_until 20 first_picture || fail "no first picture under openbox"

# _MOTIF_WM_HINTS = flags, functions, decorations, ...: the window functions leave out close,
# minimise and maximise, and where decorations are given they ask for the title bar without
# a menu, minimise or maximise button.
hints="$(xprop -id "$WID" _MOTIF_WM_HINTS)"
read -r flags functions decorations < <(echo "$hints" | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3}')
[ $((flags & 1)) -ne 0 ] || fail "no window-function hints: $hints"
[ $((functions & (1 | 8 | 16 | 32))) -eq 0 ] || fail "window functions allow closing: $hints"
[ $((functions & 4)) -ne 0 ] || fail "the window cannot be moved: $hints"
if [ $((flags & 2)) -ne 0 ]; then
  [ $((decorations & 8)) -ne 0 ] || fail "no title bar asked: $hints"
  [ $((decorations & (1 | 16 | 32 | 64))) -eq 0 ] || fail "title-bar buttons asked: $hints"
fi

click "${GO[@]}"
wait_until 20 engine_moving || fail "no animation after Go"
wmctrl -i -c "$WID"
sleep 0.3
kill -0 "$APP_PID" 2>/dev/null || fail "closed during a run"
xdotool getwindowname "$WID" >/dev/null 2>&1 || fail "the window is gone during a run"
wait_until 10 engine_moving || fail "the animation stopped after the refused close"

click "${STOP[@]}"
sleep 0.1
wmctrl -i -c "$WID"
expect_clean_exit "after Stop and the window manager's close"
echo "e2e window manager: passed"
