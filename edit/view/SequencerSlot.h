#pragma once
#include "model/EditViews.h"

class EditSession;
class EditorViews;
class QWidget;
namespace ZeltCommand {
class Dispatcher;
}

// What the sequencer panel gives a window that holds one (the main window, the track
// pop-up); made by the Maker the window is handed, for the window's own session.
struct SequencerSlot {
    QWidget* Widget = nullptr;
    EditViews::SequencerPanel* Panel = nullptr;

    // Makes the panel (it lies in another feature, out of the editor's reach); its buttons
    // send their commands to the dispatcher given, and it asks the editor's views given.
    class Maker {
    public:
        virtual ~Maker() = default;
        virtual SequencerSlot Make(EditSession& session, ZeltCommand::Dispatcher& commands, EditorViews& views, QWidget* parent) const = 0;
    };
};
