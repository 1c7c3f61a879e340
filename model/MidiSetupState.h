#pragma once
#include "base/Bytes.h"

// The MIDI state that is neither the connection's nor a window's: CC mapping, the bank receive's
// kind, the one-shot skip of a dump request and the OS file chosen for an update.
struct MidiSetupState {
    bool CCMapActive = false;         // "Activate CC Mapping" (not saved)
    int BankReceiveKind = 0;          // running bank receive: -1 none yet, bank+1, 7 all, 0 closed
    bool SkipNextDumpRequest = false; // one-shot: the next dump request sends nothing
    Bytes OsUpdateData;               // instrument OS file chosen for the update
};
