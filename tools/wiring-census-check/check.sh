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
cat > "$dir/ui/Hooks.h" <<'SRC'
#include <functional>
class Hooks {
public:
    using Handler = std::function<void(int)>;
    explicit Hooks(Engine* engine) : engine_(engine) { other_ = engine; }
    void Hook(Engine* e) { engine_ = e; }
    void Keep(Engine* e);
    static Hooks* Make(EditSession& session);
    void Rows(std::function<int(int row)> rows) { rows_ = std::move(rows); }
    void OnDone(std::function<void()> done) { done_ = std::move(done); }
    void Tell(Handler tell) { tell_ = tell; }
    void SetName(const std::string& name) { name_ = name; }
    void Copy(const Engine& e) { copy_ = e; }
    void Use2(Engine* e) { Engine* local = e; local->Run(); }
    struct Events {
        std::function<bool(int)> Ask;
        std::function<void(int)> Told;
    };
private:
    Engine* engine_;
    Engine* other_ = nullptr;
    Engine copy_;
    EditSession* session_ = nullptr;
    std::function<int(int)> rows_;
    std::function<void()> done_;
    Handler tell_;
    std::string name_;
    Events events_;
};
SRC
cat > "$dir/ui/Hooks.cpp" <<'SRC'
void Hooks::Keep(
    Engine* e)
{
    if (e)
        other_ = e;
}
Hooks* Hooks::Make(EditSession& session)
{
    auto* made = new Hooks(nullptr);
    made->session_ = &session;
    Events events;
    events.Told = [](int) {};
    events.Ask = [](int v) { return v > 0; };
    made->events_.Ask = [](int v) { return v < 0; };
    return made;
}
SRC
cat > "$dir/ui/Feeder.h" <<'SRC'
class Feeder {
public:
    explicit Feeder(Sink& sink) { port_->OnPacket([&sink](const Bytes& p) { sink.Take(p); }); }
    void Feed(Sink& sink) { port_->OnPacket([&sink](const Bytes& p) { sink.Take(p); }); }
    void Pass(Engine* e) { QObject::connect(timer_, &QTimer::timeout, [e] { e->Run(); }); }
    void Later(Engine* e)
    {
        auto run = [e] { e->Run(); };
        done_ = run;
    }
    void Each(Sink& sink) { ForEachPiece(data_, [&sink](const Bytes& p) { sink.Take(p); }); }
    void Copy(const Sink& sink) { port_->OnPacket([sink](const Bytes&) {}); }
    void Own() { port_->OnPacket([this](const Bytes& p) { Take(p); }); }
private:
    Port* port_ = nullptr;
    QTimer* timer_ = nullptr;
    std::function<void()> done_;
    Bytes data_;
};
SRC
cat > "$dir/models/Model.cpp" <<'SRC'
int LayoutKB = ModelId::Keyboard;
bool Own(const ModelProfile& p) { return p.Layout == ProgramLayout::Desktop; }
SRC
cat > "$dir/model/Session.h" <<'SRC'
struct Shown { QPointer<QObject> Window; Panel* Main = nullptr; int Count = 0; std::shared_ptr<Program> Copy; };
class EditSession : public QObject {
public:
    Shown& Panels() { return shown_; }
private:
    Shown shown_;
};
SRC
cat > "$dir/app/Writes.cpp" <<'SRC'
void Register(EditSession& session, Window* w)
{
    session.Panels().Window = w;
    session.Panels().Count = 3;
    Shown& shown = session.Panels();
    shown.Main = w->Panel();
    shown.Copy = std::make_shared<Program>();
    if (shown.Main == nullptr) {}
}
void Later(Shown* into, Panel* p) { into->Main = p; }
void Again(EditSession* session_, QObject* self)
{
    session_->Panels().Window = self;
    session_->Panels().Main = nullptr;
}
void Find(EditSession& session, QWidget* window)
{
    auto* t = session.findChild<QTimer*>("t");
    auto* w = qobject_cast<QWidget*>(session.Panels().Window);
    for (QWidget* c : window->findChildren<QWidget*>()) {}
}
SRC
cat > "$dir/app/Late.cpp" <<'SRC'
Part& Owner::Get()
{
    if (!part_)
        part_ = NewPart(app_);
    if (other_ == nullptr) { other_.reset(new Other); }
    if (!count_) count_ = 3;
    if (!w) w = new Window;
    // if (!gone_) gone_ = std::make_unique<Gone>();
    EditorLinks* links = app_->Wiring() ? &app_.
        Wiring()->Links() : nullptr;
    return *part_;
}
SRC
cat > "$dir/app/App.cpp" <<'SRC'
void App::Keep() { if (Wiring()) wiring_.reset(); this->Wiring(); }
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
expect "pointers written into parts" 5
expect "of the session's parts" 4
expect "a new object or null written into a session's part, left out" 2
expect "parts found by name or type on the session" 4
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
expect "collaborator setters" 10
expect "collaborators kept by a member function" 7
expect "of them, kept by a callback they are captured into" 3
expect "data-supplying callbacks kept by one" 1
expect "void callbacks not named On\\.\\.\\. kept by one" 1
expect "event callbacks set after construction" 1
expect "data-supplying callback fields set after construction" 1
grep -qE "ui/Hooks.cpp:14 +Ask = " <<<"$out" || { echo "missed the answering field written"; fail=1; }
for name in Popup::SetSession Hooks::Hook Hooks::Keep Hooks::Make Hooks::Rows Hooks::Tell Hooks::OnDone; do
    grep -qE "ui/(Windows|Hooks)\.(h|cpp):[0-9]+ +$name\(" <<<"$out" || { echo "missed the kept handle of $name"; fail=1; }
