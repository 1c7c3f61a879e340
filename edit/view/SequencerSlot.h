#pragma once
#include "model/EditViews.h"
#include <functional>

class EditSession;
class QWidget;

// What the sequencer panel gives a window that holds one (the main window, the track
// pop-up); made by Make for the window's own session (a factory keeps none: the windows
// outlive sessions). An empty factory leaves a blank panel.
struct SequencerSlot {
    QWidget* widget = nullptr;
    EditViews::SequencerPanel* panel = nullptr;
    std::function<void(float)> ScaleMe;
    std::function<void()> CloseMe;
    std::function<void(int x, int y)> SelectPenMode;

    static std::function<SequencerSlot(EditSession& session, QWidget* parent)> Make;
};
