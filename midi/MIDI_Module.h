#pragma once
#include "base/Bytes.h"
#include <string>

class EditSession;

// Shared MIDI state that is not the connection's (the connection to the instrument, its ports,
// senders and receive path are midi/InstrumentLink), and the calls every part reaches the
// setup window through.
namespace MIDI_Module {

struct State {
    bool CCMapActive = false;
    int Win_MIDI_IO = 0;
    int Receive_TYPE = 0;
    bool MIDI_DIS = false;
    Bytes SYSEXSTR;
};
extern State state;

inline bool& CCMapActive = state.CCMapActive; // "Activate CC Mapping" (not saved)
inline int& Win_MIDI_IO = state.Win_MIDI_IO;   // 1 while the setup window's instance exists
inline int& Receive_TYPE = state.Receive_TYPE;  // running bank receive: -1 none yet, bank+1, 7 all, 0 closed
inline bool& MIDI_DIS = state.MIDI_DIS;     // one-shot: the next dump request sends nothing
inline Bytes& SYSEXSTR = state.SYSEXSTR;    // instrument OS file chosen for the update

// Marks the setup window off-line and sends the device inquiry through the session's way out.
void Poll(EditSession& session);
// Shows the MIDI setup window.
void Show_MIDI_Setup(EditSession& session);
// Received MIDI start (11) or stop (10): no effect.
void Seq_Start_Stop(int code);

} // namespace MIDI_Module
