/*
 * Runs the MIDI setup window: the user's choices go into the link's ports value and open or close
 * ports, and the status line shows whether the instrument was reached. Choosing an instrument port
 * ends in a poll through the owner, which sets the status off-line and sends an inquiry. A 500 ms
 * timer then blinks the status for as long as its text begins with "N". While the session's
 * Quiet() is 1 the list handlers do nothing, so code can refill the lists without opening ports.
 */
#include "midi/PortSetup.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "model/ParameterPathsState.h"
#include "midi/InstrumentGlobals.h"
#include "midi/InstrumentLink.h"
#include "midi/SetupWindowView.h"
#include <QtCore/QCoreApplication>
#include "midi/PlayState.h"
#include "platform/MidiClient.h"
#include <algorithm>

// The 7F after 7E addresses all devices, so the instrument's own device number need not be known.
void PortSetup::SendInquiry(InstrumentOut& out) { out.SendSysex(Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}); }

// The callbacks use owner_, session_ and link_, which are initialised after the controls, so no
// control may raise its change while it is being constructed.
PortSetup::PortSetup(Owner& owner, EditSession& session, InstrumentLink* link, SetupWindowView& view)
    : controllerPorts_([this] { ControllerPortsChange(); }), instrumentInPorts_([this] { InstrumentInPortsChange(); }),
      instrumentOutPorts_([this] { InstrumentOutPortsChange(); }), portsTab_(16, "MIDI PORTS", [this] { PortsTabChanged(); }),
      controllerTab_(16, "MIDI IN - KEYBOARD CONTROLLER", [this] { ControllerTabChanged(); }), emptyTab_(16), owner_(owner), session_(session), link_(link), view_(view)
{
    // This text does not begin with "N", so the first tick stops the timer unless a poll has set
    // the state off-line by then.
    statC_.Text = "-";
    // The controls are this object's own: their connections go with them.
    QObject::connect(&controllerSwitch_, &LedSwitch::Clicked, &controllerSwitch_, [this] { ControllerSwitchClicked(); });
    QObject::connect(&clockThruSwitch_, &LedSwitch::Clicked, &clockThruSwitch_, [this] { ClockThruSwitchClicked(); });
    QObject::connect(&mChannel_, &ChannelSelector::Changed, &mChannel_, [this](int c) { MChannelChanged(c); });

    timerConn_.setInterval(500);
    timerConn_.setSingleShot(false);
    QObject::connect(&timerConn_, &QTimer::timeout, &timerConn_, [this] { TimerConnAction(); });
    timerConn_.start();
}

PortSetup::~PortSetup()
{
    // Ends without a word to its session, which may be ending.
    timerConn_.stop();
    // Once the application object is gone the process is ending: its windows are past closing.
    if (QCoreApplication::instance())
        view_.Closed(*this);
}

void PortSetup::NotifyChanged()
{
    if (changed_)
        changed_();
}

// ---- Buttons and option boxes ----

void PortSetup::WelclAction() { RequestClose(false); }

void PortSetup::PollAction() { owner_.Poll(); }

void PortSetup::StatCOpen()
{
    // Without a link or a back end the hint shows too. The next poll replaces it with an off-line
    // text.
    if (!link_ || !link_->BackEnd() || link_->BackEnd()->ShowsSetupHint()) {
        statC_.Text = MacHint;
        NotifyChanged();
    }
}

void PortSetup::CheckMsAction(bool value)
{
    checkMs_ = value;
    // In quiet mode only the box follows the value; EventActivate uses this to show the setting
    // without writing it back.
    if (session_.Quiet() == 1)
        return;
    session_.Setup().CCMapActive = value;
}

void PortSetup::RealCheckOpen() { realCheck_ = link_ && link_->Ports().RealTmCnt; }
void PortSetup::RealCheckAction(bool value)
{
    realCheck_ = value;
    if (link_)
        link_->Ports().RealTmCnt = value;
}
void PortSetup::SysChkOpen() { sysChk_ = link_ && link_->Ports().VsysexOn; }
void PortSetup::SysChkAction(bool value)
{
    sysChk_ = value;
    if (link_)
        link_->Ports().VsysexOn = value;
}

