/*
 * Shows the global settings in one application-modal window and passes the user's changes to
 * PGlobals_Module. The controls come from a table; they are created, the pop-ups filled, the
 * handlers bound and the values then set through Display_MainX4, in that order. Handlers and
 * display share Declarations::GONOT: while it is 1, a control may change without its handler
 * passing the value on. The globals are requested when the window is activated and when Get is
 * pressed. Closing deletes the window, and the pointers to it are cleared first, so callers should
 * fetch it anew instead of keeping it.
 */
#include "edit/view/GlbX4.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "edit/EditXActions.h"
#include "model/Program_Module.h"
#include "midi/ZOR_MIDI_Module.h"
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {
// The open window, or null. It is set only after the constructor has returned, so during
// construction X4Window is the pointer that leads to the new window.
GlbX4* instance = nullptr;

// HiddenDisabled also disables the control; Hidden leaves it enabled but not shown.
enum class Shown { Yes, Hidden, HiddenDisabled };

// One control of the window. The index counts within its own array letter, so T 0, V 0 and Q 0 are
// three different controls; a slider and its value label share a number. Only sliders use min, max
// and initial, and the text of V and C rows is not used.
struct Row {
    char array; // T caption, V slider, C pop-up, K check box, Q value label, 1 "OK", 2 "Get"
    int64_t index;
    int left, top, width, height;
    const char* text;
    int min, max, initial;
    Shown shown;
};

// The controls in creation order, which is also the tab order.
constexpr Row Rows[] = {
    {'T', 0, 7, 5, 112, 20, "Master Transpose:", 0, 0, 0, Shown::Yes},
    {'T', 1, 7, 35, 112, 20, "Master Fine Tune:", 0, 0, 0, Shown::Yes},
    {'T', 5, 7, 100, 100, 20, "MIDI Clock Select:", 0, 0, 0, Shown::Yes},
    {'T', 12, 7, 295, 113, 20, "Poly Chain:", 0, 0, 0, Shown::Yes},
    {'T', 6, 7, 67, 77, 20, "MIDI Channel:", 0, 0, 0, Shown::Yes},
    {'V', 0, 131, 5, 148, 23, "", 0, 24, 12, Shown::Yes},
    {'V', 1, 131, 35, 148, 23, "", 0, 100, 0, Shown::Yes},
    {'C', 2, 122, 63, 150, 16, "", 0, 0, 0, Shown::Yes},
    {'C', 3, 122, 99, 150, 16, "", 0, 0, 0, Shown::Yes},
    {'T', 7, 7, 261, 106, 20, "MIDI Out Select: ", 0, 0, 0, Shown::Yes},
    {'T', 8, 7, 165, 112, 20, "Parameter Receive:", 0, 0, 0, Shown::Yes},
    {'T', 9, 7, 133, 100, 20, "Parameter Send:", 0, 0, 0, Shown::Yes},
    {'C', 9, 121, 292, 150, 16, "", 0, 0, 0, Shown::Yes},
    {'C', 4, 122, 130, 150, 16, "", 0, 0, 0, Shown::Yes},
    {'C', 5, 121, 163, 150, 16, "", 0, 0, 0, Shown::Yes},
    {'C', 8, 122, 258, 149, 16, "", 0, 0, 0, Shown::Yes},
    {'K', 7, 7, 229, 258, 18, "MIDI Sysex Send/Receive Off/On", 0, 0, 0, Shown::Yes},
    {'1', -1, 476, 396, 80, 20, "OK", 0, 0, 0, Shown::Yes},
    {'Q', 0, 291, 5, 59, 20, "0", 0, 0, 0, Shown::Yes},
    {'Q', 1, 291, 35, 59, 20, "0", 0, 0, 0, Shown::Yes},
    {'K', 6, 7, 198, 258, 18, "MIDI Controller Send/Receive Off/On", 0, 0, 0, Shown::Yes},
    {'C', 11, 122, 360, 149, 16, "", 0, 0, 0, Shown::Yes},
    {'T', 13, 7, 362, 79, 20, "Audio Out:", 0, 0, 0, Shown::Yes},
    {'C', 12, 407, 63, 149, 16, "", 0, 0, 0, Shown::Yes},
    {'T', 14, 292, 67, 113, 20, "Pot Mode:", 0, 0, 0, Shown::Yes},
    // The single balance tweak lies beyond the window's right edge.
    {'T', 2, 784, 24, 112, 20, "Balance Tweak", 0, 0, 0, Shown::Yes},
    {'Q', 20, 1025, 21, 31, 20, "0", 0, 0, 0, Shown::Yes},
    {'V', 20, 902, 22, 111, 23, "", 0, 28, 15, Shown::Yes},
    {'2', -1, 384, 396, 80, 20, "Get", 0, 0, 0, Shown::Yes},
    {'K', 10, 7, 331, 136, 18, "Local Control On/Off", 0, 0, 0, Shown::Yes},
    {'K', 15, 291, 164, 258, 18, "Pressure Enable Off/On", 0, 0, 0, Shown::Yes},
    {'C', 13, 407, 97, 149, 16, "", 0, 0, 0, Shown::Yes},
    {'T', 17, 292, 101, 113, 20, "Damper Polarity:", 0, 0, 0, Shown::Yes},
    {'T', 19, 292, 133, 113, 20, "Pedal:", 0, 0, 0, Shown::Yes},
    {'C', 14, 407, 130, 149, 16, "", 0, 0, 0, Shown::Yes},
    {'T', 20, 292, 194, 113, 20, "Pressure Curve:", 0, 0, 0, Shown::Yes},
    {'C', 16, 409, 191, 149, 16, "", 0, 0, 0, Shown::Yes},
    {'T', 21, 292, 228, 113, 20, "Velocity Curve:", 0, 0, 0, Shown::Yes},
    {'C', 17, 410, 225, 149, 16, "", 0, 0, 0, Shown::Yes},
    // Balance tweaks 1 to 4: made, never shown.
    {'T', 3, 292, 260, 112, 20, "Balance Tweak 1:", 0, 0, 0, Shown::Hidden},
    {'Q', 21, 539, 257, 31, 20, "0", 0, 0, 0, Shown::HiddenDisabled},
    {'V', 21, 416, 258, 111, 23, "", 0, 28, 15, Shown::HiddenDisabled},
    {'T', 4, 292, 294, 112, 20, "Balance Tweak 2:", 0, 0, 0, Shown::Hidden},
    {'Q', 22, 539, 291, 31, 20, "0", 0, 0, 0, Shown::HiddenDisabled},
    {'V', 22, 416, 292, 111, 23, "", 0, 28, 15, Shown::HiddenDisabled},
    {'T', 10, 292, 330, 112, 20, "Balance Tweak 3:", 0, 0, 0, Shown::Hidden},
    {'Q', 23, 539, 327, 31, 20, "0", 0, 0, 0, Shown::HiddenDisabled},
    {'V', 23, 416, 328, 111, 23, "", 0, 28, 15, Shown::HiddenDisabled},
    {'T', 11, 292, 362, 112, 20, "Balance Tweak 4:", 0, 0, 0, Shown::Hidden},
    {'Q', 24, 539, 359, 31, 20, "0", 0, 0, 0, Shown::HiddenDisabled},
    {'V', 24, 416, 360, 111, 23, "", 0, 28, 15, Shown::HiddenDisabled},
    {'C', 18, 165, 394, 106, 16, "", 0, 0, 0, Shown::Yes},
    {'T', 15, 7, 396, 146, 20, "Arpeggiator Latch Mode:", 0, 0, 0, Shown::Yes},
};

// Looks up without inserting: an index that has no control gives null and leaves the map as it
// was, which operator[] would not.
template <class T>
T* element(const std::map<int64_t, T*>& m, int64_t index)
{
    auto it = m.find(index);
    return it == m.end() ? nullptr : it->second;
}

// Used by both the Get button and window activation, so the two send the same request, with the
// bank and program that are current at that moment.
void requestGlobals() { ZOR_MIDI_Module::Dump_Request(14, Program_Module::Cur_SBn, Program_Module::Cur_SPr); }
}

