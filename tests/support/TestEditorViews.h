/*
 * Plays the editor's windows in both directions. Calls from the engine arrive through the
 * overrides, which read the plain flags or the functions the test has set; signals from a session
 * arrive through the connections made in Listen() and end in the same set of functions. Both ways
 * look the function up when the call comes, so a test may set or replace one after Listen(). The
 * connections hang on receiver_, which limits them to one session at a time. Their lambdas hold
 * this object's address, so it must stay in place while it listens.
 */
#pragma once
#include "edit/NotePickerShow.h"
#include "sequencer/SequenceTemplates.h"
#include "model/EditorViews.h"
#include "model/ValueMenuHost.h"
#include "support/TestSession.h"
#include "model/ValueCaptions.h"
#include <functional>
#include <memory>
#include <QObject>
#include "model/EditSession.h"

// The editor's views as a test gives them: each member answers what the test sets, and an
// unset one answers as a test without that window (null, nothing shown, the menu dismissed).
// QuietHosts has it listen to every test's session; tests hand it where the windows hand theirs.
struct TestEditorViews final : EditorViews, ValueMenuHost {
    // Also the window that ShowEditor and SwitchEditorPanels act on; those two signals do nothing
    // while this is unset or returns null. ShownEditorWindow plays no part in them.
    std::function<EditorHooks::MainWindow*()> EditorWindow;
    std::function<EditViews::MainWindow*()> ShownEditorWindow;
    std::function<EditViews::ProgramPanel*()> EditorWindow_EA;
    // Asked again at each ApplySequenceTemplate signal, so the template goes to the panel the test
    // gives at that moment, or to a null panel.
    std::function<EditViews::SequencerPanel*()> EditorWindow_SQ;
    std::function<bool()> SequencerViewShownAnswer;
    // Independent of SectionPopupWindow: a test that wants the popup both up and reachable sets
    // the two.
    bool SectionPopupIsUp = false;
    bool TrackPopupIsUp = false;
    std::function<EditorHooks::SectionPopup*()> SectionPopupWindow;
    std::function<EditViews::ProgramPanel*()> SectionPopupWindow_EA;
    std::function<EditViews::SequencerPanel*()> TrackPopupWindow_SQ;
    std::function<void()> Display_FlashSQ;
    std::function<void(int)> TrackPopupWindow_ShowMe;
    std::function<void()> TrackPopupHide;
    std::function<void(int)> ShowSeqFunWindow;
    std::function<void()> HideSeqFunWindow;
    std::function<void(int, int)> SeqEdit_ShowMe;
    std::function<void(int)> SeqEdit_Key;
    std::function<void(int, bool)> Piano_Note;
    std::function<int(int, int)> PenMode;
    std::function<EditViews::NotePicker*()> NotePickerWindow;
    bool NotePickerIsOpen = false;
    std::function<int64_t(const ValueCaptions::MenuItem&, int64_t)> ValuePopup;

