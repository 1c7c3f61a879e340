#include "midi/MidiSetup.h"
#include "midi/MIDI_IO.h"
#include "midi/SetupWindowView.h"
#include "model/EditSession.h"

namespace MidiSetup {
State& Of(EditSession& session) { return session.Part<State>(); }

namespace {
const Bytes DeviceInquiry = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
}

void Poll(EditSession& session)
{
    MIDI_IO::Of(session).SetOffLine();
    SendInquiry(session);
}

void SendInquiry(EditSession& session) { session.Out().SendSysex(DeviceInquiry); }

void PortsChanged(EditSession& session, bool instrumentBack, bool instrumentGone)
{
    if (MIDI_IO* setup = MIDI_IO::Existing(session))
        setup->ShowPorts();
    if (instrumentBack)
        MIDI_IO::Of(session).InstrumentBack();
    else if (instrumentGone)
        MIDI_IO::Of(session).SetOffLine();
}

void ShowMidiSetup(EditSession& session)
{
    if (SetupWindowView* view = SetupWindowView::Installed(session))
        view->Show(session);
}

void SeqStartStop(int) {}

} // namespace MidiSetup
