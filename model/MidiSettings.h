#pragma once
#include <string>

namespace MidiLinks {
// What the MIDI settings file keeps: the three logical ports (entry in the last listing from 0,
// -1 for none, and the listed name each is connected to) and the connection's options.
struct MidiPorts {
    int InPortNumber = 0;
    int OutPortNumber = 0;
    int KeyboardPortNumber = 0;
    std::string InPortName;
    std::string KeyboardPortName;
    std::string OutPortName;
    bool ClockOn = false;       // system messages from the controller port pass to MIDI OUT
    bool RealTmCnt = false;     // "Enable editor's controls real time update."
    bool VsysexOn = false;      // "Use Sysex parameter messages"
    bool SysexOneBlock = false; // the block-sending back end sends a SysEx string as one block
};

// The instrument's MIDI settings as the settings files store them.
struct MidiSettings : MidiPorts {
    int Channel = 0;
    int MIDIVolume = 0;
};
}
