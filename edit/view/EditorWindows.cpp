/*
 * Makes the editor's main window and its two pop-ups on first demand, keeps them for reuse and
 * deletes them on closing. Its inner view class turns session signals into window calls and
 * answers the engine's lookups, so engine code reaches the windows through an interface. The main
 * window has two states here: made, as soon as it is in its slot, and opened, once its opening
 * steps have returned. The timers and the main panel getters wait for the second, while the status
 * line and the engine's lookups need only the first.
 */
#include "edit/view/EditorWindows.h"
#include "controls/view/ZeltLabel.h"
#include "edit/EditorLinks.h"
#include "edit/ParameterPaths.h"
#include "edit/view/EditorWindow.h"
#include "edit/NotePickerShow.h"
#include "edit/ProgramDisplay.h"
#include "edit/view/FrontPanel.h"
#include "model/EditSession.h"
#include "model/EditorToolViews.h"
#include <QObject>
#include "edit/view/OnLineIndicator.h"
#include "edit/view/SectionPopupWindow.h"
#include "edit/view/TrackPopupWindow.h"
#include <QtCore/QTimer>

// The windows as the engine asks for them; while these live, the windows follow what the
// session's engine tells them (the main window, the track pop-up, the note picker).
class EditorWindows::EngineViews final : public EditorViews {
public:
    EngineViews(EditSession& session, EditorWindows& windows, EditorToolViews& tools);

    EditorHooks::MainWindow* Editor() override;
    // Null while no main window exists; Editor() makes and opens one instead.
    EditViews::MainWindow* ShownEditor() override;
    EditViews::ProgramPanel* EditorProgramPanel() override;
    EditViews::SequencerPanel* EditorSequencerPanel() override;
    bool SequencerViewShown() override;
    // A pop-up not made yet counts as down, and asking doesn't make it.
    bool SectionPopupUp() override;
    bool TrackPopupUp() override;
    EditorHooks::SectionPopup* SectionPopup() override;
    // Makes the pop-up if need be, so a non-null panel doesn't mean the pop-up is up;
    // SectionPopupUp() tells that.
    EditViews::ProgramPanel* SectionPopupProgramPanel() override;
    EditViews::SequencerPanel* TrackPopupSequencerPanel() override;
    int PenModeMenu(int x, int y) override;
    EditViews::NotePicker* NotePicker() override;
    bool NotePickerOpen() override;

private:
    EditSession& session_;
    EditorWindows& windows_;
    EditorToolViews& tools_;
    // The receiver of the session's signals: the connections go with these views.
    QObject receiver_;
};

EditorWindows::EngineViews::EngineViews(EditSession& session, EditorWindows& windows, EditorToolViews& tools)
    : session_(session), windows_(windows), tools_(tools)
{
    EditorViewEvents& events = session.EditorEvents();
    // Main() makes and opens the window first if there is none, so this signal also works as the
    // first request for the editor.
    QObject::connect(&events, &EditorViewEvents::ShowEditor, &receiver_, [this] { windows_.Main().ShowAndActivate(); });
    QObject::connect(&events, &EditorViewEvents::SwitchEditorPanels, &receiver_, [this] { windows_.Main().SwitchPanels(); });
    QObject::connect(&events, &EditorViewEvents::FillTrackPopup, &receiver_, [this] { ProgramDisplay::DisplayFlashSqkb(session_, *this); });
    QObject::connect(&events, &EditorViewEvents::ShowTrackPopup, &receiver_, [this](int track) { windows_.TrackPopup().ShowMe(track); });
    QObject::connect(&events, &EditorViewEvents::HideTrackPopup, &receiver_, [this] {
        // With no pop-up made there is nothing to put down, and going through TrackPopup() would
        // create one.
        if (TrackPopupWindow* pop = windows_.TrackPopupMade())
            pop->PutDown();
    });
    QObject::connect(&events, &EditorViewEvents::HideSectionPopup, &receiver_, [this] {
        if (SectionPopupWindow* pop = windows_.SectionPopupMade())
            pop->PutDown();
    });
    QObject::connect(&events, &EditorViewEvents::StartOnLineWatch, &receiver_, [this] { windows_.StartOnLineWatch(); });
    QObject::connect(&events, &EditorViewEvents::StartDumpWatch, &receiver_, [this] { windows_.StartDumpWatch(); });
    QObject::connect(&events, &EditorViewEvents::ShowNotePicker, &receiver_,
                     [this](int index) { NotePickerShow::UnderNoteControl(session_, *this, index); });
}

EditorHooks::MainWindow* EditorWindows::EngineViews::Editor() { return &windows_.Main(); }
EditViews::MainWindow* EditorWindows::EngineViews::ShownEditor() { return windows_.MainMade(); }

EditViews::ProgramPanel* EditorWindows::EngineViews::EditorProgramPanel()
{
    EditorWindow* w = windows_.MainMade();
    return w ? w->ProgramWidget() : nullptr;
}

EditViews::SequencerPanel* EditorWindows::EngineViews::EditorSequencerPanel()
{
    EditorWindow* w = windows_.MainMade();
    return w ? w->Sequencer() : nullptr;
}

