#pragma once
#include "app/AppParts.h"
#include "app/AppWiring.h"
#include "support/HookSinks.h"
#include "support/QuietSnapshotServices.h"
#include "model/DataFiles.h"
#include "support/TestFileDialogs.h"
#include "support/TestLibraryHooks.h"

#include "support/TestMidiRoutes.h"
#include "support/TestMidiSystem.h"
#include "support/TestProgramHooks.h"
#include "support/TestSaveDelay.h"
#include "sequencer/SequenceTemplates.h"

// The application's parts for the engine tests, which link no windows: no drag controller, no
// Phantom store and no generator window to save; opened template files are kept here, and the
// snapshot list has no window (frameless files still go to the SysEx library reader); the
// library is made with TestLibrary(); what the connections hand up goes where a test points it.
class TestAppParts final : public AppParts {
public:
    std::shared_ptr<ProgramDrag> MakeProgramDrag(App&) override { return nullptr; }
    std::shared_ptr<PhantomCollection> MakePhantomStore(App&) override { return nullptr; }
    void SaveGeneratorSettings(App&) override {}
    void LoadSequenceTemplates(App&, const Bytes& data) override { templates = data; }
    std::unique_ptr<SnapshotServices> MakeSnapshotServices(App&) override { return std::make_unique<NoSnapshotWindow>(); }
    ProgramLibrary::Services& LibraryServices() override { return TestLibrary(); }
    LibraryCommands::View& LibraryView() override { return TestLibrary(); }
    MidiInputTargets& InputTargets() override { return TestInputs(); }
    MidiHostServices& MidiHost() override { return TestHost(); }
    FileDialogs& Dialogs() override { return TestDialogs(); }
    TrafficLogView& TrafficLogWindow() override { return TestLogViews(); }
    std::unique_ptr<MidiBackEnd> MakeBackEnd(MidiReceiver& feeds) override { return TestMidiSystem::MakeBackEnd(feeds); }
    UserQuestions& Questions() override { return TestHooks(); }
    ValueMenuHost& ValueMenus() override { return TestValueMenus(); }
    const GlobalsWindowShown& GlobalsWindow() override { return NoGlobalsWindowShown(); }
    std::unique_ptr<LibrarySink> MakeLibrarySink(App&) override { return std::make_unique<HookLibrarySink>(); }
    std::unique_ptr<PhantomBankSink> MakePhantomSink(App&) override { return std::make_unique<HookPhantomSink>(); }
    std::unique_ptr<SeqShared::TemplateTargets> MakeTemplateFiles(App&) override { return std::make_unique<NoTemplateFiles>(); }
    SetupWindowView& SetupWindow() override { return TestSetupViews(); }
    MenuPresenter& Menus() override { return TestMenus(); }
    std::unique_ptr<SaveDelay> MakeSaveDelay(std::function<void()> ended) override
    {
        return std::make_unique<TestSaveDelay>(std::move(ended));
    }
    // No windows: no session is wired.
    std::unique_ptr<AppWiring> MakeWiring(App&) override { return nullptr; }
    Bytes templates;

    struct NoTemplateFiles final : SeqShared::TemplateTargets {
        void LoadFromFile(int, const std::string&, int, int) override {}
        void SaveToFile(int, const std::string&, int, const Bytes&) override {}
    };

    struct NoSnapshotWindow final : QuietSnapshotServices {
        void LoadLibrarySysexFile(const Bytes& data) override { DataFiles::LoadLibrarySysexFile(data); }
    };
};
