#pragma once
#include "edit/EditorCommandTargets.h"
#include "edit/MainWindowServices.h"
#include "edit/MenuPresenter.h"

class EditSession;

// What the editor's commands and the main window's handlers reach outside the editor, for one
// session: the command targets, the pop-up menus and the window services. The windows' wiring
// makes it with the objects it owns; the session's commands find it through the session while
// it lives (an engine test without windows has none, and nothing outside is reached).
class EditorLinks {
public:
    EditorLinks(EditSession& session, EditorCommandTargets& targets, MenuPresenter& menus, MainWindowServices& services);
    ~EditorLinks();
    EditorLinks(const EditorLinks&) = delete;
    EditorLinks& operator=(const EditorLinks&) = delete;

    // The links made last for the session and still alive, else null.
    static EditorLinks* Of(EditSession& session);

    EditorCommandTargets& Targets() const { return targets_; }
    MenuPresenter& Menus() const { return menus_; }
    MainWindowServices& Services() const { return services_; }

private:
    EditSession& session_;
    EditorCommandTargets& targets_;
    MenuPresenter& menus_;
    MainWindowServices& services_;
};
