#pragma once
#include <memory>

class App;
class EditorCommandTargets;
class EditorLinks;
class MainWindowServices;
class MenuPresenter;

// The editor's commands and main-window handlers joined to what they reach elsewhere: the
// library's copy buffer, the files, the program sender, the tool windows and the pop-up menus.
// Made for the application's editing state; the session's EditorLinks lives as long as it.
class EditorCommandsWiring {
public:
    explicit EditorCommandsWiring(App& app);
    ~EditorCommandsWiring();
    EditorCommandsWiring(const EditorCommandsWiring&) = delete;
    EditorCommandsWiring& operator=(const EditorCommandsWiring&) = delete;

private:
    std::unique_ptr<EditorCommandTargets> targets_;
    std::unique_ptr<MenuPresenter> menus_;
    std::unique_ptr<MainWindowServices> services_;
    std::unique_ptr<EditorLinks> links_;
};
