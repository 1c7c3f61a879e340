#!/usr/bin/env bash
# Makes machines with more fonts than this one for the tests, without installing anything: the
# font packages many desktops have besides the editor's own (URW's base 35, which Ghostscript
# brings, and Liberation) are downloaded from the package archive and unpacked into a folder,
# with fontconfig files that are this machine's with them added. A program started with
# FONTCONFIG_FILE=<folder>/<file> sees them as if they were installed:
#   urw.conf      this machine and URW's base 35 (one that prints with Ghostscript);
#   desktop.conf  this machine, URW's base 35 and Liberation, and a desktop's own font settings.
# Usage: fetch-test-fonts.sh <folder>
# Does nothing when the folder was made by this script from the packages' current versions;
# fails when they cannot be fetched.
set -euo pipefail
folder=$(mkdir -p "$1" && cd "$1" && pwd)
packages=(fonts-urw-base35 fonts-liberation2)

candidate() { apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/ {print $2}'; }
wanted() {
  local p v
  for p in "${packages[@]}"; do
    v=$(candidate "$p")
    [ -n "$v" ] && [ "$v" != "(none)" ] || return 1
    echo "$p=$v"
  done
}

# A machine whose package index was never read (a fresh container) knows no versions yet.
if ! versions=$(wanted); then
  echo "Reading the package index for ${packages[*]}..."
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get -q update || true
  if ! versions=$(wanted); then
    echo "FAIL: the package archive offers no ${packages[*]} (apt-cache policy); the tests with more fonts cannot run." >&2
    exit 1
  fi
fi
# The folder is made again for other versions or another copy of this script.
stamp="$versions $(cksum <"$0")"
if [ -f "$folder/desktop.conf" ] && [ "$(cat "$folder/stamp" 2>/dev/null)" = "$stamp" ]; then
  exit 0
fi

rm -rf "$folder"/{debs,root,conf.d-*,cache,*.conf,stamp}
mkdir -p "$folder/debs" "$folder/cache"
# apt-get download writes into the current folder.
# shellcheck disable=SC2086
if ! (cd "$folder/debs" && apt-get -q download $versions); then
  echo "FAIL: could not download $versions; the tests with more fonts cannot run." >&2
  exit 1
fi
for p in "${packages[@]}"; do
  mkdir -p "$folder/root/$p"
  dpkg-deb -x "$folder/debs/${p}_"*.deb "$folder/root/$p"
done

# A machine: <name>.conf, this machine's fontconfig file with the packages' fonts beside its own
# and their settings where installing them would put them among its own (their links point to
# the files' installed places: they are pointed into the folder), then the given settings file.
# Caches go into the folder (written there first).
machine() {
  local name=$1 settings=$2 p f target
  shift 2
  local confd="$folder/conf.d-$name" dirs=""
  mkdir -p "$confd"
  for f in /etc/fonts/conf.d/*.conf; do
    ln -s "$f" "$confd/"
  done
  for p in "$@"; do
    dirs+="\n\t<dir>$folder/root/$p/usr/share/fonts</dir>"
    for f in "$folder/root/$p"/etc/fonts/conf.d/*.conf; do
      [ -L "$f" ] || [ -e "$f" ] || continue
      target=$(readlink "$f" || echo "$f")
      case "$target" in
        /*) [ "$target" = "$f" ] || target="$folder/root/$p$target" ;;
        *) target="$(dirname "$f")/$target" ;;
      esac
      ln -sf "$target" "$confd/$(basename "$f")"
    done
  done
  [ -z "$settings" ] || cp "$settings" "$confd/99-desktop-settings.conf"
  sed -e "s#<include ignore_missing=\"yes\">conf.d</include>#<include ignore_missing=\"yes\">$confd</include>#" \
      -e "0,/<fontconfig>/s#<fontconfig>#<fontconfig>\n\t<cachedir>$folder/cache</cachedir>$dirs#" \
      /etc/fonts/fonts.conf >"$folder/$name.conf"
  grep -q "$confd" "$folder/$name.conf" || { echo "FAIL: /etc/fonts/fonts.conf includes no conf.d" >&2; exit 1; }
  FONTCONFIG_FILE="$folder/$name.conf" fc-cache
}

# A desktop's own font settings, read last: glyphs in sub-pixel colours, fully hinted, not
# smoothed. The editor draws alike whatever they say.
cat >"$folder/debs/desktop-settings.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
EOF
machine urw "" fonts-urw-base35
machine desktop "$folder/debs/desktop-settings.conf" "${packages[@]}"

# The families the editor's windows name now stand for the packages' fonts, as on such desktops.
for check in "urw:Helvetica=Nimbus Sans" "urw:Arial=Nimbus Sans" "desktop:Helvetica=Nimbus Sans" "desktop:Arial=Liberation Sans"; do
  name=${check%%:*} pair=${check#*:}
  got=$(FONTCONFIG_FILE="$folder/$name.conf" fc-match -f '%{family[0]}' "${pair%%=*}")
  if [ "$got" != "${pair#*=}" ]; then
    echo "FAIL: with $name.conf ${pair%%=*} is $got, not ${pair#*=}" >&2
    exit 1
  fi
done
echo "$stamp" >"$folder/stamp"
echo "Fonts for the tests in $folder: $(echo $versions)"
