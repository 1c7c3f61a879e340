#pragma once
#include <string>
#include <vector>

namespace BankMenuPopup {
// A pop-up menu of items at the screen point (x, y): "-" is a separator, an empty item is
// left out; returns the chosen item's index in items, or -1.
int Popup(const std::vector<std::string>& items, int x, int y);
}
