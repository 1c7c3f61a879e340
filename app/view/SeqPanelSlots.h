#pragma once
#include "edit/view/SequencerSlot.h"

// The sequencer panel of the editor's windows (the main window, the track pop-up): a
// SeqPanelView on the window's session.
class SeqPanelSlots final : public SequencerSlot::Maker {
public:
    SequencerSlot Make(EditSession& session, ZeltCommand::Dispatcher& commands, EditorViews& views, QWidget* parent) const override;
};
