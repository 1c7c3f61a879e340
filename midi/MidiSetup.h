#pragma once
#include "midi/PortSetup.h"
#include <QObject>
#include <memory>

class EditSession;
class InstrumentLink;
class SetupWindowView;

// The owner of a session's MIDI setup window state (midi/PortSetup): it makes the state hidden
// when something first needs it, ends it when the window closes for good, and goes with the
// session. The application makes one with each session, on the session's connection, with the
// window on screen; whoever needs the setup is handed it. The connection itself is
// midi/InstrumentLink.
class MidiSetup final : public PortSetup::Owner {
public:
    // link: the connection the session was made on (none for a session on another way out).
    MidiSetup(EditSession& session, InstrumentLink* link, SetupWindowView& view);
    ~MidiSetup();
    MidiSetup(const MidiSetup&) = delete;
    MidiSetup& operator=(const MidiSetup&) = delete;

    // The state: the existing one, else a new hidden one (opened at once) whose window the view
    // makes, hidden.
    PortSetup& Instance();
    // The state when one exists.
    PortSetup* Existing() const { return instance_.get(); }
    // Ends the state without asking (the window's OK, tests, quit).
    void Destroy() override;
    // Marks the setup off-line and sends the device inquiry.
    void Poll() override;
    // The chosen ports changed by themselves (an endpoint went or came back): the setup shows the
    // ports as they are; the instrument's ports back are polled, gone show "Not Connected".
    void PortsChanged(bool instrumentBack, bool instrumentGone);
    // "MIDI Setup": shows the window.
    void Show();
    // The windows of the session go while the state stays: its window closes.
    void CloseWindow();

private:
    EditSession& session_;
    InstrumentLink* link_;
    SetupWindowView& view_;
    std::unique_ptr<PortSetup> instance_;
    // The context of the session's calls on the setup (the instrument's global channel, a poll,
    // a show): they end before the state goes.
    QObject context_;
};
