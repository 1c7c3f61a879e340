#include "midi/MidiSetup.h"
#include "midi/SetupWindowView.h"
#include "model/EditSession.h"

namespace MidiSetup {
State& Of(EditSession& session) { return session.Part<State>(); }

namespace {
const Bytes DeviceInquiry = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};
}

void SendInquiry(EditSession& session) { session.Out().SendSysex(DeviceInquiry); }

void ShowMidiSetup(EditSession& session)
{
    if (SetupWindowView* view = Of(session).Window)
        view->Show(session);
}

} // namespace MidiSetup