// ---- Port lists ----

void PortSetup::InstrumentInPortsChange()
{
    // Refilling a list raises Change with row -1, which must not be stored as a port number.
    if (session_.Quiet() == 1 || instrumentInPorts_.ListIndex() < 0 || !link_)
        return;
    // ActivateIn takes no argument, so the number has to be in the ports value before the call.
    link_->Ports().InPortNumber = instrumentInPorts_.ListIndex();
    // The instrument's choice wins: if the controller list also stands on row 2 when row 2 is
    // chosen here, the controller switch goes off.
    if (controllerPorts_.ListIndex() == instrumentInPorts_.ListIndex() && controllerSwitch_.Value)
        controllerSwitch_.SetValue(false);
    link_->ActivateIn();
    owner_.Poll();
}

void PortSetup::InstrumentOutPortsChange()
{
    if (session_.Quiet() == 1 || instrumentOutPorts_.ListIndex() < 0 || !link_)
        return;
    link_->Ports().OutPortNumber = instrumentOutPorts_.ListIndex();
    link_->ActivateOut();
    owner_.Poll();
}

void PortSetup::ControllerPortsChange()
{
    if (session_.Quiet() == 1 || controllerPorts_.ListIndex() < 0 || !link_)
        return;
    // The controller never takes the instrument's input row.
    if (instrumentInPorts_.ListIndex() == controllerPorts_.ListIndex())
        return;
    // With the switch off, choosing a row opens nothing; it closes the controller port and forgets
    // its name.
    if (controllerSwitch_.Value) {
        link_->Ports().KeyboardPortNumber = controllerPorts_.ListIndex();
        link_->ActivateKbd();
    } else {
        link_->DeactivateKbd();
        link_->Ports().KeyboardPortName.clear();
    }
}

void PortSetup::ControllerSwitchClicked()
{
    // The switch already holds its new value here. Two lists without a choice also compare equal
    // (-1 and -1), so switching on with nothing chosen falls back to off.
    if (instrumentInPorts_.ListIndex() == controllerPorts_.ListIndex() && controllerSwitch_.Value) {
        controllerSwitch_.SetValue(false);
        return;
    }
    if (controllerPorts_.ListIndex() < 0 || !link_)
        return;
    if (controllerSwitch_.Value) {
        link_->Ports().KeyboardPortNumber = controllerPorts_.ListIndex();
        link_->ActivateKbd();
    } else {
        link_->DeactivateKbd();
        link_->Ports().KeyboardPortName.clear();
    }
}

void PortSetup::ClockThruSwitchClicked()
{
    if (link_)
        link_->Ports().ClockOn = clockThruSwitch_.Value;
}

void PortSetup::MChannelChanged(int channel)
{
    // Globals() may be null, and then the change goes no further.
    if (const GlobalRoutines* globals = session_.Instrument().Globals())
        globals->ChannelChanged(session_, channel);
}

// ---- Window events ----

void PortSetup::EventOpen()
{
    clockThruSwitch_.SetValue(link_ && link_->Ports().ClockOn);
    // The selector counts from 1 and the session from 0: session channel 0 shows as 1.
    mChannel_.SetChannel(session_.Channel() + 1);
    SetViews(0);
}

void PortSetup::EventActivate()
{
    // Quiet mode keeps CheckMsAction from writing the setting back. It must end before
    // DisplayDevices, which sets and clears it again for its own filling.
    session_.SetQuiet(1);
    CheckMsAction(session_.Setup().CCMapActive);
    controllerSwitch_.SetValue(link_ && link_->Ports().KeyboardPortNumber >= 0);
    session_.SetQuiet(0);
    DisplayDevices();
}

bool PortSetup::EventCancelClose(bool appQuitting)
{
    // A quitting application is not held up; otherwise the back end decides whether closing only
    // hides the window.
    return !appQuitting && link_ && link_->BackEnd() && link_->BackEnd()->SetupWindowHides();
}

