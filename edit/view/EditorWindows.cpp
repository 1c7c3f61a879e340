#include "edit/view/EditorWindows.h"
#include "controls/view/ZeltLabel.h"
#include "edit/EditorLinks.h"
#include "edit/ParameterPaths.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/SectionPopupWindow.h"
#include "edit/view/TrackPopupWindow.h"
#include <QtCore/QTimer>

EditorWindows::EditorWindows(EditSession& session, InstrumentLink& link, EditorLinks& links, const SequencerSlot::Maker& sequencer)
    : session_(session), link_(link), links_(links), sequencer_(sequencer), controlViews_(session)
{
}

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
        main_ = new EditorWindow(session_, link_, links_, sequencer_, *this, controlViews_);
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
        section_ = new SectionPopupWindow(session_, links_, *this, controlViews_);
    return *section_;
}

TrackPopupWindow& EditorWindows::TrackPopup()
{
    if (!track_)
        track_ = new TrackPopupWindow(session_, links_.Services(), sequencer_, *this);
    return *track_;
}

void EditorWindows::SetStatusLine(const std::string& text)
{
    if (main_)
        main_->StatLab()->Caption(text);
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
    ParameterPaths::SendCommandMessage(session_, links_, index, code, x, value);
}
