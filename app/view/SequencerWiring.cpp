#include "app/view/SequencerWiring.h"
#include "sequencer/view/SeqTemplatesWindow.h"

void WireSequencer(EditSession& session)
{
    if (SeqTemplatesWindow::Existing())
        SeqTemplatesWindow::Of(session);
}
