/*
 * Holds the one shared instance of each window hook; they start empty, and Reset empties them so
 * that later calls skip the windows.
 */
#include "edit/EditorHooks.h"

namespace EditorHooks {
std::function<MainWindow*()> EditorWindow;
std::function<SectionPopup*()> SectionPopupWindow;
std::function<TrackPopup*()> TrackPopupWindow;
std::function<void(int)> ShowSeqFun;
std::function<void(int, int)> SeqEdit_ShowMe;

void Reset()
{
    EditorWindow = nullptr;
    SectionPopupWindow = nullptr;
    TrackPopupWindow = nullptr;
    ShowSeqFun = nullptr;
    SeqEdit_ShowMe = nullptr;
}
}
