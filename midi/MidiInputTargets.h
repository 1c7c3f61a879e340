#pragma once
#include <cstdint>

class EditSession;

// Where received MIDI goes that the MIDI layer does not keep itself: the on-screen piano, the
// step editor and the computer keyboard's held notes. app/ implements it and hands it to each
// connection it makes (InstrumentLink's constructor).
class MidiInputTargets {
public:
    virtual ~MidiInputTargets() = default;
    // Whether the on-screen piano has been opened (closing only hides it): from then on notes
    // on our channel go to it.
    virtual bool PianoOpened() const = 0;
    // Whether the step editor is open.
    virtual bool StepEditorOpen() const = 0;
    // A note from the instrument or the controller on our channel, once the piano was opened.
    virtual void PianoNoteOn(EditSession& session, int note) = 0;
    virtual void PianoNoteOff(EditSession& session, int note) = 0;
    // A note from the instrument while session's step editor is open; it never opens it.
    virtual void StepNote(EditSession& session, int note) = 0;
    // A computer-keyboard key of session that is up: its note ends if it was playing.
    virtual void NoteKeyUp(EditSession& session, int code) = 0;
};
