#pragma once
#include <string>
#include <vector>

namespace EditorCommands {
// A pop-up menu as plain data: each item carries its value as its tag.
struct MenuItem {
    std::string Text;
    int Tag = 0;
    std::vector<MenuItem> Children;
};
}

// Shows a menu at the mouse position and waits. The views implement it; the application's parts
// on the windows' side hold one, which the editor's links are made with.
class MenuPresenter {
public:
    virtual ~MenuPresenter() = default;
    // The chosen tag, -1 when dismissed.
    virtual int PopupMenu(const std::vector<EditorCommands::MenuItem>& items) = 0;
};
