#pragma once
#include "model/MidiSettings.h"

// The MIDI settings file as the connection to the instrument sees it: read into its ports value
// when it opens, written from it when it closes. app/ implements it; the application owns it and
// hands it to the opening at the start-up and the closing at the quit (InstrumentLink::Open,
// Close), so a connection opened elsewhere (a test's) leaves the user's file alone.
class MidiSettingsFile {
public:
    virtual ~MidiSettingsFile() = default;
    virtual void Read(MidiLinks::MidiPorts& ports) = 0;
    virtual void Write(MidiLinks::MidiPorts& ports) = 0;
};
