/*
 * Hands the MIDI layer two static objects: one passes notes and key releases to the piano view,
 * step editor and computer keys, the other takes questions and watch timers to the editor's
 * windows. They live until the program ends, so the installed pointers stay valid, and a later
 * wiring run only swaps the session.
 */
#include "app/view/Wire_Midi.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "edit/view/EditorWindow.h"
#include "midi/MidiHostServices.h"
#include "midi/MidiInputTargets.h"
#include "midi/InstrumentGlobals.h"
#include "piano/ComputerKeys.h"
#include "piano/view/VPianoView.h"
#include "sequencer/view/SeqEditView.h"
#include "ui/view/QuestionBox.h"
#include <QtCore/QString>

namespace Wire_Midi {
namespace {
class InputTargets final : public MidiInputTargets {
public:
    // The session of the wiring run that last connected these targets.
    EditSession* session = nullptr;
    void PianoNoteOn(int note) override { VPianoView::NoteON(note); }
    void PianoNoteOff(int note) override { VPianoView::NoteOFF(note); }
    void StepNote(int note) override
    {
        // A note that arrives while no step editor exists is dropped.
        if (SeqEditView* w = SeqEditView::Existing())
            w->Edit().ChangeByKey(note);
    }
    void NoteKeyUp(int code) override
    {
        // A code that is not flagged gets no note-off.
        if (ComputerKeys::IsFlagged(*session, code))
            ComputerKeys::PlayNoteOff(*session, code);
    }
};

class HostServices final : public MidiHostServices {
public:
    // A box ended without a button answers Cancel.
    int AskOK(const std::string& text) override { return QuestionBox::Ask(QString::fromStdString(text)).value_or(0); }
    void StartOnLineWatch() override { EditorWindow::StartOnLineWatch(); }
    void StartDumpWatch() override { EditorWindow::StartDumpWatch(); }
};
}

void Wire_Midi(EditSession& session)
{
    static InputTargets targets;
    targets.session = &session;
    static HostServices host;
    MidiInputTargets::Install(&targets);
    MidiHostServices::Install(session, &host);
}
}
