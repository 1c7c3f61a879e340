#pragma once
#include "model/MidiLayerLink.h"
#include "model/MidiSettings.h"

class Program;

// The program model's reach into the MIDI layer above it, through the one MidiLayerLink the
// start-up installs (app/EngineLinks). The program model is a set of free functions with no
// object to hand the link to, so it is installed once and checked at start-up.
namespace MidiLinks {

void Install(MidiLayerLink* link);
MidiLayerLink* Installed();

// Current settings of the MIDI layer; none installed: the start values.
MidiSettings CurrentMidiSettings();
// None installed: dropped.
void SetMidiSettings(const MidiSettings& settings);
// None installed: nothing is sent or stored.
void SendEditProgram(const Program& program);
void SendWriteProgram(const Program& program, int bank, int programNumber);
}
