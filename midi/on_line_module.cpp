#include "midi/on_line_module.h"

namespace on_line_module {
bool ON_LINE = false;
std::function<void()> StartIndicatorTimer;

void OnLine_test()
{
    ON_LINE = false;
    if (StartIndicatorTimer)
        StartIndicatorTimer();
}
}
