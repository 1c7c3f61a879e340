#pragma once
#include "ui/OSUpdate.h"
#include <memory>

class ModelArt;
class FileCommands;
namespace SplashArt {
class Source;
}

// The splash and About windows' picture and texts, for the session's model's art (the first window is
// AppView::FirstWindow; the About box and the OS update are given their callbacks when they are
// made).
std::unique_ptr<SplashArt::Source> NewSplashArt(const ModelArt& art);
// The OS update's open dialog: a raw SysEx file through the file-kind dispatcher files.
OSUpdate::OpenUpdate OpenUpdateFile(FileCommands& files);
