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
#include <vector>

class EditSession;
class InstrumentLink;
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

    // Sends the device inquiry through the session's way out.
    static void SendInquiry(EditSession& session);

    PortSetup(Owner& owner, EditSession& session, InstrumentLink* link, SetupWindowView& view);
    ~PortSetup();
    PortSetup(const PortSetup&) = delete;
    PortSetup& operator=(const PortSetup&) = delete;

    // ---- Controls ----
    PortList ControllerPorts, InstrumentInPorts, InstrumentOutPorts;
    LedSwitch ControllerSwitch, ClockThruSwitch;
    ChannelSelector MChannel;
    MSButton PortsTab, ControllerTab, EmptyTab;
    bool CheckMS = false, RealCheck = false, SysChk = false;

    struct Label {
        std::string Text;
        uint32_t Colour = White;
        bool Bold = false;
        bool Visible = true;
    };
    Label StatC;

    // Place of a control after SetViews.
    struct Place {
        int Left = 0, Top = 0, Width = 0, Height = 0;
        bool Visible = true;
    };
    std::map<std::string, Place> Layout;
    int CurrentView = -1;

    // ---- Timers ----
    QTimer TimerConn;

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

    // Any look change of the status line or layout: the view refreshes.
    std::function<void()> Changed;
    EditSession& Session() const { return session_; }

private:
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
