#include "edit/EditorHooks.h"

namespace EditorHooks {
std::function<MainWindow*()> EditX;
std::function<SectionPopup*()> FlashEA;
std::function<TrackPopup*()> FlashSQ;
std::function<void(int)> ShowSeqFun;
std::function<void(int, int)> SeqEdit_ShowMe;

void Reset()
{
    EditX = nullptr;
    FlashEA = nullptr;
    FlashSQ = nullptr;
    ShowSeqFun = nullptr;
    SeqEdit_ShowMe = nullptr;
}
}