done
for name in Feeder::Feed Feeder::Pass Feeder::Later; do
    grep -qE "ui/Feeder\.h:[0-9]+ +$name\(" <<<"$out" || { echo "missed the handle $name captures into a callback it keeps"; fail=1; }
done
for name in Hooks::Hooks Hooks::SetName Hooks::Copy Hooks::Use2 Feeder::Feeder Feeder::Each Feeder::Copy Feeder::Own; do
    if grep -qE " $name\(" <<<"$out"; then echo "counted $name"; fail=1; fi
done
expect "parts made on first use" 2
expect "App::Wiring\(\) asked outside App" 2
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
expect "window parts found by downcast or name" 8
expect "of them allowed, with why" 1
expect "on the session, left to the session's figures" 4
grep -qE "app/view/Found.cpp:6 +objectName\(\) ==" <<<"$out" || { echo "missed the name compared over two lines"; fail=1; }
[ $fail = 0 ] || { echo "$out"; exit 1; }
# The shapes of handing over after construction, on a tree of their own.
more=$dir/more
mkdir -p "$more/ui" "$more/app" "$more/model"
cat > "$more/ui/Parts.h" <<'SRC'
#include <functional>
class Box : public QWidget {
public:
    struct Events { std::function<void()> Clicked, Moved; std::function<void(int)> Changed; };
    Events& On() { return events_; }
private:
    Events events_;
};
class BankPane : public Box {};
struct Model { int Rows = 0; };
struct Lamp {
    using Tick = std::function<void(int)>;
    std::function<void()> Redraw;
    Tick Ticked;
    std::function<void()> Done;
};
struct Plain { bool Done = false; };
class Knob {
public:
    std::function<void()> Turned;
    Knob() { Turned = [] {}; }
    void Reset() { this->Turned = nullptr; }
private:
    std::function<void()> kept_;
};
BankPane* Panel();
SRC
cat > "$more/ui/Parts.cpp" <<'SRC'
void Hook(Box* box, Box& list, Box& rows, Box& other, Lamp* lamp, Lamp& each, Plain& flags, QObject* o, QWidget* w)
{
    box->On().Clicked = [] {};
    list.On().Changed = nullptr;
    rows.On() = {};
    auto& ev = other.On();
    ev.Moved = [] {};
    if (box->On().Clicked == nullptr) box->On().Clicked();
    const char* text = "box->On().Clicked = x; lamp->Redraw = y; static_cast<BankPane*>(w)";
    // lamp->Redraw = nullptr; box->On() = {};
    lamp->Redraw = [] {};
    each.Ticked = &Tock;
    flags.Done = true;
    each.Done = [] {};
    if (lamp->Redraw != nullptr) {}
    Lamp events;
    events.Redraw = [] {};
    auto* made = new Holder(events);
    Lamp slot;
    slot.Redraw = [] {};
    auto* pane = static_cast<BankPane*>(w);
    auto* menu = static_cast<QMenu*>(o);
    const Box& same = static_cast<const Box&>(*o);
    int n = static_cast<int>(2.5);
    auto* m = static_cast<Model*>(nullptr);
    auto* up = static_cast<QWidget*>(Panel());
    auto* found = qobject_cast<Box*>(o);
}
Holder::~Holder() { lamp_->Redraw = nullptr; }
void BankPane::Paint() { auto* self = static_cast<QWidget*>(this); }
SRC
cat > "$more/app/App.h" <<'SRC'
class App {
public:
    Library* Lib() const;
    Store* Phantoms() const { return store_.get(); }
    Link& Connection();
    void Start();
private:
    std::unique_ptr<Store> store_;
};
SRC
cat > "$more/app/Use.cpp" <<'SRC'
void App::Start() { if (Phantoms()) Phantoms()->Fill(); }
void Reach(App& app, Shelf& other)
{
    if (app.Lib())
        app.Lib()->Go();
    Store* s = app.Phantoms();
    if (!s)
        return;
    app.Connection().Send();
    auto* x = app.Phantoms();
    x->Fill();
    other.Lib();
    // if (app.Lib()) app.Lib()->Go();
}
SRC
cat > "$more/model/Session.h" <<'SRC'
class OneShot { public: void Arm() { on_ = true; } bool Take() { bool was = on_; on_ = false; return was; } private: bool on_ = false; };
struct PanelFlags { int PickerOpen = 0; int Kind = 0; int Local = 0; int Twice = 0; OneShot Pending; };
struct Profile { int WindowTitle = 0; };
class Slot {
public:
    int Bank() const { return bank_; }
    void SetBank(int bank) { bank_ = bank; }
    void Bump();
private:
    int bank_ = 0;
};
class Port { public: virtual ~Port() = default; virtual void SetRate(int rate) = 0; };
class EditSession : public QObject {
public:
    EditSession(const EditSession&) = delete;
    PanelFlags& Flags() { return flags_; }
    const Profile& Prof() const { return profile_; }
    Slot& Current() { return slot_; }
    Port& Out() { return *out_; }
private:
    PanelFlags flags_;
    Slot slot_;
    Port* out_;
    Profile profile_;
};
void Ask(EditSession& session);
class Window {
public:
    Window(EditSession& session);
    static void Open(const EditSession& session);
    std::function<void(EditSession&)> then_;
};
SRC
cat > "$more/model/Writes.cpp" <<'SRC'
void Ask(EditSession& session)
{
    session.Flags().Kind = 2;
    session.Flags().PickerOpen = 1;
    session.Flags().Local = 1;
    session.Flags().Twice = 1;
    use(session.Prof().WindowTitle);
    session.Current().SetBank(2);
    session.Current().Bump();
    session.Flags().Pending.Arm();
    session.Out().SetRate(1);
}
Window::Window(EditSession& session) { auto run = [](EditSession& s) {}; }
void Later(QObject* o, int n = 0) { Take(static_cast<EditSession&>(*o)); }
SRC
cat > "$more/model/Reads.cpp" <<'SRC'
void Tell(EditSession* session_)
{
    auto& f = session_->Flags();
    f.Kind = 3;
    f.Twice++;
    session_->Current().SetBank(3);
    use(session_->Current().Bank());
    if (f.Pending.Take()) {}
    session_->Out().SetRate(2);
}
void Read(const PanelFlags& flags) { use(flags.Kind); use(flags.Local); }
SRC
cat > "$more/ui/Boxes.cpp" <<'SRC'
void Ask(QWidget* over)
{
    QMessageBox::question(QApplication::activeWindow(), "t", "q");
    QWidget* front = qApp->
        activeWindow ();
    over->activateWindow();
    if (over->isActiveWindow()) {}
    // QApplication::activeWindow() in a comment
    const char* text = "QApplication::activeWindow()";
}
SRC
out=$(python3 "$census" --list "$more")
expect "writes into On\(\) event structs" 4
expect "callback fields of other objects written" 5
expect "into a local value then handed to a constructor, left out" 1
expect "windows downcast by static_cast" 3
expect "upcasts written as a cast, left out" 2
expect "windows cast by qobject_cast / dynamic_cast \(in the figure below\)" 1
expect "nullable look-ups on App" 6
expect "null checks of App's look-ups" 3
expect "activeWindow\(\) uses" 2
expect "window flags and arguments in the session's state" 4
expect "named for a window" 1
expect "written in 2 or more files and read" 3
expect "functions taking the whole EditSession" 4
expect "lambdas taking it, left out" 1
grep -qE "ui/Parts.cpp:7 +ev.Moved = " <<<"$out" || { echo "missed the write through a name bound to On()"; fail=1; }
grep -qE "ui/Parts.cpp:20 +slot.Redraw = " <<<"$out" || { echo "missed the callback written into a value handed back"; fail=1; }
for name in PanelFlags::PickerOpen PanelFlags::Kind PanelFlags::Pending "Slot::Bank\(\)"; do
    grep -qE "^    model/Session.h:[0-9]+ +$name " <<<"$out" || { echo "missed the session's field $name"; fail=1; }
