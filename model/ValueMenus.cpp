/*
 * Joins the menu builders to the host that shows them. Each function builds a new tree, passes it
 * to Show and returns the chosen value. The tree is a temporary that lives until the host returns,
 * which works because the host waits for the choice.
 */
#include "model/ValueMenus.h"
#include "model/ValueMenuHost.h"

namespace ValueCaptions {

namespace {
// Pops the menu up.
int64_t Show(ValueMenuHost& menus, const MenuItem& menu, int64_t offsetX)
{
    const int64_t chosen = menus.ValueMenu(menu, offsetX);
    // Any negative answer becomes -1, so callers have one value to test for no choice.
    return chosen < 0 ? -1 : chosen;
}
}

int64_t ParameterMenus(ValueMenuHost& menus, const ModelProfile& served, int64_t offsetX, int64_t, int64_t kind, int64_t highest)
{
    return Show(menus, BuildParameterMenu(served, kind, highest), offsetX);
}

int64_t ClockMenu(ValueMenuHost& menus, int64_t offsetX, int64_t)
{
    return Show(menus, BuildClockMenu(), offsetX);
}

int64_t DestinationMenu(ValueMenuHost& menus, const ModelProfile& served, int64_t menuFlag, int64_t offsetX, int64_t)
{
    return Show(menus, BuildDestinationMenu(served, menuFlag), offsetX);
}

int64_t AssignMenu(ValueMenuHost& menus, int64_t offsetX, int64_t)
{
    return Show(menus, BuildAssignMenu(), offsetX);
}

}
