/*
 * Holds one process-wide pointer, null until Install sets it; a replaced object is not deleted.
 */
#include "midi/MidiInputTargets.h"

namespace {
MidiInputTargets*& slot()
{
    static MidiInputTargets* targets = nullptr;
    return targets;
}
}

void MidiInputTargets::Install(MidiInputTargets* targets) { slot() = targets; }
MidiInputTargets* MidiInputTargets::Installed() { return slot(); }
