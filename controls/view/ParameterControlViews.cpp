/*
 * Hands out one view per parameter control, made when first asked for and checked on each call
 * against the session's current control.
 */
#include "controls/view/ParameterControlViews.h"

#include "model/EditSession.h"

static_assert(std::tuple_size_v<ParameterControls> == 201);

ParameterControlViews::ParameterControlViews(EditSession& session) : session_(session) {}

ParameterControlView* ParameterControlViews::At(int index)
{
    const ParameterControls& controls = session_.Controls();
    if (index < 0 || index >= int(controls.size()) || !controls[size_t(index)])
        return nullptr;
    std::unique_ptr<ParameterControlView>& view = views_[size_t(index)];
    // Comparing addresses catches a rebuilt control. The old view is destroyed then, so a pointer
    // returned earlier must not be kept across a rebuild.
    if (!view || &view->Value() != controls[size_t(index)].get())
        view = std::make_unique<ParameterControlView>(session_, paint_, controls[size_t(index)]);
    return view.get();
}
