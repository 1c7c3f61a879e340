#include "ui/SplashTicks.h"

SplashTicks::Action SplashTicks::Tick()
{
    ++g3;
    switch (g3) {
    case 2: return Action::CreateMenus;
    case 4:
        // The count skips to 7, so the editor comes two ticks later.
        g3 = 7;
        return Action::None;
    case 9: return Action::ShowEditor;
    default: return Action::None;
    }
}
