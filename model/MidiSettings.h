#pragma once
#include <string>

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
}
