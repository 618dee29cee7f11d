#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaging checks of scripts/test: the desktop entry, the AppStream metadata and the manual
# page pass their validators; every place that names the version agrees; `cmake --install`
# gives exactly the expected files; lintian finds nothing in the .deb; and the installed
# program, like the one unpacked from the .deb, starts offscreen and shows its window, with its
# class and its icon, on an X display.
# Usage: tests/packaging/check.sh BUILD_DIR DEB
set -uo pipefail

BUILD="$(realpath "${1:?usage: check.sh BUILD_DIR DEB}")"
DEB="$(realpath "${2:?usage: check.sh BUILD_DIR DEB}")"
SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
APP_ID="org.quindara.Quindara"
ICON_SIZES=(16 24 32 48 64 128 256)

WORK="$(mktemp -d)"
XVFB_PID=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The files an install must give, relative to its prefix, sorted; with "page", the browser page
# too, as the package has it.
expected_files() {
  {
    [ "${1:-}" != page ] || printf '%s\n' share/quindara/quindara.html share/lintian/overrides/quindara
    echo bin/quindara
    echo "share/applications/$APP_ID.desktop"
    echo share/doc/quindara/changelog.gz
    echo share/doc/quindara/copyright
    echo share/doc/quindara/guida.html
    echo share/doc/quindara/guida.md
    echo share/doc/quindara/guide.html
    echo share/doc/quindara/guide.md
    for f in "$SOURCE/docs/guida/"*.png; do echo "share/doc/quindara/guida/${f##*/}"; done
    for s in "${ICON_SIZES[@]}"; do echo "share/icons/hicolor/${s}x$s/apps/$APP_ID.png"; done
    echo "share/icons/hicolor/scalable/apps/$APP_ID.svg"
    echo share/man/man1/quindara.1.gz
    echo "share/metainfo/$APP_ID.metainfo.xml"
  } | LC_ALL=C sort
}

say() { echo "  $*" >&2; }
fail() {
  say "$@"
  return 1
}

# start_display: a private Xvfb display for the window checks.
start_display() {
  exec 3>"$WORK/display"
  Xvfb -displayfd 3 -screen 0 1400x700x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec 3>&-
  local i
  for i in $(seq 1 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.05
  done
  [ -s "$WORK/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
  X_DISPLAY=":$(head -n1 "$WORK/display")"
}

# starts_offscreen BINARY: the program, on Qt's offscreen platform, is still running after 2 s
# and ends on SIGTERM. A program that cannot start (a library or the platform plugin missing)
# has ended by then.
starts_offscreen() {
  local log="$WORK/offscreen.log" pid status=0
  env -u DISPLAY QT_QPA_PLATFORM=offscreen "$1" >"$log" 2>&1 &
  pid=$!
  sleep 2
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || status=$?
    fail "$1 ended within 2 s offscreen, status $status: $(head -c 600 "$log")"
    return 1
  fi
  kill -TERM "$pid"
  wait "$pid" || status=$?
  [ "$status" -eq 143 ] || fail "$1 offscreen: status $status after SIGTERM, not 143"
}

# icon_pixels_match PNG PROPERTY_FILE: the icon of the PNG's size in the window's _NET_WM_ICON
# (xprop's 32c output) has the PNG's pixels wherever the PNG is opaque. (Semi-transparent edges
# may differ by rounding on their way through Qt's premultiplied pixmaps.)
icon_pixels_match() {
  local size
  size="$(identify -format '%w' "$1")"
  convert "$1" -depth 8 rgba:- | od -An -v -tu1 >"$WORK/png.txt"
  awk -v size="$size" '
    NR == FNR { for (i = 1; i <= NF; i++) png[n++] = $i; next }
    {
      sub(/^[^=]*= /, "")
      m = split($0, v, ", ")
      for (i = 1; i < m; i += 2 + v[i] * v[i + 1]) {
        if (v[i] != size || v[i + 1] != size) continue
        found = 1
        for (p = 0; p < size * size; p++) {
          if (png[4 * p + 3] != 255) continue
          want = 4278190080 + png[4 * p] * 65536 + png[4 * p + 1] * 256 + png[4 * p + 2]
          opaque++
          if (v[i + 2 + p] + 0 != want) bad++
        }
      }
    }
    END {
      if (!found) { print "no " size "x" size " icon in _NET_WM_ICON"; exit 1 }
      if (opaque < size * size / 4) { print "the PNG has only " opaque " opaque pixels"; exit 1 }
      if (bad) { print bad " of " opaque " opaque pixels differ"; exit 1 }
    }' "$WORK/png.txt" "$2"
}

# shows_window BINARY PREFIX: on the X display the program maps its window, whose class is the
# one the installed desktop entry names and whose icons are the installed PNGs; then it is
# killed. Reports what is wrong on standard error and returns 1.
shows_window() {
  local bin="$1" prefix="$2" pid wid="" class wm_class ok=1 sizes expected s
  DISPLAY="$X_DISPLAY" "$bin" >"$WORK/window.log" 2>&1 &
  pid=$!
  for s in $(seq 1 200); do
    wid="$(DISPLAY="$X_DISPLAY" xdotool search --onlyvisible --name '^Quindara' 2>/dev/null |
      head -n1)" || true
    [ -n "$wid" ] || ! kill -0 "$pid" 2>/dev/null && break
    sleep 0.1
  done
  if [ -z "$wid" ]; then
    say "$bin showed no window: $(head -c 600 "$WORK/window.log")"
    ok=0
  else
    class="$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$APP_ID.desktop")"
    wm_class="$(DISPLAY="$X_DISPLAY" xprop -notype -id "$wid" WM_CLASS)"
    [ "$wm_class" = "WM_CLASS = \"quindara\", \"$class\"" ] ||
      { say "window class $wm_class, desktop entry: StartupWMClass=$class"; ok=0; }
    DISPLAY="$X_DISPLAY" xprop -len 4000000 -notype -id "$wid" 32c _NET_WM_ICON >"$WORK/icon.txt"
    sizes="$(awk '{ sub(/^[^=]*= /, ""); m = split($0, v, ", ")
                    for (i = 1; i < m; i += 2 + v[i] * v[i + 1]) print v[i] "x" v[i + 1] }' \
      "$WORK/icon.txt" | sort -n | tr '\n' ' ')"
    expected="$(for s in "${ICON_SIZES[@]}"; do echo "${s}x$s"; done | sort -n | tr '\n' ' ')"
    [ "$sizes" = "$expected" ] || { say "window icon sizes '$sizes', not '$expected'"; ok=0; }
    for s in 16 48; do
      icon_pixels_match "$prefix/share/icons/hicolor/${s}x$s/apps/$APP_ID.png" "$WORK/icon.txt" ||
        { say "window icon is not the installed ${s}x$s icon"; ok=0; }
    done
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ "$ok" -eq 1 ]
}

