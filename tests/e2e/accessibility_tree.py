# SPDX-License-Identifier: GPL-3.0-or-later
"""The real window as a screen reader meets it, through AT-SPI: the tree of the visible
controls with their roles, names and states, the descriptions, the stops of Tab and Shift+Tab,
the arrows in an option group, Return and Enter on a button, and the announcement of a new
phase. Run by accessibility.sh with the program started on a display with a D-Bus session and
the AT-SPI registry; exits non-zero with a message on the first fault."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "Quindara     by Torvik"
PHASES = {
    "compressione  (pseudo isoterma)",
    "sposta per scaldare  (pseudo isocora)",
    "espansione   (pseudo isoterma)",
    "sposta per raffreddare  (pseudo isocora)",
}
VOLUME = re.compile(r"^\d+ cm³$")
EXPLANATIONS = {
    "cambia volume a temperatura quasi costante",
    "cambia temperatura a volume quasi costante",
}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, predicate, seconds=20.0):
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        time.sleep(0.05)


def find_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        # The application as it names itself (QCoreApplication::applicationName).
        if app is None or app.name != "Quindara":
            continue
        for child in app:
            if child is not None and child.name == TITLE:
                return child
    return None


def states(acc):
    return acc.getState()


def showing(acc):
    return states(acc).contains(pyatspi.STATE_SHOWING)


def nodes(acc, depth=0, out=None):
    """Every object under acc as (depth, role, name, checked, object)."""
    if out is None:
        out = []
    st = states(acc)
    out.append((depth, acc.getRoleName(), acc.name, st.contains(pyatspi.STATE_CHECKED), acc))
    for child in acc:
        if child is not None:
            nodes(child, depth + 1, out)
    return out


def by_name(window, name):
    for _, _, n, _, acc in nodes(window):
        if n == name:
            return acc
    fail("no object named '%s' in the tree" % name)


def focused_name(window):
    for _, _, name, _, acc in nodes(window):
        if states(acc).contains(pyatspi.STATE_FOCUSED):
            return name
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "0"] + list(keys), check=True)


# (depth, role, name, checked); None as the name: the membrane volume with its unit.
EXPECTED_TREE = [
    (0, "frame", TITLE, False),
    (1, "label", "Quindara", False),
    (1, "label", "Ver. 1.2", False),
    (1, "panel", "Meccanismo", False),
    (2, "radio button", "Rotativo", False),
    (2, "radio button", "Lineare", False),
    (1, "push button", "Go", False),
    (1, "push button", "Stop", False),
    (1, "push button", "X", False),
    (1, "label", "", False),
    (1, "label", "cambia temperatura a volume quasi costante", False),
    (1, "image", "Motore", False),
    (1, "image", "Sole", False),
    (1, "label", "http://forum.quindara.example", False),
    (1, "canvas", "Diagramma pressione–volume", False),
    (2, "push button", "Alza la linea della pressione atmosferica", False),
    (2, "push button", "Abbassa la linea della pressione atmosferica", False),
    (2, "push button", "Clear", False),
    (2, "panel", "Temperatura parete calda", False),
    (3, "radio button", "50°", False),
    (3, "radio button", "100°", True),
    (3, "radio button", "150°", False),
    (3, "radio button", "200°", False),
    (2, "panel", "Volume camera membrana", False),
    (3, "radio button", "1 litro", True),
    (3, "radio button", "2 litri", False),
    (3, "radio button", "3 litri", False),
    (3, "radio button", "5 litri", False),
    (3, "label", None, False),
]

# Descriptions a screen reader reads after the name: (name, words it contains).
DESCRIBED = [
    ("Go", "Avvia l'animazione"),
    ("Stop", "Ferma l'animazione"),
    ("Clear", "Cancella il diagramma"),
    ("X", "Esci dal programma"),
    ("50°", "50 °C"),
    ("100°", "100 °C"),
    ("150°", "150 °C"),
    ("200°", "200 °C"),
    ("Diagramma pressione–volume", "[N/cm2]"),
    ("Diagramma pressione–volume", "[dm3]"),
    ("Diagramma pressione–volume", "25°C"),
    ("Diagramma pressione–volume", "200°C"),
    ("Diagramma pressione–volume", "10 J"),
    ("Motore", "parete calda"),
]

TAB_STOPS = ["Stop", "X", "Diagramma pressione–volume", "Clear", "100°", "1 litro",
             "Abbassa la linea della pressione atmosferica",
             "Alza la linea della pressione atmosferica", "Rotativo", "Go"]
SHIFT_TAB_STOPS = ["Lineare", "Alza la linea della pressione atmosferica",
                   "Abbassa la linea della pressione atmosferica", "1 litro", "100°", "Clear",
                   "Diagramma pressione–volume", "X", "Stop", "Go"]


def check_tree(window):
    found = nodes(window)
    for depth, role, name, checked, acc in found:
        if not showing(acc):
            fail("'%s' (%s) is in the tree but not showing" % (name, role))
    got = [(d, r, n, c) for d, r, n, c, _ in found]
    if len(got) != len(EXPECTED_TREE):
        fail("the tree has %d objects, not %d:\n%s" % (len(got), len(EXPECTED_TREE),
                                                      "\n".join(map(str, got))))
    for g, e in zip(got, EXPECTED_TREE):
        name_ok = VOLUME.match(g[2]) if e[2] is None else g[2] == e[2]
        if g[0] != e[0] or g[1] != e[1] or not name_ok or g[3] != e[3]:
            fail("tree node %s, expected %s" % (g, e))
    for name, words in DESCRIBED:
        description = by_name(window, name).description
        if words not in description:
            fail("the description of '%s' lacks '%s': '%s'" % (name, words, description))
    print("tree: %d objects, roles, names, states and descriptions as expected" % len(got))


def check_focus_sequence(window, keys, expected, label):
    got = []
    previous = focused_name(window)
    for _ in expected:
        key(keys)
        now = wait_for("the focus to move from '%s' (%s)" % (previous, label),
                       lambda: (lambda n: n if n and n != previous else None)(
                           focused_name(window)), 5)
        got.append(now)
        previous = now
    if got != expected:
        fail("%s stops at %s, expected %s" % (label, got, expected))
    print("%s: %s" % (label, " -> ".join(got)))


def checked(window, name):
    return states(by_name(window, name)).contains(pyatspi.STATE_CHECKED)


def check_arrows(window):
    key("Tab", "Tab", "Tab", "Tab", "Tab")  # Go -> Stop -> X -> diagram -> Clear -> 100°
    wait_for("the focus on 100°", lambda: focused_name(window) == "100°", 5)
    key("Right")
    wait_for("Right to select 150°", lambda: focused_name(window) == "150°" and
             checked(window, "150°") and not checked(window, "100°"), 5)
    key("Left")
    wait_for("Left to select 100° again", lambda: focused_name(window) == "100°" and
             checked(window, "100°"), 5)
    print("arrows: Right and Left move and select inside the temperature group")


def in_tree(window, name):
    return any(n == name and showing(acc) for _, _, n, _, acc in nodes(window))


def check_announcement_and_enter(window):
    """Return on the focused Go starts the run, a new phase caption is announced, and Enter on
    Stop ends it."""
    heard = []

    def on_name(event):
        if event.source is not None and event.source.name in PHASES:
            heard.append(event.source.name)

    def changes_heard():
        # A change of phase, heard once: two different captions one after the other.
        return len(heard) >= 2 and heard[-1] != heard[-2]

    # A screen reader that keeps a copy of the tree learns of what leaves and enters it.
    children = []

    def on_states(event):
        pass

    def on_children(event):
        child = event.any_data
        name = child.name if child is not None else None
        children.append((event.type.minor or event.type.detail1, name))

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_children, "object:children-changed")
    # Qt sends removals only while someone listens to state changes, as screen readers do.
    pyatspi.Registry.registerEventListener(on_states, "object:state-changed")
    key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    wait_for("the focus back on Go", lambda: focused_name(window) == "Go", 5)
    if heard:
        fail("a phase was announced before the run: %s" % heard)
    key("Return")
    loop = GLib.MainLoop()
    GLib.timeout_add(100, lambda: (loop.quit() if changes_heard() else True))
    GLib.timeout_add(10000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    if not changes_heard():
        fail("Return on Go: no change of phase announced in 10 s, heard %s" % heard)
    repeated = [a for a, b in zip(heard, heard[1:]) if a == b]
    if repeated:
        fail("a phase was announced more than once in a row: %s" % heard)
    # While the engine runs, the exit button is hidden and leaves the tree; of the two
    # explanations in one place, the one a sighted user sees is the only one in the tree.
    wait_for("'X' to leave the tree during the run", lambda: not in_tree(window, "X"), 5)

    # A swap reaches the tree as a removal and an addition: one sample may fall between.
    def one_explanation():
        shown = [n for _, _, n, _, acc in nodes(window) if n in EXPLANATIONS and showing(acc)]
        return shown[0] if len(shown) == 1 else None

    seen = set()
    for _ in range(30):
        seen.add(wait_for("exactly one explanation in the tree during the run", one_explanation, 1))
        time.sleep(0.1)
    if seen != EXPLANATIONS:
        fail("in 3 s of run the tree showed only %s" % seen)
    # Let the events of the explanations' swaps arrive.
    loop = GLib.MainLoop()
    GLib.timeout_add(1500, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_children, "object:children-changed")
    pyatspi.Registry.deregisterEventListener(on_states, "object:state-changed")
    for change in [("remove", "X")] + [(k, e) for k in ("add", "remove") for e in EXPLANATIONS]:
        if change not in children:
            fail("no children-changed event %s during the run; heard %s" % (change, children))
    key("Tab")
    wait_for("the focus on Stop", lambda: focused_name(window) == "Stop", 5)
    key("KP_Enter")
    wait_for("Enter on Stop to end the run ('X' back in the tree)",
             lambda: in_tree(window, "X"), 5)
    print("announced: %s; Return started the run, Enter on Stop ended it" % heard[-2:])


def main():
    window = wait_for("the window in the AT-SPI tree", find_window)
    wait_for("the start-up selections",
             lambda: checked(window, "100°") and checked(window, "1 litro"))
    check_tree(window)
    if focused_name(window) != "Go":
        fail("the focus at start is on '%s', not Go" % focused_name(window))
    check_focus_sequence(window, "Tab", TAB_STOPS, "Tab")
    check_focus_sequence(window, "shift+Tab", SHIFT_TAB_STOPS, "Shift+Tab")
    check_arrows(window)
    check_announcement_and_enter(window)


if __name__ == "__main__":
    main()
