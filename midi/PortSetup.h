#pragma once
#include "midi/ChannelSelector.h"
#include "midi/MSButton.h"
#include "midi/PortList.h"
#include "midi/LedSwitch.h"
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class EditSession;
class InstrumentLink;
class InstrumentOut;
class SetupWindowView;

// The MIDI setup window's state and behaviour: port lists, controller and
// clock switches, channel selector, status line and connection watch. Its owner
// (MidiSetup) makes one, hidden, when something first needs it; the window on
// screen (midi/view) draws it and forwards the user's actions.
class PortSetup {
public:
    static constexpr int Width = 612;
    static constexpr int Height = 326;
    static constexpr uint32_t Background = 0x414141;
    static constexpr uint32_t OffLineColour = 0xFF5959;
    static constexpr uint32_t White = 0xFFFFFF;
    static constexpr const char* NotConnected = "Not Connected";
    // The off-line text while the editor has no MIDI system (it still begins with "N").
    static constexpr const char* NoMidiSystem = "Not Connected: no JACK server or ALSA sequencer was found";
    static constexpr const char* MacHint = "Important: Some MIDI Interfaces require device connections in the Utilities/AudioMIDISetup";

    // What the state asks of the owner that made it (MidiSetup): a poll, and its own end.
    class Owner {
    public:
        virtual void Poll() = 0;
        virtual void Destroy() = 0;

    protected:
        ~Owner() = default;
    };

    // Sends the device inquiry through a session's way out.
    static void SendInquiry(InstrumentOut& out);

    PortSetup(Owner& owner, EditSession& session, InstrumentLink* link, SetupWindowView& view);
    ~PortSetup();
    PortSetup(const PortSetup&) = delete;
    PortSetup& operator=(const PortSetup&) = delete;

    // ---- Controls ----
    PortList& ControllerPorts() { return controllerPorts_; }
    PortList& InstrumentInPorts() { return instrumentInPorts_; }
    PortList& InstrumentOutPorts() { return instrumentOutPorts_; }
    LedSwitch& ControllerSwitch() { return controllerSwitch_; }
    LedSwitch& ClockThruSwitch() { return clockThruSwitch_; }
    ChannelSelector& MChannel() { return mChannel_; }
    MSButton& PortsTab() { return portsTab_; }
    MSButton& ControllerTab() { return controllerTab_; }
    MSButton& EmptyTab() { return emptyTab_; }
    // The option boxes' states.
    bool CheckMS() const { return checkMs_; }
    bool RealCheck() const { return realCheck_; }
    bool SysChk() const { return sysChk_; }

    struct Label {
        std::string Text;
        uint32_t Colour = White;
        bool Bold = false;
        bool Visible = true;
    };
    // The status line.
    const Label& StatC() const { return statC_; }

    // Place of a control after SetViews.
    struct Place {
        int Left = 0, Top = 0, Width = 0, Height = 0;
        bool Visible = true;
    };
    const std::map<std::string, Place>& Layout() const { return layout_; }
    // The tab shown (0 ports, 1 controller), -1 before the first.
    int CurrentView() const { return currentView_; }

    // ---- Timers ----
    // The connection watch's tick (TimerConnAction).
    const QTimer& TimerConn() const { return timerConn_; }

    // ---- Handlers ----
    void WelclAction(); // OK: closes; may end this instance
    void PollAction();
    void StatCOpen();
    void CheckMsAction(bool value);
    void RealCheckOpen();
    void RealCheckAction(bool value);
    void SysChkOpen();
    void SysChkAction(bool value);
    void ControllerPortsChange();
    void InstrumentInPortsChange();
    void InstrumentOutPortsChange();
    void ControllerSwitchClicked();
    void ClockThruSwitchClicked();
    void PortsTabChanged() { SetViews(0); }
    void ControllerTabChanged() { SetViews(1); }
    void MChannelChanged(int channel);
    void TimerConnAction();

    void EventOpen();
    void EventActivate();
    // True cancels the close (the window only hides).
    bool EventCancelClose(bool appQuitting);
    // A close request from the window (close box or OK); may end this instance.
    void RequestClose(bool appQuitting = false);

    void DisplayDevices();
    // Fills the port lists from the last listing; a row is chosen only while its port is open.
    void ShowPorts();
    void SetOffLine();
    void SetOnLine();
    // The instrument's ports opened again by themselves: it is polled, and as it may take a
    // moment to answer (a new connection carries from the MIDI system's next period, an
    // instrument just switched on is still starting) the watch's next ticks ask again while
    // no answer has come, ReturnPolls times at most.
    static constexpr int ReturnPolls = 4;
    void InstrumentBack();
    void SetStatusText(const std::string& text);
    void SetViews(int view);
    bool DeviceListChanged();

    // Any look change of the status line or layout: the view refreshes (none: nobody is told).
    void OnChanged(std::function<void()> changed) { changed_ = std::move(changed); }
    EditSession& Session() const { return session_; }

private:
    PortList controllerPorts_, instrumentInPorts_, instrumentOutPorts_;
    LedSwitch controllerSwitch_, clockThruSwitch_;
    ChannelSelector mChannel_;
    MSButton portsTab_, controllerTab_, emptyTab_;
    bool checkMs_ = false, realCheck_ = false, sysChk_ = false;
    Label statC_;
    std::map<std::string, Place> layout_;
    int currentView_ = -1;
    QTimer timerConn_;
    std::function<void()> changed_;
    Owner& owner_;
    EditSession& session_;
    // The connection the session was made on; none for a session on another way out.
    InstrumentLink* link_;
    // Inquiries the watch still sends after the instrument's ports came back.
    int returnPolls_ = 0;
    // The window on screen.
    SetupWindowView& view_;
    void NotifyChanged();
    void FillLists();
    void PlaceControl(const std::string& name, int left, int top, int width, int height, bool visible);
};
