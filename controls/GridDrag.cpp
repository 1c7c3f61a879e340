#include "controls/GridDrag.h"
#include "base/ModuleState.h"

namespace GridDrag {
State state;
static const ModuleState::Registrar reg("GridDrag", [] { state = State{}; });

Exchange Exchanger;

void ExchangeSetSourceA(int64_t bank, int64_t program)
{
    if (Exchanger.SetSource_A)
        Exchanger.SetSource_A(bank, program);
}

void ExchangeSetSourceB(int64_t bank, int64_t program)
{
    if (Exchanger.SetSource_B)
        Exchanger.SetSource_B(bank, program);
}

void ExchangeExecute()
{
    if (Exchanger.Execute)
        Exchanger.Execute();
}
}
