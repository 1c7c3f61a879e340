#include "midi/LedSwitch.h"

void LedSwitch::SetValue(bool value)
{
    mValue = value;
    if (Redraw)
        Redraw();
}

void LedSwitch::MouseDown()
{
    SetValue(!mValue);
    if (Clicked)
        Clicked();
}