// After a hide the state and its timer live on. After Destroy() this object is gone, so neither
// this method nor a caller such as WelclAction may touch a member afterwards.
void PortSetup::RequestClose(bool appQuitting)
{
    if (EventCancelClose(appQuitting)) {
        view_.Hide(*this);
        return;
    }
    owner_.Destroy(); // ends this instance
}

// ---- Listing and connection state ----

void PortSetup::DisplayDevices()
{
    if (!link_)
        return;
    // The look comes before FillLists, which reads the link's listing.
    link_->Watch().Look();
    session_.SetQuiet(1);
    FillLists();
    session_.SetQuiet(0);
    // Polls even if nothing changed, so each call puts the status back to off-line until an answer
    // comes.
    owner_.Poll();
}

void PortSetup::ShowPorts()
{
    if (!link_)
        return;
    // Refills quietly like DisplayDevices, but without a look or a poll: MidiSetup::PortsChanged
    // decides afterwards whether to poll.
    const EditSession::QuietGuard quiet(session_);
    FillLists();
}

// A list shows as chosen the port that is open, by its name: the row numbers of the last
// listing may stand for other ports now, and a row shows red only while its port is open.
void PortSetup::FillLists()
{
    const PortListing& listing = link_->Listing();
    controllerPorts_.SetPorts(listing.Sources);
    instrumentInPorts_.SetPorts(listing.Sources);
    instrumentOutPorts_.SetPorts(listing.Destinations);
    MidiLinks::MidiPorts& ports = link_->Ports();
    const MidiBackEnd* backEnd = link_->BackEnd();
    const auto show = [backEnd](PortList& list, int& number, std::string (MidiBackEnd::*openOn)() const) {
        // With no back end, or an empty name for a port that is not open, the row is -1 and the
        // list shows no choice.
        const int row = backEnd ? list.RowOf((backEnd->*openOn)()) : -1;
        list.SetListIndex(row);
        // The stored number follows a port that moved: open at row 2 before and listed at row 0
        // now, it becomes 0. Without a matching row the old number stays.
        if (row >= 0)
            number = row;
    };
    show(instrumentOutPorts_, ports.OutPortNumber, &MidiBackEnd::OpenOut);
    show(instrumentInPorts_, ports.InPortNumber, &MidiBackEnd::OpenIn);
    show(controllerPorts_, ports.KeyboardPortNumber, &MidiBackEnd::OpenKbd);
}

bool PortSetup::DeviceListChanged() { return link_ && link_->ListChanged(); }

void PortSetup::SetOffLine()
{
    statC_.Visible = true;
    // Both texts must begin with "N", because TimerConnAction takes that letter as the sign of
    // being off-line.
    statC_.Text = link_ && link_->BackEnd() && link_->BackEnd()->HasMidiSystem() ? NotConnected : NoMidiSystem;
    statC_.Colour = OffLineColour;
    statC_.Bold = true;
    // Starting a running timer restarts its interval, so the text stays visible for a full 500 ms
    // before the first blink.
    timerConn_.start();
    NotifyChanged();
}

void PortSetup::SetOnLine()
{
    // The tick may have left the text hidden in mid-blink. The text itself is not changed here; it
    // comes through SetStatusText.
    statC_.Visible = true;
    statC_.Colour = White;
    statC_.Bold = false;
    timerConn_.stop();
    NotifyChanged();
}

void PortSetup::InstrumentBack()
{
    owner_.Poll();
    // The poll above is the first inquiry; with 4 more, one per 500 ms tick, asking ends after
    // about two seconds.
    returnPolls_ = ReturnPolls;
}

void PortSetup::SetStatusText(const std::string& text)
{
    // The first letter steers the watch: while the timer runs, a text that does not begin with "N"
    // makes the next tick stop it.
    statC_.Text = text;
    NotifyChanged();
}

