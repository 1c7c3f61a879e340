#pragma once
#include "app/AppWiring.h"
#include "app/view/DialogParent.h"
#include "app/view/SeqPanelSlots.h"
#include "app/view/StartupMessages.h"
#include "app/view/ToolWindows.h"
#include <memory>

class BankWiring;
class EditorCommandsWiring;
class EditorToolViews;
class EditorWindows;
class MainWindowServices;
class MenuPresenter;
namespace RenameRules {
class Targets;
}
class LibrarianWiring;
class MousePadOwner;
class SetupAnswers;
namespace SplashArt {
class Source;
}
class KeyStateFilter;
class Menus;
class QObject;
class SessionParts;

// The composition root of the windows' side: made for one editing state on what it runs on, it
// makes, in order, what each part is handed and connects the editor. Each area's objects are
// its members, so they live exactly as long as the state they serve.
class EditorWiring final : public AppWiring {
public:
    // The tool windows' owners are tools, those of the parts on the windows' side; the pop-up
    // menus are menus.
    EditorWiring(SessionParts& session, ToolWindows& tools, MenuPresenter& menus);
    ~EditorWiring() override;

    EditorLinks& Links() override;

    // What the splash and the About window draw.
    SplashArt::Source& Art() { return *art_; }
    // The user's messages: those of the start-up wait for the main window.
    StartupMessages& Messages() { return *messages_; }
    // The main window and its pop-ups, made on first use.
    EditorWindows& Windows() { return *windows_; }
    // The XY pad window's owner: the window is made on the first X-Y PAD command.
    MousePadOwner& XYPad() { return *pad_; }
    // The owners of the tool windows made on demand.
    ToolWindows& Tools() { return tools_; }
    // The bank side: the bank window's parts and the bank lists' wiring.
    BankWiring& Banks() { return *banks_; }
    // The hidden menus window the splash makes on its way, once; it is kept until the
    // application quits.
    void MakeMenus();

private:
    // First: the parts made below are handed the owners; the windows go before those parts.
    ToolWindows& tools_;
    // Where the messages shown at once go.
    DialogParent dialogParent_{tools_.Main, tools_.Banks.Bank};
    std::unique_ptr<SplashArt::Source> art_;
    // The MIDI setup window and where the instrument's answers show.
    std::unique_ptr<SetupAnswers> setup_;
    // The editor window's side: the sequencer panel of its windows, the views the engine reaches.
    SeqPanelSlots sequencer_;
    // Before the windows, which are handed them and go first.
    std::unique_ptr<MainWindowServices> services_;
    std::unique_ptr<RenameRules::Targets> rename_;
    std::unique_ptr<MousePadOwner> pad_;
    std::unique_ptr<EditorCommandsWiring> commands_;
    std::unique_ptr<EditorToolViews> toolViews_;
    // Made right after the windows, over whose main window it shows; declared before them, it
    // is still there while they go (the messages reach it through a connection that goes with
    // them).
    std::unique_ptr<StartupMessages> messages_;
    std::unique_ptr<EditorWindows> windows_;
    // What the rename dialog, the librarian panel, the write dialog and the received edit
    // buffer reach of the library and the Phantom banks.
    std::unique_ptr<LibrarianWiring> librarian_;
    std::unique_ptr<QObject> sequencerTools_;
    std::unique_ptr<BankWiring> banks_;
    std::unique_ptr<KeyStateFilter> keys_;
    std::unique_ptr<Menus> menus_;
};
