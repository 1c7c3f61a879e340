/*
 * Builds the MIDI setup window and keeps it in step with one PortSetup. User actions go from the
 * widgets to the model, and the model's change callback brings them back through Refresh, which
 * lays out and restyles the widgets. The constructor makes the link in both directions, so either
 * the destructor or Detach has to undo it. After Detach the window can outlive its model, which is
 * why handlers test model_ before using it.
 */
#include "midi/view/PortSetupWindow.h"
#include "model/view/EditorFonts.h"
#include "model/view/TextFit.h"
#include "midi/view/ChannelSelectorView.h"
#include "midi/view/MSButtonView.h"
#include "midi/view/PortListView.h"
#include "midi/view/LedSwitchView.h"
#include "midi/PortSetup.h"
#include "model/EditSession.h"
#include "model/QuitAndSave.h"
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QStyleHints>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {
QLabel* MakeLabel(QWidget* parent, const char* text, int px, uint32_t colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                  bool wrap = false)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    QFont f = EditorFonts::Named("System");
    f.setPixelSize(px);
    l->setFont(f);
    // The colour is written as six hex digits padded with zeros, so 0x0000FF gives "#0000ff";
    // without the padding a small value would give a malformed style sheet colour.
    l->setStyleSheet(QString("color: #%1; background: transparent;").arg(colour, 6, 16, QChar('0')));
    l->setAlignment(align);
    l->setWordWrap(wrap);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

// Before Qt 6.5 the style hints have no colour scheme to ask for, so those builds count as light
// and paintEvent fills the background.
bool DarkMode()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    return false;
#endif
}
}

