/*
 * Holds the storage for the callback slots, which start out empty and which Reset empties again,
 * dropping whatever their callables captured.
 */
#include "sequencer/SeqHooks.h"

namespace SeqHooks {
std::function<void()> Display_FlashSQKB;
std::function<void()> Display_FlashSQDK;
std::function<void(int)> TrackPopupWindow_ShowMe;
std::function<void()> HideSeqFun;
std::function<int(int, int)> PenModeMenu;

void Reset()
{
    Display_FlashSQKB = nullptr;
    Display_FlashSQDK = nullptr;
    TrackPopupWindow_ShowMe = nullptr;
    HideSeqFun = nullptr;
    PenModeMenu = nullptr;
}
}