    // Forgets what the test set, still listening to the session it listens to.
    void Reset()
    {
        // The receiver is taken out first because the assignment below replaces every member: left
        // in place it would be destroyed, and its connections with it.
        std::unique_ptr<QObject> keep = std::move(receiver_);
        *this = TestEditorViews{};
        receiver_ = std::move(keep);
    }
    // The members below answer what the session's engine tells the windows (and only those
    // of this session: an earlier one's are dropped).
    void Listen(EditSession& session)
    {
        // Replacing the receiver destroys the previous one, and Qt then drops the connections made
        // with it as context. Calling this twice for one session therefore does not deliver a
        // signal twice.
        receiver_ = std::make_unique<QObject>();
        EditorViewEvents& e = session.EditorEvents();
        QObject::connect(&e, &EditorViewEvents::FillTrackPopup, receiver_.get(), [this] { run(Display_FlashSQ); });
        QObject::connect(&e, &EditorViewEvents::ShowTrackPopup, receiver_.get(), [this](int t) { run(TrackPopupWindow_ShowMe, t); });
        QObject::connect(&e, &EditorViewEvents::HideTrackPopup, receiver_.get(), [this] { run(TrackPopupHide); });
        QObject::connect(&e, &EditorViewEvents::ShowSeqFun, receiver_.get(), [this](int t) { run(ShowSeqFunWindow, t); });
        QObject::connect(&e, &EditorViewEvents::HideSeqFun, receiver_.get(), [this] { run(HideSeqFunWindow); });
        QObject::connect(&e, &EditorViewEvents::ShowSeqEdit, receiver_.get(), [this](int f, int t) { run(SeqEdit_ShowMe, f, t); });
        QObject::connect(&e, &EditorViewEvents::StepEditNote, receiver_.get(), [this](int n) { run(SeqEdit_Key, n); });
        QObject::connect(&e, &EditorViewEvents::PianoNote, receiver_.get(), [this](int n, bool on) { run(Piano_Note, n, on); });
        QObject::connect(&e, &EditorViewEvents::ApplySequenceTemplate, receiver_.get(),
                         [this, &session](int item) { SeqShared::ApplyTemplate(session, item, EditorSequencerPanel()); });
        // The picker code gets this object as its views, so whatever it asks of them is answered
        // by the test's settings too.
        QObject::connect(&e, &EditorViewEvents::ShowNotePicker, receiver_.get(),
                         [this, &session](int index) { NotePickerShow::UnderNoteControl(session, *this, index); });
        QObject::connect(&e, &EditorViewEvents::ShowEditor, receiver_.get(), [this] {
            if (EditorHooks::MainWindow* w = Editor())
                w->ShowAndActivate();
        });
        QObject::connect(&e, &EditorViewEvents::SwitchEditorPanels, receiver_.get(), [this] {
            if (EditorHooks::MainWindow* w = Editor())
                w->SwitchPanels();
        });
    }

    EditorHooks::MainWindow* Editor() override { return get(EditorWindow); }
    EditViews::MainWindow* ShownEditor() override { return get(ShownEditorWindow); }
    EditViews::ProgramPanel* EditorProgramPanel() override { return get(EditorWindow_EA); }
    EditViews::SequencerPanel* EditorSequencerPanel() override { return get(EditorWindow_SQ); }
    // The test for a set function comes first, since calling an empty std::function throws; unset
    // reads as not shown.
    bool SequencerViewShown() override { return SequencerViewShownAnswer && SequencerViewShownAnswer(); }
    bool SectionPopupUp() override { return SectionPopupIsUp; }
    bool TrackPopupUp() override { return TrackPopupIsUp; }
    EditorHooks::SectionPopup* SectionPopup() override { return get(SectionPopupWindow); }
    EditViews::ProgramPanel* SectionPopupProgramPanel() override { return get(SectionPopupWindow_EA); }
    EditViews::SequencerPanel* TrackPopupSequencerPanel() override { return get(TrackPopupWindow_SQ); }
    int PenModeMenu(int x, int y) override { return PenMode ? PenMode(x, y) : -1; }
    EditViews::NotePicker* NotePicker() override { return get(NotePickerWindow); }
    bool NotePickerOpen() override { return NotePickerIsOpen; }
    int64_t ValueMenu(const ValueCaptions::MenuItem& root, int64_t offsetX) override
    {
        // The answer is handed back unchanged at its full 64 bits; -1 is the dismissed menu, as in
        // PenModeMenu.
        return ValuePopup ? ValuePopup(root, offsetX) : -1;
    }

private:
    std::unique_ptr<QObject> receiver_;
    template <class T>
    static T* get(const std::function<T*()>& f) { return f ? f() : nullptr; }
    template <class F, class... A>
    static void run(const F& f, A... a)
    {
        // Signals may come for windows the test has no interest in, so an empty function is
        // skipped.
        if (f)
            f(a...);
    }
};

// The one every test starts with (linked by QuietHosts).
TestEditorViews& TestViews();
