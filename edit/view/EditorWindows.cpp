#include "edit/view/EditorWindows.h"
#include "controls/view/ZeltLabel.h"
#include "edit/ParameterPaths.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/EditorWindowViews.h"
#include "edit/view/OnLineIndicator.h"
#include "edit/view/SectionPopupWindow.h"
#include "edit/view/TrackPopupWindow.h"
#include <QtCore/QTimer>

EditorWindows::EditorWindows(EditSession& session, const SequencerSlot::Maker& sequencer, EditorToolViews& tools)
    : session_(session), sequencer_(sequencer), views_(std::make_unique<EditorWindowViews>(session, *this, tools))
{
}

EditorViews& EditorWindows::Views() { return *views_; }

EditorWindows::~EditorWindows() { Close(); }

void EditorWindows::Close()
{
    delete main_.data();
    delete section_.data();
    delete track_.data();
}

EditorWindow& EditorWindows::Main()
{
    if (!main_) {
        main_ = new EditorWindow(session_, sequencer_, *this, *views_);
        main_->show();
        main_->EventOpen();
        main_->ShowPanelsOf(session_);
    }
    return *main_;
}

EditorWindow* EditorWindows::MainMade() const { return main_.data(); }

TrackPopupWindow* EditorWindows::TrackPopupMade() const { return track_.data(); }

SectionPopupWindow* EditorWindows::SectionPopupMade() const { return section_.data(); }

SectionPopupWindow& EditorWindows::SectionPopup()
{
    if (!section_)
        section_ = new SectionPopupWindow(session_, *this, *views_);
    return *section_;
}

TrackPopupWindow& EditorWindows::TrackPopup()
{
    if (!track_)
        track_ = new TrackPopupWindow(session_, sequencer_, *this, *views_);
    return *track_;
}

void EditorWindows::SetStatusLine(const std::string& text)
{
    if (main_)
        main_->StatLab()->Caption(text);
}

void EditorWindows::RepaintOnLine()
{
    if (main_)
        main_->StatOnLine()->Status();
}

void EditorWindows::StartOnLineWatch()
{
    if (main_)
        main_->OnLineRepaintTimer()->start();
}

void EditorWindows::StartDumpWatch()
{
    if (main_)
        main_->TimerED()->start();
}

void EditorWindows::Command(int index, int code, int x, int value)
{
    ParameterPaths::SendCommandMessage(session_, *views_, index, code, x, value);
}
