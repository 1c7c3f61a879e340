#pragma once
#include "model/MidiSettings.h"

// The MIDI settings file as the connection to the instrument sees it: read into its ports value
// when it opens, written from it when it closes. app/ implements it and the application hands
// it to each connection it makes (InstrumentLink::UseSettingsFile); the start-up check names it
// when missing.
class MidiSettingsFile {
public:
    virtual ~MidiSettingsFile() = default;
    virtual void Read(MidiLinks::MidiPorts& ports) = 0;
    virtual void Write(MidiLinks::MidiPorts& ports) = 0;
};