done
for line in "Ask\(EditSession&\)" "Window::Window\(EditSession&\)" "Window::Open\(constEditSession&\)" "Tell\(EditSession\*\)"; do
    grep -qE "^    model/[A-Za-z]+\.(h|cpp):[0-9]+ +$line\$" <<<"$out" || { echo "missed the function $line"; fail=1; }
done
[ $fail = 0 ] || { echo "$out"; exit 1; }
# On the editor's own sources it runs through and prints every figure (it reports, it does not fail).
real=$(python3 "$census" "$1")
for title in "Part< uses" "SessionLink" "Of accessors" "Of calls" "collaborator setters" "collaborator setter calls" \
        "event callbacks set after construction" "data-supplying callback fields set after construction" \
        "pointers written into parts" "parts found by name or type on the session" "window-list scans" "window finders" "window finder calls" \
        "ModelId:: outside models/" "per-model variants: files" "layout asked by name outside models/" \
        "classes mixing public data and private state" "parts made on first use" \
        "App::Wiring() asked outside App" "writes into On() event structs" "callback fields of other objects written" \
        "windows downcast by static_cast" "nullable look-ups on App" "null checks of App's look-ups" \
        "activeWindow() uses" "window flags and arguments in the session's state" "functions taking the whole EditSession"; do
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
