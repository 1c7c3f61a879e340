#!/usr/bin/env bash
# The renaming script renames the name where code uses it and nowhere else: a text the user reads,
# a raw string, a character literal and a comment keep it, and each of them is listed for a reader.
set -euo pipefail
rename=$1/tools/rename-names.py
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
git init -q .
mkdir -p ui docs
cat > ui/Window.cpp <<'SRC'
#include "ui/Window.h"
// Banks of the window, as the user reads them.
/* Banks
   and Banks again */
int Window::Banks() const { return banksShown_ + Banks(); } // Banks
const char* title = "Save Program Banks Collection";
const char* quoted = "a \"Banks\" quote", *after = Banks_Name;
auto raw = R"x(Banks ")" Banks)x";
auto prefixed = u8R"(Banks)" + Banks;
char quote = '"'; int n = Banks;
char apostrophe = '\''; int m = Banks;
int tag = 'Banks';
long big = 1'000'000 + Banks;
SRC
cat > docs/guide.md <<'SRC'
Banks hold programs: `Window::Banks()` lists them.
SRC
cat > ui/run.sh <<'SRC'
# Banks
Banks=1 echo "Banks"
SRC
git add -A
git -c user.name=t -c user.email=t@t commit -qm fixture
out=$(python3 "$rename" Banks=BankList)

expected=$(cat <<'SRC'
#include "ui/Window.h"
// Banks of the window, as the user reads them.
/* Banks
   and Banks again */
int Window::BankList() const { return banksShown_ + BankList(); } // Banks
const char* title = "Save Program Banks Collection";
const char* quoted = "a \"Banks\" quote", *after = Banks_Name;
auto raw = R"x(Banks ")" Banks)x";
auto prefixed = u8R"(Banks)" + BankList;
char quote = '"'; int n = BankList;
char apostrophe = '\''; int m = BankList;
int tag = 'Banks';
long big = 1'000'000 + BankList;
SRC
)
fail=0
check() {
  if [ "$(cat "$1")" != "$2" ]; then
    echo "$1 after the rename:" >&2
    diff <(printf '%s\n' "$2") "$1" >&2 || true
    fail=1
  fi
}
check ui/Window.cpp "$expected"
check docs/guide.md 'Banks hold programs: `Window::BankList()` lists them.'
check ui/run.sh "$(printf '# Banks\nBankList=1 echo "Banks"')"
# Each occurrence left alone is listed with its line.
for line in "ui/Window.cpp:2:" "ui/Window.cpp:3:" "ui/Window.cpp:5:" "ui/Window.cpp:6:" "ui/Window.cpp:7:" "ui/Window.cpp:8:" \
            "ui/Window.cpp:9:" "ui/Window.cpp:12:" "ui/run.sh:1:" "ui/run.sh:2:"; do
  if ! grep -qF "$line left in a text or comment" <<<"$out"; then
    echo "not listed: $line" >&2
    fail=1
  fi
done
if grep -q "Window.cpp:1[03]:" <<<"$out"; then
  echo "a character literal without the name, or a number, listed as holding it:" >&2
  echo "$out" >&2
  fail=1
fi
exit $fail
