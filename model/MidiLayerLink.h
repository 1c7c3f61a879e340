#pragma once
#include "model/MidiSettings.h"

class Program;

// What the program model needs from the MIDI layer above it: the MIDI settings the settings
// files keep, and sending a program. app/ implements it (app/EngineLinks) and installs it
// once at start-up through MidiLinks::Install; the start-up check names it when missing.
class MidiLayerLink {
public:
    virtual ~MidiLayerLink() = default;
    virtual MidiLinks::MidiSettings GetMidiSettings() = 0;
    virtual void SetMidiSettings(const MidiLinks::MidiSettings& settings) = 0;
    // The program into the instrument's edit buffer, shown in the editor.
    virtual void SendEditProgram(const Program& program) = 0;
    // The program written into (bank, program) of the instrument and the bank memory.
    virtual void SendWriteProgram(const Program& program, int bank, int programNumber) = 0;
};
