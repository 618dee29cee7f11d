# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of the front-door scripts: installs what is missing from Debian's packages and
# builds the program into build/. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(g++ cmake ninja-build qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation2
          xvfb xauth xdotool imagemagick x11-utils openbox wmctrl
          librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian man-db python3-markdown
          poppler-utils qt6-translations-l10n gettext
          dbus-daemon dbus-bin at-spi2-core python3-pyatspi
          libreoffice-calc-nogui)

# as_root ARRAY: sets ARRAY to the command prefix that runs a command as root (none for root,
# sudo otherwise), or stops with a message when there is no way to become root.
as_root() {
  local -n prefix="$1"
  prefix=()
  [ "$(id -u)" -eq 0 ] && return 0
  if ! command -v sudo >/dev/null; then
    echo "Installing system packages needs root: run this as root, or install sudo." >&2
    exit 1
  fi
  prefix=(sudo)
}

# The browser build: emscripten, GoogleTest's sources for the core tests under Node; the page
# (its fonts subset by fontTools), the browsers its tests run in (Chromium; Firefox ESR with
# QUINDARA_BROWSER=firefox; WebKitGTK's MiniBrowser, driven by its WebDriver under Xvfb), and
# poppler to read its print.
WEB_PACKAGES=(emscripten googletest nodejs)
PAGE_PACKAGES=(fonts-liberation2 python3-fonttools python3-brotli chromium firefox-esr
               webkit2gtk-driver xvfb xauth poppler-utils)

# install_missing_packages [PACKAGE...]: the desktop build's packages, or the ones named.
install_missing_packages() {
  local wanted=("$@")
  [ ${#wanted[@]} -gt 0 ] || wanted=("${PACKAGES[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  as_root sudo
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}

# The number-format test runs under an Italian locale (a decimal comma) to prove that the
# program's numbers keep their point: generate it where it is missing.
install_test_locale() {
  locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$' && return 0
  echo "Generating the it_IT.UTF-8 locale"
  local sudo=()
  as_root sudo
  if ! dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q 'install ok installed'; then
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends locales
  fi
  "${sudo[@]}" sed -i 's/^# *\(it_IT\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^it_IT\.UTF-8 UTF-8' /etc/locale.gen ||
    echo 'it_IT.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen >/dev/null
}

# configure_and_build DIR [cmake options...]
configure_and_build() {
  local dir="$1"
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}

# configure_and_build_web DIR [cmake options...]: the browser build from web/. Debian's
# emscripten keeps its prebuilt cache where it is (no EM_CACHE) and finds its JavaScript
# optimiser's parser among Debian's Node modules; its emcmake names a Node emulator with a flag
# that Node 20 refuses, hence the plain one.
configure_and_build_web() {
  local dir="$1"
  shift
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
  install_page_bundler
  if [ ! -f "$dir/build.ninja" ]; then
    mkdir -p "$dir"
    emcmake cmake -S "$ROOT/web" -B "$dir" -G Ninja -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node \
      "$@" >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log" >&2; return 1; }
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}

# The bundler of the page's scripts (esbuild, with its platform's binary from the npm registry), as
# web/package-lock.json has it: the browser build finds it in web/node_modules.
install_page_bundler() {
  local dir="$ROOT/web"
  if [ ! -f "$dir/node_modules/.package-lock.json" ] ||
    [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    (cd "$dir" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

# The browser tests' Node packages, as package-lock.json has them (puppeteer-core drives the
# system's Chromium and Firefox: it downloads no browser of its own).
install_browser_test_packages() {
  local dir="$ROOT/web/tests"
  if [ ! -f "$dir/node_modules/.package-lock.json" ] ||
    [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
}