PortSetupWindow::PortSetupWindow(PortSetup& model) : QWidget(nullptr, Qt::Window), model_(&model)
{
    // Closing must not delete the window: its owner holds it and decides when it goes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false); // its close never ends the application
    setWindowTitle("MIDI Setup");
    setFixedSize(PortSetup::Width, PortSetup::Height);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

    QFont f11 = EditorFonts::Named("System");
    f11.setPixelSize(11);
    // Creation order is the focus order.
    welcl_ = new QPushButton("OK", this);
    welcl_->setObjectName("Welcl");
    welcl_->setFont(f11);
    welcl_->setDefault(true);
    pollButton_ = new QPushButton("Poll", this);
    pollButton_->setObjectName("PollButton");
    pollButton_->setFont(f11);
    pollButton_->setToolTip("Request Virir Device ID");
    statC_ = MakeLabel(this, "-", 12, PortSetup::White, Qt::AlignCenter, true);
    checkMs_ = new QCheckBox("Activate CC Mapping", this);
    realCheck_ = new QCheckBox("Enable editor's controls real time update.", this);
    sysChk_ = new QCheckBox("Use Sysex parameter messages", this);
    for (auto* c : {checkMs_, realCheck_, sysChk_})
        c->setFont(f11);
    QLabel* StatVIP = MakeLabel(this, "Important : In order for the editor to control the Virir correctly set Global Settings:", 11,
                                PortSetup::White, Qt::AlignLeft | Qt::AlignTop, true);
    QLabel* StaticText2 = MakeLabel(this,
                                    "MIDI Sysex Send/Receive:  ON\nMIDI Controller Send/Receive: ON\nParameter Send: NRPN\nParameter Receive: ALL",
                                    11, 0xD2D2FF, Qt::AlignLeft | Qt::AlignTop, true);
    controllerPorts_ = new PortListView(&model.ControllerPorts(), this);
    instrumentInPorts_ = new PortListView(&model.InstrumentInPorts(), this);
    instrumentOutPorts_ = new PortListView(&model.InstrumentOutPorts(), this);
    QLabel* ControllerSwitchLabel = MakeLabel(this, "Activate MIDI Controller port", 12, PortSetup::White);
    QLabel* ClockThruLabel = MakeLabel(this, "Enable MIDI Clock Thru to Midi Out", 12, PortSetup::White);
    controllerSwitch_ = new LedSwitchView(&model.ControllerSwitch(), this);
    clockThruSwitch_ = new LedSwitchView(&model.ClockThruSwitch(), this);
    portsTab_ = new MSButtonView(&model.PortsTab(), this);
    controllerTab_ = new MSButtonView(&model.ControllerTab(), this);
    QLabel* cbi_LB = MakeLabel(this, "MIDI IN PORT", 12, PortSetup::White, Qt::AlignCenter);
    QLabel* cbo_LB = MakeLabel(this, "MIDI OUT PORT", 12, PortSetup::White, Qt::AlignCenter);
    QLabel* cbk_LB = MakeLabel(this, "MIDI IN (Midi Controller) ", 12, PortSetup::White, Qt::AlignCenter);
    mChannel_ = new ChannelSelectorView(&model.MChannel(), this);
    QLabel* mSChanCap = MakeLabel(this, "MIDI Global Channel:", 12, PortSetup::White);
    emptyTab_ = new MSButtonView(&model.EmptyTab(), this);
    // Each view listed here was given a pointer to one of the model's own controls. A new view of
    // that kind must be added too, or it would survive Detach with a dangling pointer.
    modelViews_ = {controllerPorts_, instrumentInPorts_, instrumentOutPorts_, controllerSwitch_, clockThruSwitch_,
                   portsTab_,        controllerTab_,     mChannel_,           emptyTab_};

    // The keys are the names Refresh looks up from the model's Layout, and they often differ from
    // the member names: "cbk" is controllerPorts_, for example. A widget whose key is not in the
    // layout is never placed by Refresh.
    controls_ = {{"Welcl", welcl_}, {"PollButton", pollButton_}, {"StatC", statC_}, {"CheckMS", checkMs_}, {"RealCheck", realCheck_},
                 {"SysChk", sysChk_}, {"StatVIP", StatVIP}, {"StaticText2", StaticText2}, {"cbk", controllerPorts_}, {"cbi", instrumentInPorts_},
                 {"Cbo", instrumentOutPorts_}, {"ChKbd_LB", ControllerSwitchLabel}, {"MIDIClock1_LB", ClockThruLabel}, {"ChKbd", controllerSwitch_},
                 {"MIDIClock1", clockThruSwitch_}, {"MSButton1", portsTab_}, {"MSButton2", controllerTab_}, {"cbi_LB", cbi_LB},
                 {"cbo_LB", cbo_LB}, {"cbk_LB", cbk_LB}, {"MChannel", mChannel_}, {"mSChanCap", mSChanCap},
                 {"MSButton3", emptyTab_}};

    // The buttons and check boxes are not in modelViews_, so they stay after Detach and can still
    // fire; hence the model_ test in each handler.
    connect(welcl_, &QPushButton::clicked, this, [this] {
        if (model_)
            model_->WelclAction();
    });
    connect(pollButton_, &QPushButton::clicked, this, [this] {
        if (model_)
            model_->PollAction();
    });
    // toggled also fires when code changes the box, not just on a click, so Refresh blocks signals
    // while it sets the three boxes.
    connect(checkMs_, &QCheckBox::toggled, this, [this](bool v) {
        if (model_)
            model_->CheckMsAction(v);
    });
    connect(realCheck_, &QCheckBox::toggled, this, [this](bool v) {
        if (model_)
            model_->RealCheckAction(v);
    });
    connect(sysChk_, &QCheckBox::toggled, this, [this](bool v) {
        if (model_)
            model_->SysChkAction(v);
    });
    // The callback captures this, so it must be cleared before the window goes. The first Refresh
    // comes last because it uses the status label and check boxes made above.
    model.OnChanged([this] { Refresh(); });
    Refresh();
}

// After Detach model_ is null and the callback already cleared, so a model that has since ended is
// not touched.
PortSetupWindow::~PortSetupWindow()
{
    if (model_)
        model_->OnChanged(nullptr);
}

