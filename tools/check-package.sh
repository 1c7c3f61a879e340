#!/usr/bin/env bash
# Builds the Debian package of a build folder as a user would (cpack -G DEB) into a temporary
# folder and checks its fields and contents with dpkg-deb, and with lintian where it is
# installed (its errors fail the check).
# Usage: check-package.sh <build folder> <version>
# Exits 77 (skipped) on a machine without the Debian package tools.
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
for tool in cpack dpkg dpkg-deb dpkg-shlibdeps file; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAIL: cpack -G DEB did not make the package"
  exit 1
fi
shopt -s nullglob
debs=("$out"/virir-editor_*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  ls "$out"
  echo "FAIL: expected one virir-editor_*.deb, found ${#debs[@]}"
  exit 1
fi
deb=${debs[0]}
echo "package: $(basename "$deb")"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(basename "$deb")" = "virir-editor_${version}_$(dpkg --print-architecture).deb" ] ||
  fail "file name $(basename "$deb")"
[ "$(field Package)" = virir-editor ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = sound ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# Fields are read whole before they are searched: with pipefail, a reader that stops early
# would fail the writer by SIGPIPE now and then.
description=$(field Description)
grep -q "Rerez a4" <<<"${description%%$'\n'*}" || fail "Description: ${description%%$'\n'*}"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no long description"
long=$(field Description | awk 'length > 80')
[ -z "$long" ] || fail "Description lines wider than 80 columns: $long"

# apt install pulls in the font files the editor draws with and the libraries it links: Depends
# names their packages, each one a package this machine has installed (the build linked
# against it, its fonts came from there).
depends=$(field Depends)
echo "Depends: $depends"
for lib in fonts-dejavu-core fonts-dejavu-extra libqt6widgets6 'librtmidi[0-9]+' 'libjack-jackd2-0' libasound2 libfontconfig1; do
  grep -Eq "(^|[ ,|])${lib}( |,|$)" <<<"$depends" || fail "Depends names no $lib"
done
IFS=',' read -ra alternatives <<<"$depends"
for a in "${alternatives[@]}"; do
  name=$(sed -E 's/^ *([^ (|]+).*/\1/' <<<"$a")
  status=$(dpkg-query -W -f='${Status}' "$name" 2>/dev/null || true)
  grep -q "install ok installed" <<<"$status" ||
    fail "Depends names $name, which no installed package is called"
done

# apt remove takes away exactly what was installed: no maintainer scripts, no conffiles.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "control members: $control"

# Contents: the editor, every resource the build made, the desktop entry and the icons, all
# under /usr.
contents=$(dpkg-deb --contents "$deb")
files=$(awk '$1 !~ /^d/ {print $NF}' <<<"$contents" | sed 's|^\./|/|' | sort)
grep -Eq '^-rwxr-xr-x .* \./usr/bin/virir_editor$' <<<"$contents" || fail "no executable /usr/bin/virir_editor"
expected=(/usr/share/applications/virir-editor.desktop /usr/share/virir-editor/resources/UserGuide.html
          /usr/share/doc/virir-editor/copyright /usr/share/doc/virir-editor/changelog.gz
          /usr/share/man/man1/virir_editor.1.gz)
for size in 48 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/virir-editor.png")
done
for f in "${expected[@]}"; do
  grep -qx "$f" <<<"$files" || fail "missing $f"
done
while IFS= read -r f; do
  [ -n "$f" ] || continue
  grep -qx "/usr/share/virir-editor/resources/$f" <<<"$files" || fail "resource $f not packaged"
done < <(cd "$build/resources" && find . -type f ! -name .generated | sed 's|^\./||' | sort)
stray=$(grep -Ev '^/usr/(bin/virir_editor|share/(virir-editor/resources|applications|icons/hicolor|doc/virir-editor|man/man1)/)' <<<"$files" || true)
[ -z "$stray" ] || fail "files outside the editor's places: $stray"
! grep -Eq '\.(ini|generated)$' <<<"$files" || fail "settings or build stamps packaged"

# The unpacked tree is an installed editor's: its resources where it looks for them, and a
# desktop entry that starts it.
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
[ -d "$out/root/usr/bin/../share/virir-editor/resources" ] || fail "resources not under share/virir-editor"
grep -qx 'Exec=virir_editor' "$out/root/usr/share/applications/virir-editor.desktop" || fail "desktop entry Exec"
# On X the running windows' class is the program's file name: the entry claims them by it.
grep -qx 'StartupWMClass=virir_editor' "$out/root/usr/share/applications/virir-editor.desktop" ||
  fail "desktop entry does not claim the windows of class virir_editor"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$out/root/usr/share/applications/virir-editor.desktop" || fail "desktop entry invalid"
fi

# The papers read as what they are: the copyright in the machine-readable format, the
# changelog's newest entry this version, and a manual page that man shows without a warning.
copyright="$out/root/usr/share/doc/virir-editor/copyright"
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in the machine-readable format"
newest=$(gzip -dc "$out/root/usr/share/doc/virir-editor/changelog.gz" | head -1)
[[ "$newest" == "virir-editor ($version) "* ]] || fail "changelog's newest entry: $newest"
if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$out/root/usr/share/man/man1/virir_editor.1.gz" 2>&1 >/dev/null || true)
  [ -z "$warnings" ] || fail "manual page: $warnings"
fi

# lintian, where it is installed: its errors fail the check, its warnings are shown.
if command -v lintian >/dev/null; then
  rc=0
  lint=$(TMPDIR="$out" lintian --no-cfg --fail-on error --tag-display-limit 0 "$deb" 2>&1) || rc=$?
  [ -z "$lint" ] || echo "$lint"
  case $rc in
    0) ;;
    2) fail "lintian errors: $(grep -E '^E: ' <<<"$lint" || true)" ;;
    *) fail "lintian did not run (exit $rc)" ;;
  esac
else
  echo "lintian is not installed: not run"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package fields and contents as expected"
