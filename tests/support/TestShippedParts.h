#pragma once
#include "app/App.h"
#include "app/view/EditorWiring.h"
#include "app/view/ShippedAppParts.h"
#include "controls/view/WindowSight.h"
#include "library/SnapshotServices.h"
#include "sequencer/SequenceTemplates.h"
#include "support/TestFileDialogs.h"
#include "support/TestLibraryHooks.h"
#include "support/TestMidiRoutes.h"
#include "support/TestMidiSystem.h"
#include "support/TestProgramHooks.h"
#include "support/TestSaveDelay.h"
#include "support/TestApp.h"
#include "support/TestEditorViews.h"
#include "model/ValueMenuHost.h"

// The shipped question boxes, for a test that shows them (null without the shipped parts).
inline UserQuestions*& ShippedQuestions()
{
    static UserQuestions* questions = nullptr;
    return questions;
}

// The shipped parts of the windows' side, but the library is made with TestLibrary(), behind
// which the shipped dialogs and list view answer what a test leaves unset; what the parts hand
// the connections goes through the tests' routes: to the windows unless a test points them
// elsewhere (the question box never to a modal box).
class TestShippedParts final : public AppParts {
public:
    TestShippedParts() : shipped_(TestDialogs())
    {
        TestLibrary().Behind(&shipped_.LibraryServices(), &shipped_.LibraryView());
        TestInputs().program = &shipped_.InputTargets();
        TestHost().program = &shipped_.MidiHost();
        TestLogViews().program = &shipped_.TrafficLogWindow();
        TestSetupViews().program = &shipped_.SetupWindow();
        TestMenus().program = &shipped_.Menus();
        Made() = this;
        TestDialogs().program = &windowsDialogs_;
        ShippedQuestions() = &shipped_.Questions();
        ResetTestRoutes();
    }
    ~TestShippedParts() override
    {
        TestLibrary().Behind(nullptr, nullptr);
        TestDialogs().program = nullptr;
        ShippedQuestions() = nullptr;
        TestSetupViews().program = TestSetupViews().to = nullptr;
        TestMenus().program = nullptr;
        Made() = nullptr;
    }
    // The parts the test program's main made: the windows of the traffic log and the MIDI setup.
    static TestShippedParts*& Made()
    {
        static TestShippedParts* made = nullptr;
        return made;
    }
    MidiTrafficWindow::LogView& TrafficLogScreen() { return shipped_.TrafficLogScreen(); }
    SetupWindowScreen& SetupScreen() { return shipped_.SetupScreen(); }
    std::shared_ptr<PhantomCollection> MakePhantomStore(EditSession& session, ProgramLibrary& library) override
    {
        return shipped_.MakePhantomStore(session, library);
    }
    std::shared_ptr<ProgramDrag> MakeProgramDrag(EditSession& session, PhantomCollection& phantoms) override
    {
        return shipped_.MakeProgramDrag(session, phantoms);
    }
    void SaveGeneratorSettings() override { shipped_.SaveGeneratorSettings(); }
    std::unique_ptr<SnapshotServices> MakeSnapshotServices(EditSession& session, ProgramLibrary& library, FileCommands& files,
                                                           MenuPresenter& menus) override
    {
        return shipped_.MakeSnapshotServices(session, library, files, menus);
    }
    ProgramLibrary::Services& LibraryServices() override { return TestLibrary(); }
    LibraryCommands::View& LibraryView() override { return TestLibrary(); }
    MidiInputTargets& InputTargets() override { return TestInputs(); }
    MidiHostServices& MidiHost() override { return TestHost(); }
    FileDialogs& Dialogs() override { return TestDialogs(); }
    TrafficLogView& TrafficLogWindow() override { return TestLogViews(); }
    std::unique_ptr<MidiBackEnd> MakeBackEnd(MidiReceiver& feeds) override { return TestMidiSystem::MakeBackEnd(feeds); }
    // The session asks the tests' hooks. The question boxes are never the shipped ones unless a
    // test asks for them.
    UserQuestions& Questions() override { return TestHooks(); }
    // The menus a test scripts (TestViews().ValuePopup) go to the test; the others pop up as
    // shipped once the shipped windows are wired, and are dismissed before.
    ValueMenuHost& ValueMenus() override { return menus_; }
    const GlobalsWindowShown& GlobalsWindow() override { return shipped_.GlobalsWindow(); }
    std::unique_ptr<SeqShared::TemplateTargets> MakeTemplateFiles(FileCommands& files) override { return shipped_.MakeTemplateFiles(files); }
    ToolWindows& Tools() { return shipped_.Tools(); }
    SetupWindowView& SetupWindow() override { return TestSetupViews(); }
    MenuPresenter& Menus() override { return TestMenus(); }
    std::unique_ptr<SaveDelay> MakeSaveDelay(std::function<void()> ended) override
    {
        return std::make_unique<TestSaveDelay>(std::move(ended));
    }
    // The shipped wiring for the sessions made from now on when wire, else none; each test
    // starts with none (WiredSession()).
    void WireSessions(bool wire) { wire_ = wire; }
    std::unique_ptr<AppWiring> MakeWiring(SessionParts& session, MenuPresenter& menus) override
    {
        // The watch the last start-up left goes with the wiring it watched.
        Sight.reset();
        return wire_ ? shipped_.MakeWiring(session, menus) : nullptr;
    }
    // The wiring of the application's session, null when it has none.
    EditorWiring* Wired() const { return TestApp().Wiring() ? shipped_.LastWiring() : nullptr; }
    // The watch on unseen windows the last start-up left (AppView::Start), kept as the editor
    // keeps it: until the wiring goes.
    std::unique_ptr<WindowSight> Sight;

private:
    bool wire_ = false;
    ShippedAppParts shipped_;
    DialogParent dialogParent_{shipped_.Tools().Main, shipped_.Tools().Banks.Bank};
    ShippedFileDialogs windowsDialogs_{dialogParent_};
    struct Menus final : ValueMenuHost {
        ValueMenuHost& shipped;
        explicit Menus(ValueMenuHost& s) : shipped(s) {}
        int64_t ValueMenu(const ValueCaptions::MenuItem& root, int64_t offsetX) override
        {
            if (TestViews().ValuePopup || !TestApp().Wiring())
                return TestViews().ValueMenu(root, offsetX);
            return shipped.ValueMenu(root, offsetX);
        }
    } menus_{shipped_.ValueMenus()};
};

// The shipped MIDI setup window and traffic log window of the view tests' application.
inline SetupWindowScreen& ShippedSetupScreen() { return TestShippedParts::Made()->SetupScreen(); }
inline MidiTrafficWindow::LogView& ShippedLogScreen() { return TestShippedParts::Made()->TrafficLogScreen(); }
