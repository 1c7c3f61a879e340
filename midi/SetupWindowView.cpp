#include "midi/SetupWindowView.h"

namespace {
SetupWindowView*& slot()
{
    static SetupWindowView* view = nullptr;
    return view;
}
}

void SetupWindowView::Install(SetupWindowView* view) { slot() = view; }
SetupWindowView* SetupWindowView::Installed() { return slot(); }
