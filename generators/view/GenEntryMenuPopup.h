#pragma once
#include "model/ValueCaptions.h"
#include <optional>

// The generator entry menu on screen: a real pop-up at the mouse position.
namespace GenEntryMenuPopup {
// Shows the root's items and submenus and waits: the chosen item's tag, nullopt when
// the menu is dismissed.
std::optional<int64_t> Popup(const ValueCaptions::MenuItem& root);
}