// Null when no window is open; unlike Instance, it never makes one.
GlbX4* GlbX4::Existing() { return instance; }

// Makes and shows the window on first use. A window that already exists is returned as it is,
// without being raised.
GlbX4* GlbX4::Instance()
{
    if (!instance) {
        instance = new GlbX4;
        instance->show();
    }
    return instance;
}

// Also brings a window that is already open to the front, which Instance alone does not do.
void GlbX4::ShowMe()
{
    GlbX4* w = Instance();
    w->show();
    w->raise();
    w->activateWindow();
}

GlbX4::GlbX4() : QWidget(nullptr)
{
    // The window is deleted after it accepts a close, so each opening starts from newly made
    // controls.
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // The pop-ups get their items before anything is bound, and the window fills the
    // controls only once every pop-up has them.
    for (auto& [index, menu] : qSc_)
        qSc_Open(menu);
    // Each lambda copies the control's pointer, because the loop's own names are gone by the time
    // the signal arrives.
    for (auto& [index, slider] : vs_)
        connect(slider, &QSlider::valueChanged, this, [this, s = slider] { VS_ValueChanged(s); });
    for (auto& [index, menu] : qSc_)
        connect(menu, &QComboBox::currentIndexChanged, this, [this, m = menu] { qSc_Change(m); });
    // toggled also fires when code calls setChecked, not just on a click, which is why qSk_Action
    // has to look at GONOT.
    for (auto& [index, box] : qSk_)
        connect(box, &QCheckBox::toggled, this, [this, b = box] { qSk_Action(b); });
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(pushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    Event_Open();
}

GlbX4::~GlbX4()
{
    // Covers a window destroyed without having been closed. After a normal close this must not run
    // again: a new window may be open by then, and Win_Main would drop to 0 under it.
    if (!closed_)
        Event_Close();
    if (instance == this)
        instance = nullptr;
}

void GlbX4::Layout()
{
    setWindowTitle("Global Settings");
    // Changing the flags hides a visible window, so this belongs before the first show. The hints
    // leave a title bar with close and minimize but no maximize, in keeping with the fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(583, 427);
    setFocusPolicy(Qt::StrongFocus);
}

void GlbX4::CreateControls()
{
    // The layout's 12 and 11 points are sized for 72 dots an inch: as pixels they fit it.
    QFont font = this->font();
    font.setPixelSize(12);
    QFont buttonFont = font;
    buttonFont.setPixelSize(11);
    // Every control is a child of the window, which deletes it; the maps only find it by its
    // index.
    for (const Row& r : Rows) {
        QWidget* c = nullptr;
        switch (r.array) {
        case 'T': {
            auto* l = new GlbX4SText(r.index, this);
            l->setText(r.text);
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            sText_[r.index] = l;
            c = l;
            break;
        }
        case 'Q': {
            auto* l = new GlbX4Qsp(r.index, this);
            l->setText(r.text);
            l->setAlignment(Qt::AlignCenter);
            qsp_[r.index] = l;
            c = l;
            break;
        }
        case 'V': {
            auto* s = new GlbX4VS(r.index, this);
            s->setRange(r.min, r.max);
            s->setValue(r.initial);
            s->setSingleStep(1);
            // A page step goes no further than the range: on slider 0, with 0 to 24, a page up
            // from 12 ends at 24, not 32.
            s->setPageStep(20);
            s->setTickPosition(QSlider::NoTicks);
            // With tracking on, valueChanged fires during a drag, so values on the way are passed
            // on too, not just the one at release.
            s->setTracking(true);
            vs_[r.index] = s;
            c = s;
            break;
        }
        case 'C': {
            auto* m = new GlbX4qSc(r.index, this);
            qSc_[r.index] = m;
            c = m;
            break;
        }
        case 'K': {
            auto* b = new GlbX4qSk(r.index, this);
            b->setText(r.text);
            qSk_[r.index] = b;
            c = b;
            break;
        }
        // Takes the two buttons: '1' is OK, and any other letter without a case of its own ends up
        // as the second button. The constructor connects both, so both rows have to stay in the
        // table.
        default: {
            auto* b = new QPushButton(r.text, this);
            b->setDefault(true);
            if (r.array == '1') {
                b->setObjectName("PushButton1");
                pushButton1_ = b;
            } else {
                b->setObjectName("PushButton2");
                b->setToolTip("Request Global Settings");
                pushButton2_ = b;
            }
            c = b;
            break;
        }
        }
        c->setFont(r.array == '1' || r.array == '2' ? buttonFont : font);
        if (r.array == 'T' || r.array == 'Q') {
            QPalette p = c->palette();
            p.setColor(QPalette::WindowText, Qt::black);
            c->setPalette(p);
        }
        c->setGeometry(r.left, r.top, r.width, r.height);
        // A control hidden explicitly here stays hidden when the window is shown; the others
        // appear together with it.
        c->setVisible(r.shown == Shown::Yes);
        c->setEnabled(r.shown != Shown::HiddenDisabled);
    }
}

GlbX4SText* GlbX4::SText(int64_t index) const { return element(sText_, index); }
GlbX4VS* GlbX4::VS(int64_t index) const { return element(vs_, index); }
GlbX4qSc* GlbX4::qSc(int64_t index) const { return element(qSc_, index); }
GlbX4qSk* GlbX4::qSk(int64_t index) const { return element(qSk_, index); }
GlbX4Qsp* GlbX4::Qsp(int64_t index) const { return element(qsp_, index); }

// ---- Handlers ----

void GlbX4::VS_ValueChanged(GlbX4VS* slider)
{
    // While the display fills the window, neither the label nor the setting is touched here, so
    // the display has to set the label itself with SetValueLabel.
    if (Declarations::GONOT == 1)
        return;
    const int64_t i = slider->Index;
    // The hidden balance tweaks keep their labels.
    if (i == 0 || i == 1 || i == 20)
        if (GlbX4Qsp* label = Qsp(i))
            label->setText(QString::fromStdString(PGlobals_Module::ValueTextX4(i, slider->value())));
    PGlobals_Module::MAIN_ParameterX4(i, slider->value());
}

void GlbX4::qSc_Open(GlbX4qSc* menu)
{
    for (const std::string& item : PGlobals_Module::PopupItemsX4(menu->Index))
        menu->addItem(QString::fromStdString(item));
}

void GlbX4::qSc_Change(GlbX4qSc* menu)
{
    // The row number itself is the value passed on, counted from 0, so the order of the items in
    // PopupItemsX4 matters. Row -1 means nothing is selected and is dropped.
    const int row = menu->currentIndex();
    if (Declarations::GONOT == 1 || row < 0)
        return;
    if (menu->Index == 2)
        PGlobals_Module::SetMidiChan(row);
    else
        PGlobals_Module::MAIN_ParameterX4(menu->Index, row);
}

void GlbX4::qSk_Action(GlbX4qSk* box)
{
    if (Declarations::GONOT == 1)
        return;
    // The box has already changed when this runs, so the question comes after the fact and a
    // refusal has to put the check mark back. Switching it on asks nothing.
    if (box->Index == 10 && !box->isChecked()) {
        QMessageBox ask(QMessageBox::NoIcon, QString(),
                        "If " + box->text() + " is set to OFF - the editor will not communicate with the instrument!",
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        // OK turns local control off; Cancel keeps it on and sends nothing.
        if (ask.exec() != QMessageBox::Ok) {
            // setChecked fires toggled and enters this method again; with GONOT at 1 that inner
            // call returns at once, so nothing is sent. Going back to 0 is right because this
            // point is reached only when GONOT was not 1.
            Declarations::GONOT = 1;
            box->setChecked(true);
            Declarations::GONOT = 0;
            return;
        }
    }
    PGlobals_Module::MAIN_ParameterX4(box->Index, box->isChecked() ? 1 : 0);
}

void GlbX4::PushButton1_Action() { close(); }

void GlbX4::PushButton2_Action() { requestGlobals(); }

bool GlbX4::Event_KeyDown(const QString& key) { return EditXActions::PlayKey(key.toStdString()); }

void GlbX4::Event_Open()
{
    Declaration_Module::Win_Main = 1;
    // Set before the display call, since instance does not yet point to this window.
    PGlobals_Module::X4Window = this;
    // Setting a control fires the same signal as the user's hand. Without this, moving slider 0
    // from its initial 12 to a stored 14 would be passed on as a new setting.
    Declarations::GONOT = 1;
    PGlobals_Module::Display_MainX4();
    Declarations::GONOT = 0;
}

// Runs once per window, from closeEvent or else from the destructor. The pointers are cleared only
// if they still point to this window, so a newer one keeps its place.
void GlbX4::Event_Close()
{
    closed_ = true;
    Declaration_Module::Win_Main = 0;
    // The next use makes a new window, even before this one is gone.
    if (instance == this)
        instance = nullptr;
    if (PGlobals_Module::X4Window == this)
        PGlobals_Module::X4Window = nullptr;
}

void GlbX4::Event_Activate()
{
    // Takes the focus from the controls, so that typed keys reach keyPressEvent of the window.
    setFocus();
    requestGlobals();
}

// ---- What the display sets ----

void GlbX4::SetSlider(int index, int value)
{
    if (GlbX4VS* s = VS(index))
        s->setValue(value);
}

void GlbX4::SetValueLabel(int index, const std::string& text)
{
    if (GlbX4Qsp* l = Qsp(index))
        l->setText(QString::fromStdString(text));
}

void GlbX4::SetPopupRow(int index, int row)
{
    // A row past the end is ignored: with three items, row 2 is selected and row 3 changes
    // nothing. A negative row passes the test and clears the selection.
    if (GlbX4qSc* m = qSc(index); m && row < m->count())
        m->setCurrentIndex(row);
}

void GlbX4::SetChecked(int index, bool on)
{
    if (GlbX4qSk* b = qSk(index))
        b->setChecked(on);
}

// ---- Window events ----

bool GlbX4::event(QEvent* e)
{
    // This happens on the first activation after opening and again whenever the window becomes
    // active later, so each return to it sends a new request.
    if (e->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(e);
}

void GlbX4::closeEvent(QCloseEvent* e)
{
    Event_Close();
    QWidget::closeEvent(e);
}

void GlbX4::keyPressEvent(QKeyEvent* e)
{
    // Keys without text, such as Shift or the arrows, are not offered to PlayKey; they and the
    // keys it does not take go on to QWidget.
    if (!e->text().isEmpty() && Event_KeyDown(e->text()))
        return;
    QWidget::keyPressEvent(e);
}
