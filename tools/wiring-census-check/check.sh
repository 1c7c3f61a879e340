#!/usr/bin/env bash
# The wiring census counts each kind it names, however the code is laid out, and leaves out
# comments, texts, declarations and names that only look alike.
set -euo pipefail
census=$1/tools/wiring-census.py
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/model" "$dir/app" "$dir/models" "$dir/tests" "$dir/ui"
cat > "$dir/model/Parts.h" <<'SRC'
#include "model/SessionLink.h"
namespace RunState {
struct State { int* Window = nullptr; int Flag = 0; };
State& Of(EditSession& session);
}
class Drawn { public: static Drawn& Of(const QWidget* widget); };
struct Box { Box Of(int bank) const; };
// RunState::Of(session) and session.Part<State>() in a comment
SRC
cat > "$dir/model/Parts.cpp" <<'SRC'
namespace RunState {
State& Of(EditSession& session) { return session.Part<State>(); }
void Touch(EditSession& session)
{
    Of(session).Flag = 1;
    const char* t = "RunState::Of(session) SetSession( Part<X>";
    auto raw = R"(Of(session) topLevelWidgets())";
}
}
void Far(EditSession& session, Box& box)
{
    RunState::Of(
        session)
        .Window = nullptr;
    box.Of(2);
    Drawn::Of(nullptr);
    SessionLink<Thing> link{session, thing};
}
SRC
cat > "$dir/ui/Windows.h" <<'SRC'
class Popup : public QWidget {
public:
    static Popup* Existing();
    static Popup* Current(EditSession& session);
    Popup() { Constructor(); }
    void Constructor();
    void SetSession(EditSession& session) { session_ = &session; }
};
SRC
cat > "$dir/ui/Windows.cpp" <<'SRC'
Popup* Popup::Existing() { return OpenWindow<Popup>(); }
void Popup::Constructor() { if (Existing()) return; }
void Wire(EditSession& session, Popup* p, Engine* e)
{
    if (Popup* w = Popup::Existing())
        w->SetSession(
            session);
    e->Constructor();
    for (QWidget* w : QApplication::topLevelWidgets()) {}
    int LayoutDK = 0, KBWindow = 1, facX4 = 2, portKbd_ = 3, MOKBox = 4, currentSourceKBD_ = 5, v = 0x41;
    switch (ModelId::X4) { case ModelId::X4: break; }
}
SRC
cat > "$dir/ui/Shapes.h" <<'SRC'
#include <functional>
class Mixed {
public:
    int Count = 0;
    static constexpr int Most = 3;
    void Step();
private:
    int hidden_ = 0;
};
struct Plain { int A = 0; int B = 0; };
class Kept {
public:
    int Get() const { return v_; }
private:
    int v_ = 0;
};
class Virt {
public:
    virtual ~Virt() = default;
    std::function<void()> Changed;
};
void Ask(const ModelProfile& p) { if (p.DesktopLayout() || p.Layout == ProgramLayout::Keyboard) {} } // p.KeyboardLayout()
SRC
cat > "$dir/models/Model.cpp" <<'SRC'
int LayoutKB = ModelId::Keyboard;
bool Own(const ModelProfile& p) { return p.Layout == ProgramLayout::Desktop; }
SRC
cat > "$dir/tests/T.cpp" <<'SRC'
void T(EditSession& session) { RunState::Of(session); session.Part<int>(); }
SRC
mkdir -p "$dir/app/view" "$dir/controls/view"
cat > "$dir/app/view/Found.cpp" <<'SRC'
void Look(BankWindow* w, QObject* child, EditSession& session)
{
    auto* banks = dynamic_cast<BankViewPanel*>(
        w->Banks());
    auto* bar = qobject_cast<MenuBarView*>(child);
    if (child->objectName()
        == QStringLiteral("BankMenuBar1")) {}
    auto* list = w->findChild<QListView*>("list");
    for (QWidget* c : w->findChildren<QWidget*>()) {}
    auto* timer = session.findChild<QTimer*>("redraw");
    auto* main = qobject_cast<EditorWindow*>(session.Panels().MainWindow);
    // dynamic_cast<BankViewPanel*>(w) in a comment
    const char* t = "qobject_cast<X*>(y) objectName() ==";
}
SRC
cat > "$dir/controls/view/WindowSight.cpp" <<'SRC'
bool Seen(QObject* watched, QObject* other) { return qobject_cast<QWidget*>(watched) && qobject_cast<QWidget*>(other); }
SRC
out=$(python3 "$census" --list "$dir")
fail=0
expect() {
    if ! grep -qE "^ *$1 +$2\$" <<<"$out"; then echo "expected '$1 $2'"; fail=1; fi
}
expect "Part< uses" 1
expect "SessionLink" 1
expect "files including SessionLink.h" 1
expect "Of accessors" 1
expect "Of calls" 2
expect "files with a call" 1
expect "Of\( calls not on the session, left out" 2
expect "SetSession\( calls" 1
expect "two-step Constructor\( calls" 1
expect "Constructor\( calls in its own constructor, left out" 1
expect "setter functions" 1
expect "pointers written into parts" 1
expect "direct calls" 1
expect "OpenWindow/WindowShowing uses" 1
expect "window finders" 1
expect "static Existing/Current/Showing reaching the session instead" 1
expect "window finder calls" 2
expect "ModelId:: outside models/" 2
expect "case labels" 1
expect "per-model variants: files" 1
expect "layout asked by name outside models/" 2
expect "classes mixing public data and private state" 2
for name in Mixed Virt; do
    grep -qE "ui/Shapes.h:[0-9]+ +$name " <<<"$out" || { echo "missed the mixed class $name"; fail=1; }
