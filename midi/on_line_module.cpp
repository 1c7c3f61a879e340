#include "midi/on_line_module.h"
#include "base/ModuleState.h"

namespace on_line_module {
State state;
static const ModuleState::Registrar reg("on_line_module", [] { state = State{}; });
std::function<void()> StartIndicatorTimer;

void OnLine_test()
{
    ON_LINE = false;
    if (StartIndicatorTimer)
        StartIndicatorTimer();
}
}