bool EditorWindows::EngineViews::SequencerViewShown()
{
    EditorWindow* w = windows_.MainMade();
    // With no window, or in mode 0, where a window's mode starts, this is false; in mode 1 it is
    // true.
    return w && w->PanelMode() == 1;
}

bool EditorWindows::EngineViews::SectionPopupUp()
{
    SectionPopupWindow* pop = windows_.SectionPopupMade();
    return pop && pop->Up();
}

bool EditorWindows::EngineViews::TrackPopupUp()
{
    TrackPopupWindow* pop = windows_.TrackPopupMade();
    return pop && pop->Up();
}

EditorHooks::SectionPopup* EditorWindows::EngineViews::SectionPopup() { return &windows_.SectionPopup(); }
EditViews::ProgramPanel* EditorWindows::EngineViews::SectionPopupProgramPanel() { return windows_.SectionPopup().ProgramWidget(); }
EditViews::SequencerPanel* EditorWindows::EngineViews::TrackPopupSequencerPanel() { return windows_.TrackPopup().Panel(); }
int EditorWindows::EngineViews::PenModeMenu(int x, int y) { return tools_.PenModeMenu(x, y); }
EditViews::NotePicker* EditorWindows::EngineViews::NotePicker() { return tools_.NotePicker(*this); }
bool EditorWindows::EngineViews::NotePickerOpen() { return tools_.NotePickerOpen(); }

// The views get *this while this object is still being built. That works because their constructor
// only keeps the reference and connects signals; it calls nothing on the windows.
EditorWindows::EditorWindows(EditSession& session, InstrumentLink& link, EditorLinks& links, const SequencerSlot::Maker& sequencer,
                             EditorToolViews& tools, WindowOwner<EditorWindow>& main)
    : session_(session), link_(link), links_(links), sequencer_(sequencer), controlViews_(session),
      views_(std::make_unique<EngineViews>(session, *this, tools)), main_(main)
{
}

EditorViews& EditorWindows::Views() { return *views_; }

// The windows hold references to this object, its control views and its engine views, so they are
// deleted here, before those members go.
EditorWindows::~EditorWindows() { Close(); }

void EditorWindows::Close()
{
    main_.Delete();
    // Deleting null does nothing, so a pop-up that was never asked for needs no test.
    delete section_.data();
    delete track_.data();
}

EditorWindow& EditorWindows::Main()
{
    if (!main_.Window()) {
        EditorWindow* made = new EditorWindow(session_, link_, links_, sequencer_, *this, controlViews_, *views_);
        // The slot is filled before show() and EventOpen(), so code they run that asks for the
        // main window finds this one instead of making a second.
        main_.Slot() = made;
        made->show();
        made->EventOpen();
        // Set last: until EventOpen() returns, the watch timers aren't started from here and the
        // main panel getters give null.
        opened_ = made;
    }
    return *main_.Window();
}

EditorWindow* EditorWindows::MainMade() const { return main_.Window(); }

TrackPopupWindow* EditorWindows::TrackPopupMade() const { return track_.data(); }

SectionPopupWindow* EditorWindows::SectionPopupMade() const { return section_.data(); }

SectionPopupWindow& EditorWindows::SectionPopup()
{
    // Made on the first request and reused after that; the engine's views go along so that the
    // pop-up works on the same set of windows as the main one.
    if (!section_)
        section_ = new SectionPopupWindow(session_, links_, *this, controlViews_, *views_);
    return *section_;
}

TrackPopupWindow& EditorWindows::TrackPopup()
{
    if (!track_)
        track_ = new TrackPopupWindow(session_, links_.Services(), sequencer_, *this, *views_);
    return *track_;
}

// Uses the made window, not the opened one, so text set during opening is shown too. With no
// window the text is dropped, not kept for later.
void EditorWindows::SetStatusLine(const std::string& text)
{
    if (EditorWindow* main = main_.Window())
        main->StatLab()->Caption(text);
}

// Does nothing before the main window has opened. Starting a timer that is already running
// restarts its interval, so repeated calls put the timeout off.
void EditorWindows::StartOnLineWatch()
{
    if (opened_)
        opened_->OnLineRepaintTimer()->start();
}

void EditorWindows::StartDumpWatch()
{
    if (opened_)
        opened_->TimerED()->start();
}

// Null until opening is complete, whereas the engine's EditorProgramPanel() already gives the
// panel while the window is opening.
EditViews::ProgramPanel* EditorWindows::MainProgramPanel() const { return opened_ ? opened_->ProgramWidget() : nullptr; }

EditViews::SequencerPanel* EditorWindows::MainSequencerPanel() const { return opened_ ? opened_->Sequencer() : nullptr; }

// Gives the panel only while the pop-up is up; one made but put down yields null, and none is made
// here.
EditViews::ProgramPanel* EditorWindows::PopupProgramPanel() const
{
    return section_ && section_->Up() ? section_->ProgramWidget() : nullptr;
}

EditViews::SequencerPanel* EditorWindows::PopupSequencerPanel() const
{
    return track_ && track_->Up() ? track_->Panel() : nullptr;
}

// The main window gets this object as its command dispatcher, so its buttons' commands arrive here
// and go on with the session, links and views added.
void EditorWindows::Command(int index, int code, int x, int value)
{
    ParameterPaths::SendCommandMessage(session_, links_, *views_, index, code, x, value);
}
