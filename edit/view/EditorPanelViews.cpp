/*
 * Registers the program display, wires the model and registers the pop-ups, in that order.
 */
#include "edit/view/EditorPanelViews.h"
#include "edit/ModPop.h"
#include "edit/ProgramDisplay.h"
#include "edit/view/ModPopView.h"

namespace EditorPanelViews {
void Register()
{
    ProgramDisplay::Register();
    ModPop::WireModel();
    ModPopView::Register();
}
}
