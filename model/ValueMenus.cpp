#include "model/ValueMenus.h"
#include "model/EditSession.h"
#include "model/ValueMenuHost.h"

namespace ValueCaptions {

namespace {
// Pops the menu up.
int64_t Show(EditSession& session, const MenuItem& menu, int64_t offsetX)
{
    const int64_t chosen = session.ValueMenus().ValueMenu(menu, offsetX);
    return chosen < 0 ? -1 : chosen;
}
}

int64_t ParameterMenus(EditSession& session, int64_t offsetX, int64_t, int64_t kind, int64_t highest)
{
    return Show(session, BuildParameterMenu(session, kind, highest), offsetX);
}

int64_t ClockMenu(EditSession& session, int64_t offsetX, int64_t)
{
    return Show(session, BuildClockMenu(), offsetX);
}

int64_t DestinationMenu(EditSession& session, int64_t menuFlag, int64_t offsetX, int64_t)
{
    return Show(session, BuildDestinationMenu(session, menuFlag), offsetX);
}

int64_t AssignMenu(EditSession& session, int64_t offsetX, int64_t)
{
    return Show(session, BuildAssignMenu(), offsetX);
}

}
