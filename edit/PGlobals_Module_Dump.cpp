/*
 * Decodes a received global dump into MAIN_PAR and then refreshes the settings window.
 */
#include "edit/PGlobals_Module.h"
#include "base/ModuleState.h"
#include "edit/ModuleNew.h"
#include <algorithm>

namespace PGlobals_Module {
State state;
// Assigns into the existing object, so the MAIN_PAR reference stays valid after a reset.
static const ModuleState::Registrar reg("PGlobals_Module", [] { state = State{}; });
std::function<void()> RefreshWindow;

void Main_Dump(const Bytes& message)
{
    // The count follows the editor's model, not the message's model byte.
    const size_t count = ModuleNew::VIRIR_MODEL == 0x25 ? 34 : 42;
    const size_t end = std::min(message.size(), 4 + count);
    // Each value takes two bytes, so 34 bytes give indexes 0..16 and 42 give 0..20. The pair 5, 3
    // becomes 5 + 16 * 3 = 53, and a missing high half counts as 0.
    for (size_t k = 0; 4 + 2 * k < end && k < MAIN_PAR.size(); ++k) {
        const size_t lo = 4 + 2 * k;
        const int64_t high = lo + 1 < end ? message[lo + 1] : 0;
        MAIN_PAR[k] = message[lo] + 16 * high;
    }
    if (RefreshWindow)
        RefreshWindow();
}
}
