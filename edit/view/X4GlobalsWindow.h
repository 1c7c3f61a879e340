#pragma once
#include "edit/view/GlobalsWindow.h"

// The x4's indexed controls are the shared ones.
using GlbX4SText = GlbSText;
using GlbX4VS = GlbVS;
using GlbX4qSc = GlbqSc;
using GlbX4qSk = GlbqSk;
using GlbX4Qsp = GlbQsp;

// The Rerez a4 global settings window: one control per global setting, each change sent at
// once; "Get" and every activation ask the instrument for its settings. One window at a time.
class X4GlobalsWindow : public GlobalsWindow {
public:
    // The session's window, else a new one (creating it shows it).
    static X4GlobalsWindow* Of(EditSession& session);
    // The open window, if any.
    static X4GlobalsWindow* Existing();
    // The openers' entry: the window, shown (not blocking).
    static void ShowMe(EditSession& session);

private:
    friend class GlobalsWindow;
    explicit X4GlobalsWindow(EditSession& session);
};
