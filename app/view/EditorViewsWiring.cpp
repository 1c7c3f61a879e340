/*
 * Links the editor's windows to the tool windows in both directions. ShippedTools answers what the
 * editor asks for directly, and NotePicks carries a picked note back to the editor's panels. In
 * the other direction, WireSequencerTools connects the session's events to the tool windows, some
 * of which are opened on demand and others only updated if they exist. Windows and panels are
 * looked up at each use, so one that is closed or not yet made is skipped.
 */
#include "app/view/EditorViewsWiring.h"
#include "app/view/ToolWindows.h"
#include "edit/EditorWindowActions.h"
#include "edit/view/EditorWindow.h"
#include "midi/PlayState.h"
#include "model/EditSession.h"
#include "model/EditViews.h"
#include "model/EditorToolViews.h"
#include "model/EditorViews.h"
#include "model/SequencerState.h"
#include "piano/view/NotePickerKeyboard.h"
#include "piano/view/VPianoView.h"
#include "sequencer/SequenceTemplates.h"
#include "sequencer/view/SeqEditView.h"
#include "sequencer/view/SeqPanelView.h"
#include "sequencer/view/SequencerFunctionsView.h"
#include "ui/view/NotePickerWindow.h"
#include <QObject>
#include <memory>

namespace {
// The note picker's picks go to the main window's program and sequencer panels.
class NotePicks final : public NotePickerTargets {
public:
    NotePicks(EditSession& session, EditorViews& views) : session_(session), views_(views) {}
    void SetSilence() override { PlayState::SetSilence(session_.Out()); }
    // The program panel is fetched again for each pick, so the picker never holds a stale panel;
    // with none present the pick is dropped.
    void SetParameter(int index, int value) override
    {
        if (EditViews::ProgramPanel* ea = views_.EditorProgramPanel())
            ea->ParSetValue(index, value, true, true);
    }
    void SetStep(int step, int value) override
    {
        if (EditViews::SequencerPanel* sq = views_.EditorSequencerPanel())
            sq->SeqSetValue(step, value, true, true);
    }
    QWidget* MakePiano(QWidget* parent) override { return new NotePickerKeyboard(parent); }

private:
    EditSession& session_;
    EditorViews& views_;
};

class ShippedTools final : public EditorToolViews {
public:
    ShippedTools(EditSession& session, ToolWindows& tools) : session_(session), tools_(tools) {}

    int PenModeMenu(int x, int y) override { return SeqPanelView::PenModeMenu(x, y); }
    EditViews::NotePicker* NotePicker(EditorViews& views) override
    {
        // Each call makes a new NotePicks bound to the views passed in and gives up its ownership
        // to Open.
        return NotePickerWindow::Open(tools_.NotePicker, std::make_unique<NotePicks>(session_, views));
    }
    // A closed picker leaves its owner at once.
    bool NotePickerOpen() const override { return tools_.NotePicker.Window() != nullptr; }

private:
    EditSession& session_;
    ToolWindows& tools_;
};
}

std::unique_ptr<EditorToolViews> WireEditorTools(EditSession& session, ToolWindows& tools)
{
    return std::make_unique<ShippedTools>(session, tools);
}

std::unique_ptr<QObject> WireSequencerTools(EditSession& session, EditorViews& views, ToolWindows& tools,
                                            MainWindowServices& keys)
{
    // The receiver is the context object of the connections below: deleting it disconnects them
    // all. The lambdas copy the plain pointers, so the session, views, tools and services must
    // outlive it.
    auto receiver = std::make_unique<QObject>();
    QObject* r = receiver.get();
    EditorViewEvents& events = session.EditorEvents();
    EditSession* s = &session;
    EditorViews* v = &views;
    ToolWindows* t = &tools;
    MainWindowServices* k = &keys;
    // "Functions" of a track (commands 300 to 303).
    QObject::connect(&events, &EditorViewEvents::ShowSeqFun, r, [s, v, t, k](int track) {
        // The main window is looked up when the event arrives. The key callback copies k because
        // it outlasts this handler's call.
        SequencerFunctionsView::Open(t->SeqFun, t->Main.Window(), *s, *v, [k](const std::string& key) { return EditorWindowActions::PlayKey(*k, key); })->ShowAndActivate(track);
    });
    // The main window left its sequencer view: hide the window if it was activated, keeping
    // its state.
    QObject::connect(&events, &EditorViewEvents::HideSeqFun, r, [t] {
        if (SequencerFunctionsView* w = t->SeqFun.Window(); w && w->Fun().Activated())
            w->hide();
    });
    // "Edit" of a track (commands 500 to 502 and 504).
    QObject::connect(&events, &EditorViewEvents::ShowSeqEdit, r,
                     [s, t](int first, int track) { SeqEditView::Open(t->SeqEdit, *s)->Edit().ShowMe(first, track); });
    // Received notes change a step only in an editor that exists; they do not open one.
    QObject::connect(&events, &EditorViewEvents::StepEditNote, r, [t](int note) {
        if (SeqEditView* w = t->SeqEdit.Window())
            w->Edit().ChangeByKey(note);
    });
    QObject::connect(&events, &EditorViewEvents::PianoNote, r, [t](int note, bool on) {
        // Note 60 with on true calls NoteON(60), and with on false NoteOFF(60).
        if (VPianoView* w = t->Piano.Window())
            on ? w->Piano().NoteON(note) : w->Piano().NoteOFF(note);
    });
    // The panel is passed on as found, null included, so the template call is made even without
    // one.
    QObject::connect(&events, &EditorViewEvents::ApplySequenceTemplate, r,
                     [s, v](int item) { SeqShared::ApplyTemplate(*s, item, v->EditorSequencerPanel()); });
    return receiver;
}
