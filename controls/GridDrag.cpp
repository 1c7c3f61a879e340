#include "controls/GridDrag.h"
#include "base/ModuleState.h"

namespace GridDrag {
State state;
static const ModuleState::Registrar reg("GridDrag", [] { state = State{}; });

Exchange Exchanger;

void Exchange_SetSource_A(int64_t bank, int64_t program)
{
    if (Exchanger.SetSource_A)
        Exchanger.SetSource_A(bank, program);
}

void Exchange_SetSource_B(int64_t bank, int64_t program)
{
    if (Exchanger.SetSource_B)
        Exchanger.SetSource_B(bank, program);
}

void Exchange_Execute()
{
    if (Exchanger.Execute)
        Exchanger.Execute();
}
}
