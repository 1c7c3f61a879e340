#include "midi/OnLineState.h"
#include "model/EditSession.h"

namespace OnLineState {

void OnLineTest(EditSession& session)
{
    session.Reception().SetOnLine(false);
    emit session.EditorEvents().StartOnLineWatch();
}
}
