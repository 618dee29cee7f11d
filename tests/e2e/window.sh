#!/usr/bin/env bash
# The real program on an Xvfb display: it opens with its title and first picture, Go animates,
# Stop halts, "X" closes it and the process exits with status 0.
source "$(dirname "$0")/lib.bash"
BIN="$1"

start_display
start_app "$BIN"

title="$(xdotool getwindowname "$WID")"
[ "$title" = "Quindara     by Torvik" ] || fail "title is '$title'"

# Start-up has drawn when the hot wall is red and the diagram box is white.
started() {
  shot "$WORK/start.png"
  [ "$(pixel "$WORK/start.png" 74 100)" = "255,0,0" ] &&
    [ "$(pixel "$WORK/start.png" 1200 324)" = "255,255,255" ]
}
wait_until 20 started || fail "no first picture: hot wall $(pixel "$WORK/start.png" 74 100)"

# Pixel coordinates of the run-control buttons (twips / 15).
GO=(892 12)
STOP=(1036 12)
EXIT=(1084 12)

click "${GO[@]}"
moving() {
  shot "$WORK/a.png"
  sleep 0.1
  shot "$WORK/b.png"
  region_differs "$WORK/a.png" "$WORK/b.png" 540 530 0 0
}
wait_until 20 moving || fail "the engine does not move after Go"

click "${STOP[@]}"
still() {
  shot "$WORK/c.png"
  sleep 0.2
  shot "$WORK/d.png"
  ! region_differs "$WORK/c.png" "$WORK/d.png" 1219 532 0 0
}
wait_until 20 still || fail "the picture still changes after Stop"

click "${EXIT[@]}"
status=0
timeout 20 tail --pid="$APP_PID" -f /dev/null || fail "the program did not exit after X"
wait "$APP_PID" || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "e2e window: passed"
