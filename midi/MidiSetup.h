#pragma once
#include "base/Bytes.h"
#include <string>

class ChannelSelector;
class EditSession;
class SetupAnswers;
class SetupWindowView;

// Shared MIDI state that is not the connection's (the connection to the instrument, its ports,
// senders and receive path are midi/InstrumentLink), the device inquiry and the way to show the
// setup window. The setup window's own work is midi/PortSetup, above this.
namespace MidiSetup {

// The plain MIDI state is the session's (EditSession::Setup); this part is the setup window's side.
struct State {
    // The setup window's channel selector while its instance exists: a global channel change
    // shows there.
    ChannelSelector* SetupChannel = nullptr;
    // The setup window on screen, set by whoever makes the window; none in a session without
    // windows (its answers' link is a SessionLink<SetupAnswers>).
    SetupWindowView* Window = nullptr;
};
// The session's part.
State& Of(EditSession& session);

// Sends the device inquiry through the session's way out.
void SendInquiry(EditSession& session);
// Shows the MIDI setup window.
void ShowMidiSetup(EditSession& session);

} // namespace MidiSetup
