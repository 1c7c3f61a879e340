#pragma once
#include <functional>

class QWidget;

namespace AppView {
// Makes the first window after start-up: the splash window, which later opens the main
// editor window. The start-up calls it; the small dialogs' wiring fills it.
extern std::function<QWidget*()> FirstWindow;
}
