#pragma once
#include "base/Bytes.h"
#include <string>

class EditSession;

// Shared MIDI state that is not the connection's (the connection to the instrument, its ports,
// senders and receive path are midi/InstrumentLink), and the calls every part reaches the
// setup window through.
namespace MidiSetup {

struct State {
    bool CCMapActive = false; // "Activate CC Mapping" (not saved)
    int Win_MIDI_IO = 0;      // 1 while the setup window's instance exists
    int Receive_TYPE = 0;     // running bank receive: -1 none yet, bank+1, 7 all, 0 closed
    bool MIDI_DIS = false;    // one-shot: the next dump request sends nothing
    Bytes SYSEXSTR;           // instrument OS file chosen for the update
};
// The session's part.
State& Of(EditSession& session);

// Marks the setup window off-line and sends the device inquiry through the session's way out.
void Poll(EditSession& session);
// Sends the device inquiry alone.
void SendInquiry(EditSession& session);
// The chosen ports changed by themselves (an endpoint went or came back): the setup window
// shows the ports as they are; the instrument's ports back are polled, gone show "Not Connected".
void PortsChanged(EditSession& session, bool instrumentBack, bool instrumentGone);
// Shows the MIDI setup window.
void ShowMidiSetup(EditSession& session);
// Received MIDI start (11) or stop (10): no effect.
void SeqStartStop(int code);

} // namespace MidiSetup
