#include "app/view/SeqPanelSlots.h"
#include "sequencer/SeqPanel.h"
#include "sequencer/view/SeqPanelView.h"

SequencerSlot SeqPanelSlots::Make(EditSession& session, ZeltCommand::Dispatcher& commands, EditorViews& views, QWidget* parent) const
{
    auto* view = new SeqPanelView(session, commands, views, parent);
    SeqPanel* sq = &view->Panel();
    SequencerSlot slot;
    slot.Widget = view;
    slot.Panel = sq;
    slot.ScaleMe = [sq](float f) { sq->ScaleMe(f); };
    slot.CloseMe = [sq] { sq->CloseMe(); };
    slot.SelectPenMode = [sq](int x, int y) { sq->SelectPenMode(x, y); };
    return slot;
}
