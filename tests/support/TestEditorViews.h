#pragma once
#include "model/EditorViews.h"
#include "model/SessionConnection.h"
#include "support/TestSession.h"
#include "model/ValueCaptions.h"
#include <functional>

// The editor's views as a test gives them: each member answers what the test sets, and an
// unset one answers as a test without that window (null, nothing shown, the menu dismissed).
// QuietHosts links a fresh one to every test's session.
struct TestEditorViews final : EditorViews {
    std::function<EditorHooks::MainWindow*()> EditorWindow;
    std::function<EditViews::MainWindow*()> ShownEditorWindow;
    std::function<EditViews::ProgramPanel*()> EditorWindow_EA;
    std::function<EditViews::SequencerPanel*()> EditorWindow_SQ;
    std::function<bool()> SequencerViewShownAnswer;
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
    std::function<int64_t(const ValueCaptions::MenuItem&, int64_t)> ValuePopup;

    void Reset() { *this = TestEditorViews{}; }

    EditorHooks::MainWindow* Editor() override { return get(EditorWindow); }
    EditViews::MainWindow* ShownEditor() override { return get(ShownEditorWindow); }
    EditViews::ProgramPanel* EditorEA() override { return get(EditorWindow_EA); }
    EditViews::SequencerPanel* EditorSQ() override { return get(EditorWindow_SQ); }
    bool SequencerViewShown() override { return SequencerViewShownAnswer && SequencerViewShownAnswer(); }
    EditorHooks::SectionPopup* SectionPopup() override { return get(SectionPopupWindow); }
    EditViews::ProgramPanel* SectionPopupEA() override { return get(SectionPopupWindow_EA); }
    EditViews::SequencerPanel* TrackPopupSQ() override { return get(TrackPopupWindow_SQ); }
    void FillTrackPopup() override { run(Display_FlashSQ); }
    void ShowTrackPopup(int track) override { run(TrackPopupWindow_ShowMe, track); }
    void HideTrackPopup() override { run(TrackPopupHide); }
    void ShowSeqFun(int track) override { run(ShowSeqFunWindow, track); }
    void HideSeqFun() override { run(HideSeqFunWindow); }
    void ShowSeqEdit(int first, int track) override { run(SeqEdit_ShowMe, first, track); }
    void StepEditNote(int note) override { run(SeqEdit_Key, note); }
    void PianoNote(int note, bool on) override { run(Piano_Note, note, on); }
    int PenModeMenu(int x, int y) override { return PenMode ? PenMode(x, y) : -1; }
    EditViews::NotePicker* NotePicker() override { return get(NotePickerWindow); }
    int64_t ValueMenu(const ValueCaptions::MenuItem& root, int64_t offsetX) override
    {
        return ValuePopup ? ValuePopup(root, offsetX) : -1;
    }

private:
    template <class T>
    static T* get(const std::function<T*()>& f) { return f ? f() : nullptr; }
    template <class F, class... A>
    static void run(const F& f, A... a)
    {
        if (f)
            f(a...);
    }
};

// The one every test starts with (linked by QuietHosts).
TestEditorViews& TestViews();

// Links views to the session in place of the ones linked now (the quiet ones or the start-up's).
inline void LinkViews(EditorViews* views, EditSession& session = TestSession()) { SessionConnection<EditorViews>::Of(session) = views; }
