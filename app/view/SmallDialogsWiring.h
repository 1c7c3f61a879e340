#pragma once
#include "ui/OSUpdate.h"
#include <memory>

class App;
namespace SplashArt {
class Source;
}

// The splash and About windows' picture and texts, for the application's session when they
// paint (the first window is AppView::FirstWindow; the About box and the OS update are given
// their callbacks when they are made).
std::unique_ptr<SplashArt::Source> NewSplashArt(App& app);
// The OS update's open dialog: a raw SysEx file through the file-kind dispatcher, in the
// application's session then.
OSUpdate::OpenUpdate OpenUpdateFile(App& app);
