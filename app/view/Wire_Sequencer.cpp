#include "app/view/Wire_Sequencer.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorHooks.h"
#include "midi/MIDI_Module.h"
#include "sequencer/SeqFun.h"
#include "sequencer/SeqHooks.h"
#include "sequencer/SeqShared.h"
#include "sequencer/view/SeqEditView.h"
#include "sequencer/view/SeqFunView.h"
#include "sequencer/view/SeqTemplatesWindow.h"

void Wire_Sequencer(EditSession& session)
{
    // Open sequencer windows outlive a session: they work on the one wired now.
    if (SeqFunView* w = SeqFunView::Existing())
        w->Fun().SetSession(session);
    if (SeqEditView* w = SeqEditView::Existing())
        w->Edit().SetSession(session);
    if (SeqTemplatesWindow::Existing())
        SeqTemplatesWindow::Instance(session);
    // "Functions" of a track (commands 300 to 303).
    EditorHooks::ShowSeqFun = [&session](int track) {
        SeqShared::Of(session).SeqFunSeq = track;
        SeqFunView::Instance(session)->ShowAndActivate();
    };
    // The main window left its sequencer view: hide, keeping the window's state.
    SeqHooks::HideSeqFun = [] {
        if (SeqFunView* w = SeqFunView::Existing())
            w->hide();
    };
    SeqFun::PlayNoteON = [](const std::string& key) { return EditorWindowActions::PlayKey(key); };
    // "Edit" of a track (commands 500 to 502 and 504).
    EditorHooks::SeqEdit_ShowMe = [&session](int first, int track) { SeqEditView::Instance(session)->Edit().ShowMe(first, track); };
}
