/*
 * Forwards the program model's MIDI calls to one installed link, testing the pointer on each call.
 * Install replaces the pointer without deleting the old link, so ownership stays with the caller.
 */
#include "model/MidiLinks.h"

namespace MidiLinks {
namespace {
MidiLayerLink*& slot()
{
    // Null from the start, so a call made before Install takes the no-link path.
    static MidiLayerLink* link = nullptr;
    return link;
}
}

void Install(MidiLayerLink* link) { slot() = link; }
MidiLayerLink* Installed() { return slot(); }

MidiSettings CurrentMidiSettings() { return slot() ? slot()->GetMidiSettings() : MidiSettings{}; }

void SetMidiSettings(const MidiSettings& settings)
{
    if (slot())
        slot()->SetMidiSettings(settings);
}

void SendEditProgram(const Program& program)
{
    if (slot())
        slot()->SendEditProgram(program);
}

void SendWriteProgram(const Program& program, int bank, int programNumber)
{
    if (slot())
        slot()->SendWriteProgram(program, bank, programNumber);
}
}
