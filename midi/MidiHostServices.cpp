#include "midi/MidiHostServices.h"

namespace {
MidiHostServices*& slot()
{
    static MidiHostServices* services = nullptr;
    return services;
}
}

void MidiHostServices::Install(MidiHostServices* services) { slot() = services; }
MidiHostServices* MidiHostServices::Installed() { return slot(); }
