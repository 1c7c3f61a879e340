#include "app/view/EditorViewsWiring.h"
#include "app/view/ToolWindows.h"
#include "edit/EditorWindowActions.h"
#include "edit/view/EditorWindowViews.h"
#include "midi/PlayState.h"
#include "model/EditSession.h"
#include "model/EditViews.h"
#include "model/EditorViews.h"
#include "model/SessionLink.h"
#include "piano/view/NotePickerKeyboard.h"
#include "model/SequencerState.h"
#include "piano/view/VPianoView.h"
#include "sequencer/view/SeqEditView.h"
#include "sequencer/view/SequencerFunctionsView.h"
#include "sequencer/view/SeqPanelView.h"
#include "ui/view/NotePickerWindow.h"
#include <memory>

namespace {
// The note picker's picks go to the main window's program and sequencer panels.
class NotePicks final : public NotePickerTargets {
public:
    explicit NotePicks(EditSession& session) : session_(session) {}
    void SetSilence() override { PlayState::SetSilence(session_.Out()); }
    void SetParameter(int index, int value) override
    {
        if (EditViews::ProgramPanel* ea = EditorViews::Of(session_).EditorEA())
            ea->ParSetValue(index, value, true, true);
    }
    void SetStep(int step, int value) override
    {
        if (EditViews::SequencerPanel* sq = EditorViews::Of(session_).EditorSQ())
            sq->SeqSetValue(step, value, true, true);
    }
    QWidget* MakePiano(QWidget* parent) override { return new NotePickerKeyboard(parent); }

private:
    EditSession& session_;
};

class ShippedViews final : public EditorWindowViews {
public:
    ShippedViews(EditSession& session, EditorWindows& windows, ToolWindows& tools, MainWindowServices& keys)
        : EditorWindowViews(session, windows), tools_(tools), keys_(keys)
    {
    }

    // "Functions" of a track (commands 300 to 303).
    void ShowSeqFun(int track) override
    {
        Session().Sequencer().SeqFunSeq = track;
        SequencerFunctionsView::Open(tools_.SeqFun, Session(), [k = &keys_](const std::string& key) { return EditorWindowActions::PlayKey(*k, key); })->ShowAndActivate();
    }
    // The main window left its sequencer view: hide, keeping the window's state.
    void HideSeqFun() override
    {
        if (SequencerFunctionsView* w = tools_.SeqFun.Window())
            w->hide();
    }
    // "Edit" of a track (commands 500 to 502 and 504).
    void ShowSeqEdit(int first, int track) override { SeqEditView::Open(tools_.SeqEdit, Session())->Edit().ShowMe(first, track); }
    void StepEditNote(int note) override
    {
        if (SeqEditView* w = tools_.SeqEdit.Window())
            w->Edit().ChangeByKey(note);
    }
    void PianoNote(int note, bool on) override
    {
        if (VPianoView* w = tools_.Piano.Window())
            on ? w->Piano().NoteON(note) : w->Piano().NoteOFF(note);
    }
    int PenModeMenu(int x, int y) override { return SeqPanelView::PenModeMenu(x, y); }
    EditViews::NotePicker* NotePicker() override
    {
        return NotePickerWindow::Open(tools_.NotePicker, Session(), std::make_unique<NotePicks>(Session()));
    }

private:
    ToolWindows& tools_;
    MainWindowServices& keys_;
    // The engine reaches these views through the session while they live.
    SessionLink<EditorViews> link_{Session(), *this};
};
}

std::unique_ptr<EditorViews> WireEditorViews(EditSession& session, EditorWindows& windows, ToolWindows& tools,
                                             MainWindowServices& keys)
{
    return std::make_unique<ShippedViews>(session, windows, tools, keys);
}
