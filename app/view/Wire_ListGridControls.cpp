#include "app/view/Wire_ListGridControls.h"

#include "app/App.h"
#include "controls/ProgramGrid.h"

void WireListGridControls(EditSession& session)
{
    // One detector for the whole application: quick presses on two grids count together.
    ProgramGrid::is_DoubleClick = [](int64_t x, int64_t y) { return App::Instance().IsDoubleClick(x, y); };
}
