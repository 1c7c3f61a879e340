#pragma once
#include "controls/view/ControlPaintCache.h"
#include "controls/view/ParameterControlView.h"

#include <array>
#include <memory>

class EditSession;

// The views of a session's parameter controls and what their drawing keeps, shared by both
// program panels (each draws and hit-tests them at its scale). Its owner makes it with the
// session and hands it to the panels; it outlives them.
class ParameterControlViews {
public:
    explicit ParameterControlViews(EditSession& session);
    ParameterControlViews(const ParameterControlViews&) = delete;
    ParameterControlViews& operator=(const ParameterControlViews&) = delete;

    // The view of a control, made on first use and again for a rebuilt control. Null outside
    // 0..200 or before the controls are built.
    ParameterControlView* At(int index);
    // What drawing the session's controls keeps between values.
    ControlPaintCache& PaintCache() { return paint_; }

private:
    EditSession& session_;
    // First, so that it goes after the views that point to it.
    ControlPaintCache paint_;
    std::array<std::unique_ptr<ParameterControlView>, 201> views_;
};
