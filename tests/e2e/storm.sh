#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A storm of clicks on the real window: a thousand Go clicks during a run, then every visible
# control a few hundred times in random order without pause. The program must stay alive and
# responsive, and exit with status 0 at the end.
source "$(dirname "$0")/lib.bash"
BIN="$1"

start_display
start_app "$BIN"
wait_until 20 first_picture || fail "no first picture"

alive() { kill -0 "$APP_PID" 2>/dev/null || fail "the program died"; }

click "${GO[@]}"
wait_until 20 engine_moving || fail "no animation after Go"
xdotool mousemove --window "$WID" "${GO[@]}" click --repeat 1000 --delay 1 1
alive
wait_until 20 engine_moving || fail "the animation stopped after a thousand Go clicks"

# Every visible control but "X" (which would end the test as soon as a Stop came first).
CONTROLS=("${GO[*]}" "${STOP[*]}" "784 12" "688 12" "652 36" "652 60" "700 60"
          "760 60" "808 60" "856 60" "904 60" "960 60" "1008 60" "1056 60" "1104 60")
RANDOM=20261222
chain=()
for i in $(seq 1 300); do
  read -r x y <<<"${CONTROLS[$((RANDOM % ${#CONTROLS[@]}))]}"
  chain+=(mousemove --window "$WID" "$x" "$y" click --delay 0 1)
done
xdotool "${chain[@]}"
alive

# Still answering: after Stop and Go the engine moves again.
click "${STOP[@]}"
click "${GO[@]}"
wait_until 20 engine_moving || fail "no animation after the storm"
alive
click "${STOP[@]}"
sleep 0.1
click "${EXIT[@]}"
expect_clean_exit "after Stop and X"
echo "e2e storm: passed"