done
for name in LayoutDK KBWindow facX4; do
    grep -qE "^ +ui/Windows.cpp:[0-9]+ +$name\$" <<<"$out" || { echo "missed $name"; fail=1; }
done
for name in portKbd_ MOKBox currentSourceKBD_ LayoutKB; do
    if grep -qE " $name\$" <<<"$out"; then echo "counted $name"; fail=1; fi
done
grep -qE "model/Parts.cpp:12 +RunState::Of\(session\)" <<<"$out" || { echo "missed the call over three lines"; fail=1; }
expect "window parts found by downcast or name" 6
expect "allowed, with why" 1
expect "on the session, left to the session's figures" 2
grep -qE "app/view/Found.cpp:6 +objectName\(\) ==" <<<"$out" || { echo "missed the name compared over two lines"; fail=1; }
[ $fail = 0 ] || { echo "$out"; exit 1; }
# On the editor's own sources it runs through and prints every figure (it reports, it does not fail).
real=$(python3 "$census" "$1")
for title in "Part< uses" "SessionLink" "Of accessors" "Of calls" "collaborator setter calls" \
        "pointers written into parts" "window-list scans" "window finders" "window finder calls" \
        "ModelId:: outside models/" "per-model variants: files" "layout asked by name outside models/" \
        "classes mixing public data and private state"; do
    grep -qF "$title" <<<"$real" || { echo "no figure '$title' on the sources"; exit 1; }
done
# A figure above its ceiling fails, one at or below it passes.
printf 'Of calls\t1\n' > "$dir/over.txt"
printf '# comment\nOf calls\t2\nPart< uses\t1\n' > "$dir/under.txt"
if python3 "$census" --ceilings "$dir/over.txt" "$dir" >/dev/null; then echo "a figure above its ceiling passed"; exit 1; fi
python3 "$census" --ceilings "$dir/under.txt" "$dir" >/dev/null || { echo "figures within their ceilings failed"; exit 1; }
# The editor's own figures stay within the ceilings set as they fell.
if ! held=$(python3 "$census" --ceilings "$1/tools/wiring-census-ceilings.txt" "$1"); then
    grep -E "above its ceiling|does not have" <<<"$held"
    exit 1
fi
