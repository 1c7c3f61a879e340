#pragma once
#include <functional>
#include <string>

class TQ_Program;

// The program model's reach into the MIDI layer above it: sending a program and the MIDI
// settings kept in the settings files. app/ connects these at start-up (app/EngineLinks).
namespace MidiLinks {

// The instrument's MIDI settings as the settings files store them.
struct MidiSettings {
    int MIDI_IN_NUMBER = 0;
    int MIDI_OUT_NUMBER = 0;
    int MIDI_KBD_NUMBER = 0;
    std::string MIDI_IN_STRING;
    std::string MIDI_KBD_STRING;
    std::string MIDI_OUT_STRING;
    bool ClockOn = false;
    bool RealTmCnt = false;
    bool VsysexOn = false;
    int MIDI_CH = 0;
    int MIDIVolume = 0;
};

// Current settings of the MIDI layer, and setting them. Empty: read as the start values,
// and a set is dropped.
extern std::function<MidiSettings()> GetMidiSettings;
extern std::function<void(const MidiSettings&)> SetMidiSettings;

// The program into the instrument's edit buffer, shown in the editor (ZZZZZ::Send_Edit_Program
// with display). Empty: nothing is sent.
extern std::function<void(const TQ_Program& program)> SendEditProgram;
// The program written into (bank, program) of the instrument and the bank memory
// (ZZZZZ::Send_Write_Program). Empty: nothing is sent or stored.
extern std::function<void(const TQ_Program& program, int bank, int programNumber)> SendWriteProgram;

MidiSettings CurrentMidiSettings();
}
