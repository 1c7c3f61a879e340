#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config ccache
          qt6-base-dev libgl-dev librtmidi-dev libjack-jackd2-dev libasound2-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          jackd2 xvfb xauth fontconfig fonts-dejavu-core
          xdotool imagemagick libxcb1-dev)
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
