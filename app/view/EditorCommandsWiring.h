#pragma once
#include <memory>

class App;
class EditorCommandTargets;
class EditorWindows;
class EditorLinks;
class MainWindowServices;
class MenuPresenter;
class MousePadOwner;
class ToolWindows;
namespace RenameRules {
class Targets;
}
namespace SplashArt {
class Source;
}

// The editor's commands and main-window handlers joined to what they reach elsewhere: the
// library's copy buffer, the files, the program sender, the tool windows and the pop-up menus.
// Made for the application's editing state; the session's EditorLinks lives as long as it.
class EditorCommandsWiring {
public:
    // Its rename command opens the rename dialog on rename, its About window draws art, its
    // X-Y PAD command shows pad's window, the other tool windows are those of tools.
    EditorCommandsWiring(App& app, RenameRules::Targets& rename, SplashArt::Source& art, EditorWindows& windows,
                         MousePadOwner& pad, ToolWindows& tools);
    ~EditorCommandsWiring();
    EditorCommandsWiring(const EditorCommandsWiring&) = delete;
    EditorCommandsWiring& operator=(const EditorCommandsWiring&) = delete;

private:
    std::unique_ptr<EditorCommandTargets> targets_;
    std::unique_ptr<MenuPresenter> menus_;
    std::unique_ptr<MainWindowServices> services_;
    std::unique_ptr<EditorLinks> links_;
};
