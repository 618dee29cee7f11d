#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program with a screen reader's view of it: a private D-Bus session with the AT-SPI
# bus and registry on an Xvfb display, accessibility switched on as a screen reader does, and
# accessibility_tree.py reading the tree and pressing keys. A piece that cannot start fails the
# test with a message; nothing is skipped.
source "$(dirname "$0")/lib.bash"
BIN="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
LAUNCHER=/usr/libexec/at-spi-bus-launcher
# Debian's python3, which has pyatspi, whatever python3 comes first on the PATH.
PYTHON=/usr/bin/python3

for tool in dbus-daemon dbus-send "$LAUNCHER" "$PYTHON"; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
"$PYTHON" -c 'import pyatspi' 2>"$WORK/pyatspi.log" ||
  fail "pyatspi cannot be imported: $(cat "$WORK/pyatspi.log")"

DBUS_PID=""
LAUNCHER_PID=""
# A bus that has already ended is no failure: under set -e a failed kill would be the test's
# exit status.
trap '[ -n "$LAUNCHER_PID" ] && kill "$LAUNCHER_PID" 2>/dev/null || true
      [ -n "$DBUS_PID" ] && kill "$DBUS_PID" 2>/dev/null || true
      cleanup' EXIT

export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_display

# A session bus of our own.
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
  3>"$WORK/dbus.address" 4>"$WORK/dbus.pid" || fail "the D-Bus session did not start"
DBUS_PID="$(head -n1 "$WORK/dbus.pid")"
export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$WORK/dbus.address")"
[ -n "$DBUS_SESSION_BUS_ADDRESS" ] || fail "the D-Bus session gave no address"

# The accessibility bus; the registry starts on it when first asked.
"$LAUNCHER" --launch-immediately >"$WORK/launcher.log" 2>&1 &
LAUNCHER_PID=$!
a11y_bus_up() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
wait_until 20 a11y_bus_up || fail "the AT-SPI bus did not start: $(cat "$WORK/launcher.log")"
# What a screen reader does when it starts: applications then expose their tree.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true >/dev/null || fail "cannot switch accessibility on"

start_app "$BIN"
wait_until 20 first_picture || fail "no first picture"
xdotool windowfocus --sync "$WID" || fail "cannot give the window the keyboard"

timeout 120 "$PYTHON" "$HERE/accessibility_tree.py" || fail "the AT-SPI checks failed"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended during the checks"
click "${EXIT[@]}"
expect_clean_exit "after X"
echo "e2e accessibility: passed"
