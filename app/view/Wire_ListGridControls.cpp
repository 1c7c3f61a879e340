#include "app/view/Wire_ListGridControls.h"

#include "app/App.h"
#include "controls/ProgramGrid.h"

void WireListGridControls(App& app)
{
    // One detector for the whole application: quick presses on two grids count together.
    ProgramGrid::is_DoubleClick = [&app](int64_t x, int64_t y) { return app.IsDoubleClick(x, y); };
}
