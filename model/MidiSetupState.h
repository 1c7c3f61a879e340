#pragma once
#include "base/Bytes.h"
#include "model/DumpRequestSkip.h"

// The MIDI state that is neither the connection's nor a window's: CC mapping, the one-shot skip
// of a dump request and the OS file chosen for an update.
struct MidiSetupState {
    bool CCMapActive = false;         // "Activate CC Mapping" (not saved)
    DumpRequestSkip DumpSkip;         // one-shot: the next dump request sends nothing
    Bytes OsUpdateData;               // instrument OS file chosen for the update
};
