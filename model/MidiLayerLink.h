#pragma once
#include "model/MidiSettings.h"

class EditSession;

// What the settings files read and write of the MIDI layer above the program model: the
// ports, the channel and the velocity of the notes played from the screen. The connection
// implements it (midi/InstrumentLink) and the session is made with it.
class MidiLayerLink {
public:
    virtual ~MidiLayerLink() = default;
    virtual MidiLinks::MidiSettings GetMidiSettings(EditSession& session) = 0;
    virtual void SetMidiSettings(EditSession& session, const MidiLinks::MidiSettings& settings) = 0;
    // The velocity of notes played from the screen and the computer keyboard, 0..127.
    virtual int NoteVelocity() const = 0;
    virtual void SetNoteVelocity(int velocity) = 0;
};
