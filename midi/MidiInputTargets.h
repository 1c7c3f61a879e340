#pragma once
#include <cstdint>

class EditSession;

// Where received MIDI goes that the MIDI layer does not keep itself: the on-screen piano, the
// step editor, the instrument's global settings and the computer keyboard's held notes. app/
// implements it; the receive code is a set of namespace modules with no object to hand it to,
// so it is installed once at start-up and the start-up check names it when missing.
class MidiInputTargets {
public:
    virtual ~MidiInputTargets() = default;
    // A note from the instrument or the controller on our channel, while the piano is shown.
    virtual void PianoNoteOn(int note) = 0;
    virtual void PianoNoteOff(int note) = 0;
    // A note from the instrument while the step editor is open; it never opens it.
    virtual void StepNote(int note) = 0;
    // A computer-keyboard key that is up: its note ends if it was playing.
    virtual void NoteKeyUp(int code) = 0;

    static void Install(MidiInputTargets* targets);
    static MidiInputTargets* Installed();
};
