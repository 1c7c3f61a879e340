/*
 * Stores the new value and asks for the redraw before a press is reported.
 */
#include "midi/LedSwitch.h"

void LedSwitch::SetValue(bool value)
{
    Value = value;
    emit Redraw();
}

void LedSwitch::MouseDown()
{
    SetValue(!Value);
    emit Clicked();
}
