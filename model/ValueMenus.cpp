#include "model/ValueMenus.h"
#include "model/EditorViews.h"

namespace ValueCaptions {

namespace {
// Pops the menu up.
int64_t Show(const MenuItem& menu, int64_t offsetX)
{
    const int64_t chosen = EditorViews::Required().ValueMenu(menu, offsetX);
    return chosen < 0 ? -1 : chosen;
}
}

int64_t ParameterMenus(const EditSession& session, int64_t offsetX, int64_t, int64_t kind, int64_t highest)
{
    return Show(BuildParameterMenu(session, kind, highest), offsetX);
}

int64_t ClockMenu(int64_t offsetX, int64_t)
{
    return Show(BuildClockMenu(), offsetX);
}

int64_t DestinationMenu(const EditSession& session, int64_t menuFlag, int64_t offsetX, int64_t)
{
    return Show(BuildDestinationMenu(session, menuFlag), offsetX);
}

int64_t AssignMenu(int64_t offsetX, int64_t)
{
    return Show(BuildAssignMenu(), offsetX);
}

}