void PortSetup::TimerConnAction()
{
    if (!statC_.Text.empty() && statC_.Text[0] == 'N') {
        statC_.Visible = !statC_.Visible;
        NotifyChanged();
        // A changed device list takes precedence: DisplayDevices polls by itself, so this tick
        // uses up none of returnPolls_.
        if (DeviceListChanged()) {
            DisplayDevices();
        } else if (returnPolls_ > 0) {
            --returnPolls_;
            // Sent directly and not through owner_.Poll(), whose SetOffLine would make the text
            // visible again and restart the timer, upsetting the blink.
            SendInquiry(session_.Out());
        }
        return;
    }
    // The text no longer says off-line: the remaining inquiries are dropped and the plain look is
    // restored before the timer stops.
    returnPolls_ = 0;
    statC_.Colour = White;
    statC_.Bold = false;
    statC_.Visible = true;
    timerConn_.stop();
    NotifyChanged();
}

void PortSetup::PlaceControl(const std::string& name, int left, int top, int width, int height, bool visible)
{
    // Placing a name again overwrites its entry, so the last call wins; SetViews relies on this.
    layout_[name] = Place{left, top, width, height, visible};
}

void PortSetup::SetViews(int view)
{
    PlaceControl("StatC", 8, 3, 579, 18, true);
    PlaceControl("MSButton1", 3, 24, 198, 16, true);
    PlaceControl("MSButton2", 204, 24, 198, 16, true);
    PlaceControl("MSButton3", 406, 24, 198, 16, true);
    // The channel box stands far enough right for its caption to show whole.
    PlaceControl("mSChanCap", 27, 180, 130, 20, true);
    PlaceControl("MChannel", 160, 180, ChannelSelector::Width, ChannelSelector::Height, true);
    PlaceControl("StatVIP", 27, 214, 516, 31, true);
    PlaceControl("StaticText2", 27, 250, 245, 56, true);
    PlaceControl("PollButton", 401, 294, 69, 20, true);
    PlaceControl("Welcl", 494, 295, 69, 20, true);
    // The tops of these three, 405 to 463, lie below the window's Height of 326, although they are
    // marked visible.
    PlaceControl("RealCheck", 596, 405, 266, 20, true);
    PlaceControl("SysChk", 596, 437, 266, 20, true);
    PlaceControl("CheckMS", 596, 463, 230, 19, true);
    // Both views hidden and moved off the window first.
    PlaceControl("cbi", 20, -156, 270, 100, false);
    PlaceControl("Cbo", 302, -156, 270, 100, false);
    PlaceControl("cbi_LB", 20, -176, 270, 20, false);
    PlaceControl("cbo_LB", 302, -176, 270, 20, false);
    PlaceControl("cbk", 20, -1156, 270, 100, false);
    PlaceControl("cbk_LB", 20, -196, 270, 20, false);
    PlaceControl("ChKbd", -1350, 90, LedSwitch::Size, LedSwitch::Size, false);
    PlaceControl("MIDIClock1", 350, -1128, LedSwitch::Size, LedSwitch::Size, false);
    PlaceControl("ChKbd_LB", -1350, 90, 213, 20, false);
    PlaceControl("MIDIClock1_LB", 380, -1128, 213, 20, false);
    // Only the chosen tab's controls are brought back, so the hiding above has to come first. A
    // view other than 0 or 1 leaves both groups hidden.
    if (view == 0) {
        PlaceControl("cbi_LB", 20, 44, 270, 20, true);
        PlaceControl("cbo_LB", 302, 44, 270, 20, true);
        PlaceControl("cbi", 20, 70, 270, 100, true);
        PlaceControl("Cbo", 302, 70, 270, 100, true);
    } else if (view == 1) {
        PlaceControl("cbk_LB", 20, 44, 270, 20, true);
        PlaceControl("cbk", 20, 70, 270, 100, true);
        PlaceControl("ChKbd", 350, 90, LedSwitch::Size, LedSwitch::Size, true);
        PlaceControl("ChKbd_LB", 380, 90, 213, 20, true);
        PlaceControl("MIDIClock1", 350, 128, LedSwitch::Size, LedSwitch::Size, true);
        PlaceControl("MIDIClock1_LB", 380, 128, 213, 20, true);
    }
    currentView_ = view;
    NotifyChanged();
}
