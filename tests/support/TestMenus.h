#pragma once
#include "edit/MenuPresenter.h"
#include <functional>
#include <vector>

// The pop-up menus of the test application's parts: a test that scripts them gets the answer it
// chooses; unscripted they are the shipped pop-ups where the parts have them, else dismissed.
class TestMenuRoute final : public MenuPresenter {
public:
    using Choose = std::function<int(const std::vector<EditorCommands::MenuItem>&)>;
    int PopupMenu(const std::vector<EditorCommands::MenuItem>& items) override
    {
        if (choose)
            return choose(items);
        return program ? program->PopupMenu(items) : -1;
    }
    Choose choose;
    MenuPresenter* program = nullptr;
};

inline TestMenuRoute& TestMenus()
{
    static TestMenuRoute route;
    return route;
}
