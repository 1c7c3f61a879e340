#include "model/EditViews.h"

namespace EditViews {
std::function<ProgramPanel*()> EditX_EA;
std::function<SequencerPanel*()> EditX_SQ;
std::function<ProgramPanel*()> FlashEA_EA;
std::function<SequencerPanel*()> FlashSQ_SQ;
std::function<MainWindow*()> EditX;
std::function<NotePicker*()> SplitW;

void Reset()
{
    EditX_EA = nullptr;
    EditX_SQ = nullptr;
    FlashEA_EA = nullptr;
    FlashSQ_SQ = nullptr;
    EditX = nullptr;
    SplitW = nullptr;
}
}
