#!/usr/bin/env bash
# Installs the Debian packages that are missing for one use:
#   install-deps.sh run   building and running the editor, and packaging it (the default);
#   install-deps.sh test  that and what the tests and benchmarks need.
set -euo pipefail
mode=${1:-run}
# The compilers and build tools, the libraries the editor links, the fonts it draws with, and
# file for cpack's Debian package.
packages=(build-essential cmake ninja-build pkg-config file
          qt6-base-dev libgl-dev librtmidi-dev libjack-jackd2-dev libasound2-dev
          fontconfig libfontconfig-dev fonts-dejavu-core fonts-dejavu-extra)
case "$mode" in
  run) ;;
  # GoogleTest, Google Benchmark (with the X connection library its start-up timing uses), a JACK
  # server for the end-to-end tests, a virtual display, a window manager for it and the tools
  # that drive and see it, the desktop entry's and the package's checkers, and the static
  # checkers run over the sources (clang-tidy, Qt's clazy).
  test) packages+=(ccache libgtest-dev libgmock-dev libbenchmark-dev libxcb1-dev
                   jackd2 xvfb xauth openbox xdotool x11-utils imagemagick desktop-file-utils lintian
                   universal-ctags clang-tidy clazy) ;;
  *) echo "usage: $0 [run|test]" >&2
     exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  # Another package-manager run (a second script started at the same time) holds its locks
  # for a while: wait for it, up to ten minutes, instead of failing at once.
  apt_get() {
    local deadline=$((SECONDS + 600))
    until $SUDO apt-get -o DPkg::Lock::Timeout=600 "$@"; do
      if [ $SECONDS -ge $deadline ] || ! pgrep -x 'apt|apt-get|aptitude|dpkg|unattended-upgr' >/dev/null 2>&1; then
        return 1
      fi
      echo "Waiting for the other package-manager run to finish..."
      sleep 3
    done
  }
  apt_get update -q
  apt_get install -y -q --no-install-recommends "${missing[@]}"
fi