// Clears the callback first, so that no Refresh can arrive while the views are being taken down. A
// second call finds model_ null and does nothing.
void PortSetupWindow::Detach()
{
    if (!model_)
        return;
    model_->OnChanged(nullptr);
    // The control views hold the instance's controls; drop them with it.
    for (QWidget* view : modelViews_) {
        // The name map is cleared of the view before its deletion, so Control returns null for it,
        // not a dangling pointer.
        for (auto& [name, w] : controls_)
            if (w == view)
                w = nullptr;
        // Deleting a child also takes it off its parent's list, so the window's own destruction
        // does not delete it again.
        delete view;
    }
    modelViews_.clear();
    controllerPorts_ = instrumentInPorts_ = instrumentOutPorts_ = nullptr;
    controllerSwitch_ = clockThruSwitch_ = nullptr;
    mChannel_ = nullptr;
    portsTab_ = controllerTab_ = emptyTab_ = nullptr;
    model_ = nullptr;
}

QWidget* PortSetupWindow::Control(const std::string& name) const
{
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

// Copies model state into the widgets, never the other way, so it can be run at any time and
// repeated without effect on the model.
void PortSetupWindow::Refresh()
{
    if (!model_)
        return;
    for (const auto& [name, place] : model_->Layout()) {
        if (QWidget* w = Control(name)) {
            w->setGeometry(place.Left, place.Top, place.Width, place.Height);
            w->setVisible(place.Visible);
        }
    }
    TextFit::Children(this);
    const auto& s = model_->StatC();
    statC_->setText(QString::fromStdString(s.Text));
    QFont f = EditorFonts::Named("System");
    f.setPixelSize(12);
    f.setBold(s.Bold);
    statC_->setFont(f);
    statC_->setStyleSheet(QString("color: #%1; background: transparent;").arg(s.Colour, 6, 16, QChar('0')));
    // The layout loop has set the label's visibility from its place alone, so it is decided again
    // here: the status must be visible and so must its place, if it has one. With s.Visible false
    // and a visible place, the label ends up hidden.
    const auto statPlace = model_->Layout().find("StatC");
    statC_->setVisible(s.Visible && (statPlace == model_->Layout().end() || statPlace->second.Visible));
    const std::pair<QCheckBox*, bool> boxes[] = {{checkMs_, model_->CheckMS()}, {realCheck_, model_->RealCheck()}, {sysChk_, model_->SysChk()}};
    for (auto [box, value] : boxes) {
        // Without the block, setChecked would emit toggled and send the model's own value back to
        // it as a user action. The earlier blocking state is put back, not simply switched off.
        const bool was = box->blockSignals(true);
        box->setChecked(value);
        box->blockSignals(was);
    }
}

// In dark mode nothing is filled, which leaves the background to the Qt palette.
void PortSetupWindow::paintEvent(QPaintEvent*)
{
    if (DarkMode())
        return;
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), QColor::fromRgb(PortSetup::Background));
}

void PortSetupWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // ActivationChange comes both when the window gains and when it loses activation; only the
    // gain is passed on.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && model_)
        model_->EventActivate();
}

void PortSetupWindow::closeEvent(QCloseEvent* e)
{
    // Quitting is worked out before RequestClose, since that call may detach the window and leave
    // model_ null.
    const bool quitting = QCoreApplication::closingDown() || (model_ && model_->Session().QuitSave().ExitConfirmed);
    if (model_)
        model_->RequestClose(quitting);
    // A close the setup lets through has ended this window (it goes later): the close goes
    // ahead, so that the application's quit is not held up by it.
    e->setAccepted(!model_);
}

// Qt gives a default button its Return key behaviour only inside a dialog, and this is a plain
// widget, so Return and Enter are turned into a click on OK here. Other keys go to the base class.
void PortSetupWindow::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && welcl_) {
        welcl_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}
