#pragma once
#include "edit/view/GlbModel.h"

// The x4's control-array elements are the shared ones.
using GlbX4SText = GlbSText;
using GlbX4VS = GlbVS;
using GlbX4qSc = GlbqSc;
using GlbX4qSk = GlbqSk;
using GlbX4Qsp = GlbQsp;

// The Rerez a4 global settings window: one control per global setting, each change sent at
// once; "Get" and every activation ask the instrument for its settings. One window at a time.
class GlbX4 : public GlbModel {
public:
    // The session's window, else a new one (creating it shows it).
    static GlbX4* Of(EditSession& session);
    // The open window, if any.
    static GlbX4* Existing();
    // The openers' entry: the window, shown (not blocking).
    static void ShowMe(EditSession& session);

private:
    friend class GlbModel;
    explicit GlbX4(EditSession& session);
};
