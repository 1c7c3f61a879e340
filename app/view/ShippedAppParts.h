#pragma once
#include "app/AppParts.h"
#include "app/view/DialogParent.h"
#include "app/view/ShippedFileDialogs.h"
#include "app/view/ToolWindows.h"
#include "model/GlobalsWindowShown.h"
#include "edit/view/EditorCommandsView.h"
#include "midi/view/MidiTrafficWindow.h"
#include "midi/view/SetupWindowScreen.h"
#include <memory>

class EditorWiring;

// The application's parts on the windows' side as the editor ships them.
class ShippedAppParts : public AppParts {
public:
    ShippedAppParts();
    // The same, its file dialogs those given (a test's).
    explicit ShippedAppParts(FileDialogs& dialogs);
    ~ShippedAppParts() override;
    std::shared_ptr<PhantomCollection> MakePhantomStore(EditSession& session, ProgramLibrary& library) override;
    std::shared_ptr<ProgramDrag> MakeProgramDrag(EditSession& session, PhantomCollection& phantoms) override;
    void SaveGeneratorSettings() override;
    std::unique_ptr<SnapshotServices> MakeSnapshotServices(EditSession& session, ProgramLibrary& library, FileCommands& files,
                                                           MenuPresenter& menus) override;
    ProgramLibrary::Services& LibraryServices() override;
    LibraryCommands::View& LibraryView() override;
    MidiInputTargets& InputTargets() override { return *input_; }
    MidiHostServices& MidiHost() override { return *host_; }
    FileDialogs& Dialogs() override { return dialogs_; }
    TrafficLogView& TrafficLogWindow() override { return logWindow_; }
    std::unique_ptr<MidiBackEnd> MakeBackEnd(MidiReceiver& feeds) override;
    UserQuestions& Questions() override { return *questions_; }
    ValueMenuHost& ValueMenus() override { return *valueMenus_; }
    const GlobalsWindowShown& GlobalsWindow() override { return shownGlobals_; }
    std::unique_ptr<SeqShared::TemplateTargets> MakeTemplateFiles(FileCommands& files) override;
    // The owners of the windows each editor wiring makes on demand. They outlive every wiring
    // (each deletes its windows as it goes), so what is made for the whole application reaches
    // the windows of the current one.
    ToolWindows& Tools() { return tools_; }
    SetupWindowView& SetupWindow() override { return setupWindow_; }
    MenuPresenter& Menus() override { return menus_; }
    std::unique_ptr<SaveDelay> MakeSaveDelay(std::function<void()> ended) override;
    // The editor's wiring of the new editing state, on the tool windows' owners.
    std::unique_ptr<AppWiring> MakeWiring(SessionParts& session, MenuPresenter& menus) override;
    // The wiring made last: the application's current one while the application keeps it (until
    // its next editing state or its quit); null before the first.
    EditorWiring* LastWiring() const { return wiring_; }
    // The windows of the traffic log and the MIDI setup, as they own them.
    MidiTrafficWindow::LogView& TrafficLogScreen() { return logWindow_; }
    SetupWindowScreen& SetupScreen() { return setupWindow_; }

private:
    // First: the parts below reach the windows through their owners.
    ToolWindows tools_;
    // The global settings window's owner, asked whether its window is shown.
    class ShownGlobals final : public GlobalsWindowShown {
    public:
        explicit ShownGlobals(const WindowOwner<::GlobalsWindow>& owner) : owner_(owner) {}
        bool GlobalsShown() const override;

    private:
        const WindowOwner<::GlobalsWindow>& owner_;
    };
    ShownGlobals shownGlobals_{tools_.Globals};
    // Where the question boxes and file dialogs go.
    DialogParent dialogParent_{tools_.Main, tools_.Banks.Bank};
    ShippedFileDialogs ownDialogs_{dialogParent_};
    FileDialogs& dialogs_;
    std::unique_ptr<ProgramLibrary::Services> libraryDialogs_;
    std::unique_ptr<LibraryCommands::View> libraryView_;
    std::unique_ptr<MidiInputTargets> input_;
    std::unique_ptr<MidiHostServices> host_;
    std::unique_ptr<UserQuestions> questions_;
    std::unique_ptr<ValueMenuHost> valueMenus_;
    MidiTrafficWindow::LogView logWindow_;
    SetupWindowScreen setupWindow_;
    EditorCommandsView::CursorMenus menus_;
    EditorWiring* wiring_ = nullptr;
};
