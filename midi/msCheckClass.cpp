/*
 * Keeps an on/off value that each press flips, redraws and reports.
 */
#include "midi/msCheckClass.h"

void msCheckClass::SetValue(bool value)
{
    mValue = value;
    if (Redraw)
        Redraw();
}

void msCheckClass::MouseDown()
{
    SetValue(!mValue);
    if (Clicked)
        Clicked();
}
