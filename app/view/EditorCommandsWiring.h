#pragma once
#include <memory>

class EditSession;
class EditorCommandTargets;
class EditorLinks;
class MainWindowServices;
class MenuPresenter;
class MousePadOwner;
class QuitCommand;
class SessionParts;
class ToolWindows;
namespace RenameRules {
class Targets;
}
namespace SplashArt {
class Source;
}

// The main window's services as the editor ships them: its small dialogs (About draws art), the
// help page, the bank window's on-line mark, the computer-keyboard player of session and quit.
std::unique_ptr<MainWindowServices> NewWindowServices(EditSession& session, QuitCommand& quit, SplashArt::Source& art, ToolWindows& tools);

// The editor's commands and main-window handlers joined to what they reach elsewhere: the
// library's copy buffer, the files, the program sender, the tool windows and the pop-up menus.
// Made for one editing state; its EditorLinks lives as long as it.
class EditorCommandsWiring {
public:
    // On what session runs on; its rename command opens the rename dialog on rename, its X-Y PAD
    // command shows pad's window, the other tool windows are those of tools; the main window's
    // services are those given, the pop-ups menus'.
    EditorCommandsWiring(SessionParts& session, RenameRules::Targets& rename, MainWindowServices& services, MousePadOwner& pad,
                         ToolWindows& tools, MenuPresenter& menus);
    ~EditorCommandsWiring();
    EditorCommandsWiring(const EditorCommandsWiring&) = delete;
    EditorCommandsWiring& operator=(const EditorCommandsWiring&) = delete;

    // The targets, menus and services the editor's windows and commands are handed.
    EditorLinks& Links();

private:
    std::unique_ptr<EditorCommandTargets> targets_;
    // The targets' own, with the menus and the services.
    EditorLinks* links_;
};
