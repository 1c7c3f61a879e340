#include "app/view/SequencerWiring.h"
#include "model/EditorViews.h"
#include "midi/MidiSetup.h"
#include "sequencer/SeqFun.h"
#include "model/EditorViews.h"
#include "model/SequencerState.h"
#include "sequencer/view/SeqEditView.h"
#include "sequencer/view/SeqFunView.h"
#include "sequencer/view/SeqTemplatesWindow.h"

void WireSequencer(EditSession& session)
{
    // Open sequencer windows outlive a session: they work on the one wired now.
    if (SeqFunView* w = SeqFunView::Existing())
        w->Fun().SetSession(session);
    if (SeqEditView* w = SeqEditView::Existing())
        w->Edit().SetSession(session);
    if (SeqTemplatesWindow::Existing())
        SeqTemplatesWindow::Of(session);
}
