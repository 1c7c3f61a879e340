#include "midi/MidiHostServices.h"
#include "model/SessionConnection.h"
#include "base/Wiring.h"

void MidiHostServices::Install(EditSession& session, MidiHostServices* services)
{
    SessionConnection<MidiHostServices>::Of(session) = services;
}
MidiHostServices* MidiHostServices::Installed(EditSession& session) { return SessionConnection<MidiHostServices>::Of(session); }
MidiHostServices& MidiHostServices::Required(EditSession& session)
{
    return Wiring::Require(Installed(session), "MidiHostServices");
}
