#!/usr/bin/env bash
# A storm of clicks on the real window: a thousand Go clicks during a run, then every visible
# control a few hundred times in random order without pause. The program must stay alive and
# responsive, and exit with status 0 at the end.
source "$(dirname "$0")/lib.bash"
BIN="$1"

start_display
start_app "$BIN"
first_picture() {
  shot "$WORK/s.png"
  [ "$(pixel "$WORK/s.png" 74 100)" = "255,0,0" ]
}
wait_until 20 first_picture || fail "no first picture"

alive() { kill -0 "$APP_PID" 2>/dev/null || fail "the program died"; }
moving() {
  shot "$WORK/a.png"
  sleep 0.1
  shot "$WORK/b.png"
  region_differs "$WORK/a.png" "$WORK/b.png" 540 530 0 0
}

GO="892 12"
STOP="1036 12"
EXIT="1084 12"

xdotool mousemove --window "$WID" $GO click 1
wait_until 20 moving || fail "no animation after Go"
xdotool mousemove --window "$WID" $GO click --repeat 1000 --delay 1 1
alive
wait_until 20 moving || fail "the animation stopped after a thousand Go clicks"

# Every visible control but "X" (which would end the test as soon as a Stop came first).
CONTROLS=("$GO" "$STOP" "784 12" "688 12" "652 36" "652 60" "700 60"
          "760 60" "808 60" "856 60" "904 60" "960 60" "1008 60" "1056 60" "1104 60")
RANDOM=20261222
for i in $(seq 1 300); do
  c="${CONTROLS[$((RANDOM % ${#CONTROLS[@]}))]}"
  xdotool mousemove --window "$WID" $c click 1
done
alive

# Still answering: after Stop the picture holds, after Go it moves again.
xdotool mousemove --window "$WID" $STOP click 1
xdotool mousemove --window "$WID" $GO click 1
wait_until 20 moving || fail "no animation after the storm"
alive
xdotool mousemove --window "$WID" $STOP click 1
sleep 0.1
xdotool mousemove --window "$WID" $EXIT click 1
timeout 20 tail --pid="$APP_PID" -f /dev/null || fail "the program did not exit after X"
status=0
wait "$APP_PID" || status=$?
APP_PID=""
[ "$status" -eq 0 ] || fail "exit status $status"
echo "e2e storm: passed"
