#include "app/view/FirstWindow.h"

namespace AppView {
std::function<QWidget*()> FirstWindow;
}
