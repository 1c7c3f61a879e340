#include "midi/OnLineState.h"
#include "midi/MidiHostServices.h"
#include "model/EditSession.h"

namespace OnLineState {

void OnLineTest(EditSession& session)
{
    session.Reception().OnLine = false;
    MidiHostServices::Required(session).StartOnLineWatch(session);
}
}
