/*
 * Builds the editor's views for a session and installs them as the set that EditorViews hands out.
 * The caller owns the returned object while EditorViews is given only its raw pointer, so the
 * destructor takes that pointer back out. Picks in the note picker travel through NotePicks, which
 * looks up the installed views again for each one.
 */
#include "app/view/Wire_EditorViews.h"
#include "edit/EditorWindowActions.h"
#include "edit/view/EditorWindowViews.h"
#include "midi/PlayState.h"
#include "model/EditSession.h"
#include "model/EditViews.h"
#include "model/EditorViews.h"
#include "piano/view/NotePickerKeyboard.h"
#include "sequencer/SeqShared.h"
#include "sequencer/view/SeqEditView.h"
#include "sequencer/view/SeqFunView.h"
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
        // The panel is looked up at each pick and not kept, so a pick made while there is none is
        // dropped.
        if (EditViews::ProgramPanel* ea = EditorViews::Required().EditorEA())
            ea->ParSetValue(index, value, true, true);
    }
    void SetStep(int step, int value) override
    {
        if (EditViews::SequencerPanel* sq = EditorViews::Required().EditorSQ())
            sq->SeqSetValue(step, value, true, true);
    }
    QWidget* MakePiano(QWidget* parent) override { return new NotePickerKeyboard(parent); }

private:
    EditSession& session_;
};

class ShippedViews final : public EditorWindowViews {
public:
    using EditorWindowViews::EditorWindowViews;
    ~ShippedViews() override
    {
        // Only the set still installed clears the pointer; if a newer set has replaced it, that
        // installation stays.
        if (EditorViews::Installed() == this)
            EditorViews::Install(nullptr);
    }

    // "Functions" of a track (commands 300 to 303).
    void ShowSeqFun(int track) override
    {
        // The track is stored in the shared sequencer state before the window comes up, since the
        // window call itself does not carry it.
        SeqShared::Of(Session()).SeqFunSeq = track;
        SeqFunView::Of(Session(), [s = &Session()](const std::string& key) { return EditorWindowActions::PlayKey(*s, key); })->ShowAndActivate();
    }
    // The main window left its sequencer view: hide, keeping the window's state.
    void HideSeqFun() override
    {
        if (SeqFunView* w = SeqFunView::Existing())
            w->hide();
    }
    // "Edit" of a track (commands 500 to 502 and 504).
    void ShowSeqEdit(int first, int track) override { SeqEditView::Of(Session())->Edit().ShowMe(first, track); }
    int PenModeMenu(int x, int y) override { return SeqPanelView::PenModeMenu(x, y); }
    EditViews::NotePicker* NotePicker() override { return NotePickerWindow::Of(Session(), std::make_unique<NotePicks>(Session())); }
};
}

std::unique_ptr<EditorViews> WireEditorViews(EditSession& session, const SequencerSlot::Maker& sequencer)
{
    auto views = std::make_unique<ShippedViews>(session, sequencer);
    // Dropping the returned pointer would destroy the views and uninstall them at once.
    EditorViews::Install(views.get());
    return views;
}
