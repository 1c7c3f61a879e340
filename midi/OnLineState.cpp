#include "midi/OnLineState.h"
#include "model/EditSession.h"

namespace OnLineState {

void OnLineTest(EditSession& session)
{
    session.Reception().OnLine = false;
    emit session.EditorEvents().StartOnLineWatch();
}
}
