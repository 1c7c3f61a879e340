#pragma once
#include "ui/OS_Update.h"

class App;

// Connects the splash and About windows' picture and texts to the application (the first
// window is AppView::FirstWindow; the About box and the OS update are given their callbacks
// when they are made).
void WireSmallDialogs(App& app);
// The OS update's open dialog: a raw SysEx file through the file-kind dispatcher, in the
// application's session then.
OS_Update::OpenUpdate OpenUpdateFile(App& app);
