#include "ui/SplashTicks.h"

SplashTicks::Action SplashTicks::Tick()
{
    ++Ticks;
    switch (Ticks) {
    case 2: return Action::CreateMenus;
    case 4:
        // The count skips to 7, so the editor comes two ticks later.
        Ticks = 7;
        return Action::None;
    case 9: return Action::ShowEditor;
    default: return Action::None;
    }
}
