/*
 * Clears the on-line flag before the watch starts, and sets it again when a dump arrives.
 */
#include "midi/OnLineState.h"
#include "model/EditorViewEvents.h"
#include "model/ReceiveState.h"

namespace OnLineState {

void OnLineTest(ReceiveState& reception, EditorViewEvents& views)
{
    reception.SetOnLine(false);
    emit views.StartOnLineWatch();
}

void Answered(ReceiveState& reception) { reception.SetOnLine(true); }
}
