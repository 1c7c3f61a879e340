#pragma once

// The way out to the instrument as the editing state sees it; the MIDI layer implements it
// (MIDI_Module::InstrumentPort) and the application hands it to the EditSession it makes.
class InstrumentOut {
public:
    virtual ~InstrumentOut() = default;
    // One three-byte channel message, written at once.
    virtual void SendCC(int status, int data1, int data2) = 0;
};
