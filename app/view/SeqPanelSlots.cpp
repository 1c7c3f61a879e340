/*
 * Builds a sequencer panel widget under the given parent and pairs it with the panel it holds.
 */
#include "app/view/SeqPanelSlots.h"
#include "sequencer/SeqPanel.h"
#include "sequencer/view/SeqPanelView.h"

SequencerSlot SeqPanelSlots::Make(EditSession& session, ZeltCommand::Dispatcher& commands, EditorViews& views, QWidget* parent) const
{
    auto* view = new SeqPanelView(session, commands, views, parent);
    return SequencerSlot{view, &view->Panel()};
}
