#include "midi/LedSwitch.h"

void LedSwitch::SetValue(bool value)
{
    Value = value;
    if (Redraw)
        Redraw();
}

void LedSwitch::MouseDown()
{
    SetValue(!Value);
    if (Clicked)
        Clicked();
}
