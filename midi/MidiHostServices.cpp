#include "midi/MidiHostServices.h"
#include "base/Wiring.h"

namespace {
MidiHostServices*& slot()
{
    static MidiHostServices* services = nullptr;
    return services;
}
}

void MidiHostServices::Install(MidiHostServices* services) { slot() = services; }
MidiHostServices* MidiHostServices::Installed() { return slot(); }
MidiHostServices& MidiHostServices::Required() { return Wiring::Require(slot(), "MidiHostServices"); }
