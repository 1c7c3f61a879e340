#pragma once
#include "edit/EditorCommandTargets.h"
#include "edit/MainWindowServices.h"
#include "edit/MenuPresenter.h"

// What the editor's commands and the main window's handlers reach outside the editor, for one
// session: the command targets, the pop-up menus and the window services. The windows' wiring
// makes it with the objects it owns and hands it to the windows and commands that use it.
class EditorLinks {
public:
    EditorLinks(EditorCommandTargets& targets, MenuPresenter& menus, MainWindowServices& services)
        : targets_(targets), menus_(menus), services_(services)
    {
    }
    EditorLinks(const EditorLinks&) = delete;
    EditorLinks& operator=(const EditorLinks&) = delete;

    EditorCommandTargets& Targets() const { return targets_; }
    MenuPresenter& Menus() const { return menus_; }
    MainWindowServices& Services() const { return services_; }

private:
    EditorCommandTargets& targets_;
    MenuPresenter& menus_;
    MainWindowServices& services_;
};