# A program that cannot start, here for want of its platform plugin, fails both start checks.
check_start_checks_catch_failure() {
  printf '#!/bin/sh\nQT_QPA_PLATFORM=missing exec "%s" "$@"\n' "$WORK/prefix/bin/quindara" \
    >"$WORK/broken"
  chmod +x "$WORK/broken"
  if starts_offscreen "$WORK/broken" 2>/dev/null; then fail "offscreen check passed a broken start"; fi
  if shows_window "$WORK/broken" "$WORK/prefix" 2>/dev/null; then
    fail "window check passed a broken start"
  fi
}

check_validators() {
  local out
  out="$(desktop-file-validate "$WORK/prefix/share/applications/$APP_ID.desktop" 2>&1)" ||
    fail "desktop-file-validate failed: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  out="$(appstreamcli validate --no-net "$WORK/prefix/share/metainfo/$APP_ID.metainfo.xml" 2>&1)" ||
    fail "appstreamcli validate failed: $out"
  ! grep -E '^(E|W):' <<<"$out" || fail "appstreamcli validate: $out"
  out="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$WORK/prefix/share/man/man1/quindara.1.gz" 2>&1 >/dev/null)" || fail "man failed: $out"
  [ -z "$out" ] || fail "manual page warnings: $out"
}

# The desktop entry, the metainfo, the icon and the window all use the one application id.
check_application_id() {
  local p="$WORK/prefix/share"
  [ "$(sed -n 's/^Icon=//p' "$p/applications/$APP_ID.desktop")" = "$APP_ID" ] ||
    fail "desktop entry Icon is not $APP_ID"
  grep -q "<id>$APP_ID</id>" "$p/metainfo/$APP_ID.metainfo.xml" || fail "metainfo id"
  grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" \
    "$p/metainfo/$APP_ID.metainfo.xml" || fail "metainfo launchable"
  grep -q "^Categories=Education;Physics;$" "$p/applications/$APP_ID.desktop" ||
    fail "desktop entry categories"
  grep -q "^Name\[it\]=" "$p/applications/$APP_ID.desktop" &&
    grep -q "^GenericName\[it\]=" "$p/applications/$APP_ID.desktop" &&
    grep -q "^Comment\[it\]=" "$p/applications/$APP_ID.desktop" ||
    fail "desktop entry lacks an Italian Name, GenericName or Comment"
}

