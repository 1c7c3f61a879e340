#pragma once
#include "app/view/WindowTexts.h"
#include <string>
#include <vector>

// The texts each window of the editor shows, as written for it: its title, then its labels,
// buttons, choices, menus and drawn controls in the order the window makes them.
namespace WrittenTexts {
// The texts of the window the layout walk names so; null for a window not listed.
const std::vector<WindowTexts::Shown>* Of(const std::string& window);
}
