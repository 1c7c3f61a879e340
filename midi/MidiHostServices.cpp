/*
 * Finds the host services connected to a session and requires them to exist.
 */
#include "midi/MidiHostServices.h"
#include "model/SessionConnection.h"
#include "base/Wiring.h"

MidiHostServices& MidiHostServices::Required(EditSession& session)
{
    return Wiring::Require(SessionConnection<MidiHostServices>::Of(session), "MidiHostServices");
}