# project(), --version, the changelog, the package, the metainfo and the manual page name the
# same version.
check_versions() {
  local project cli changelog deb metainfo man
  project="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")"
  cli="$("$WORK/prefix/bin/quindara" --version)"
  changelog="$(dpkg-parsechangelog -l "$SOURCE/packaging/changelog" -S Version)"
  deb="$(dpkg-deb -f "$DEB" Version)"
  metainfo="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "$WORK/prefix/share/metainfo/$APP_ID.metainfo.xml" | head -n1)"
  man="$(zcat "$WORK/prefix/share/man/man1/quindara.1.gz" | sed -n 's/^\.TH .*"Quindara \([^"]*\)".*/\1/p')"
  [ -n "$project" ] || fail "no project version in the build"
  [ "$cli" = "Quindara $project" ] || fail "--version says '$cli', project() $project"
  for v in "changelog:$changelog" "package:$deb" "metainfo:$metainfo" "manual:$man"; do
    [ "${v#*:}" = "$project" ] || fail "${v%%:*} says version '${v#*:}', project() $project"
  done
}

check_install_files() {
  (cd "$WORK/prefix" && find . -mindepth 1 \( -type f -o -type l \) | sed 's|^\./||' |
    LC_ALL=C sort) >"$WORK/installed.txt"
  diff -u <(expected_files) "$WORK/installed.txt" >&2 || fail "cmake --install: other files"
  for s in "${ICON_SIZES[@]}"; do
    [ "$(identify -format '%wx%h' "$WORK/prefix/share/icons/hicolor/${s}x$s/apps/$APP_ID.png")" = \
      "${s}x$s" ] || fail "the ${s}x$s icon has another size"
  done
}

check_installed_program_starts() {
  starts_offscreen "$WORK/prefix/bin/quindara" && shows_window "$WORK/prefix/bin/quindara" \
    "$WORK/prefix"
}

check_deb_contents() {
  dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort \
    >"$WORK/deb.txt"
  diff -u <(expected_files page) "$WORK/deb.txt" >&2 || fail "the package holds other files"
  # The page beside the package is the one in it.
  dpkg-deb --fsys-tarfile "$DEB" | tar -xO ./usr/share/quindara/quindara.html >"$WORK/page.html" ||
    fail "the package's page cannot be read"
  cmp -s "$WORK/page.html" "$(dirname "$DEB")/quindara.html" ||
    fail "build-package/quindara.html is not the package's page"
  grep -q '<html' "$WORK/page.html" || fail "the package's page is no HTML page"
  # Each guide's links to the page open the page the package installs; each page says its
  # language.
  local links guide href lang
  for guide in guida:it guide:en; do
    lang="${guide#*:}"
    guide="${guide%:*}.html"
    dpkg-deb --fsys-tarfile "$DEB" | tar -xO "./usr/share/doc/quindara/$guide" >"$WORK/$guide" ||
      fail "the package's $guide cannot be read"
    grep -q "<html lang=\"$lang\">" "$WORK/$guide" || fail "$guide is not marked as lang $lang"
    links=0
    while read -r href; do
      links=$((links + 1))
      [ "$(realpath -m "/usr/share/doc/quindara/${href%%\?*}")" = /usr/share/quindara/quindara.html ] ||
        fail "$guide links to $href, not to the installed page"
    done < <(grep -o 'href="[^"]*quindara\.html[^"]*"' "$WORK/$guide" | sed 's/^href="//; s/"$//')
    [ "$links" -gt 0 ] || fail "$guide has no link to the page"
  done
  [ "$(dpkg-deb -f "$DEB" Package)" = quindara ] || fail "package name"
  local depends
  depends="$(dpkg-deb -f "$DEB" Depends)"
  for d in qt6-qpa-plugins qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    grep -Eq "(^|, )$d( |,|$)" <<<"$depends" || fail "Depends lacks $d: $depends"
  done
}

check_lintian() {
  local out status=0
  out="$(lintian --fail-on error,warning --display-info "$DEB" 2>&1)" || status=$?
  grep -v '^running with root privileges' <<<"$out" >&2 || true
  [ "$status" -eq 0 ] || fail "lintian found errors or warnings"
}

check_unpacked_program_starts() {
  dpkg -x "$DEB" "$WORK/unpacked" || fail "dpkg -x failed"
  local missing
  missing="$(ldd "$WORK/unpacked/usr/bin/quindara" | grep 'not found' || true)"
  [ -z "$missing" ] || fail "libraries not found: $missing"
  [ "$("$WORK/unpacked/usr/bin/quindara" --version)" = "Quindara $(dpkg-deb -f "$DEB" Version)" ] ||
    fail "unpacked --version"
  starts_offscreen "$WORK/unpacked/usr/bin/quindara" &&
    shows_window "$WORK/unpacked/usr/bin/quindara" "$WORK/unpacked/usr"
}

PASSED=0
FAILED=0
run() {
  local status=0
  (set -e; "$1")
  status=$?
  if [ "$status" -eq 0 ]; then
    echo "ok   ${1#check_}"
    PASSED=$((PASSED + 1))
  else
    echo "FAIL ${1#check_}"
    FAILED=$((FAILED + 1))
  fi
}

cmake --install "$BUILD" --prefix "$WORK/prefix" >"$WORK/install.log" ||
  { cat "$WORK/install.log"; echo "cmake --install failed" >&2; exit 1; }
start_display
run check_validators
run check_application_id
run check_versions
run check_install_files
run check_installed_program_starts
run check_start_checks_catch_failure
run check_deb_contents
run check_lintian
run check_unpacked_program_starts
echo "packaging: $PASSED passed, $FAILED failed"
[ "$FAILED" -eq 0 ]
