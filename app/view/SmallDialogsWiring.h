#pragma once
#include "ui/OSUpdate.h"
#include <memory>

class EditSession;
class FileCommands;
namespace SplashArt {
class Source;
}

// The splash and About windows' picture and texts, for session's model (the first window is
// AppView::FirstWindow; the About box and the OS update are given their callbacks when they are
// made).
std::unique_ptr<SplashArt::Source> NewSplashArt(EditSession& session);
// The OS update's open dialog: a raw SysEx file through the file-kind dispatcher files.
OSUpdate::OpenUpdate OpenUpdateFile(FileCommands& files);
