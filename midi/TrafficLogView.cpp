/*
 * Keeps one process-wide view pointer, null until Install sets it.
 */
#include "midi/TrafficLogView.h"

namespace {
TrafficLogView*& slot()
{
    static TrafficLogView* view = nullptr;
    return view;
}
}

void TrafficLogView::Install(TrafficLogView* view) { slot() = view; }
TrafficLogView* TrafficLogView::Installed() { return slot(); }
