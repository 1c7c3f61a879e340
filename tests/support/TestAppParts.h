#pragma once
#include "app/AppParts.h"
#include "app/AppWiring.h"
#include "library/PhantomCollection.h"
#include "library/ProgramDrag.h"
#include "support/QuietPhantomServices.h"
#include "support/QuietSnapshotServices.h"
#include "model/DataFiles.h"
#include "support/TestFileDialogs.h"
#include "support/TestLibraryHooks.h"

#include "support/TestMidiRoutes.h"
#include "support/TestMidiSystem.h"
#include "support/TestProgramHooks.h"
#include "support/TestSaveDelay.h"
#include "sequencer/SequenceTemplates.h"

// The application's parts for the engine tests, which link no windows: the Phantom store asks
// nothing and its copies go nowhere (its file is the shipped one's), the drag controller reaches no window, there is no
// generator window to save, and the snapshot list has no window (frameless files still go to
// the SysEx library reader); the library is made with TestLibrary(); what the connections hand
// up goes where a test points it.
class TestAppParts final : public AppParts {
public:
    std::shared_ptr<PhantomCollection> MakePhantomStore(EditSession& session, ProgramLibrary&) override
    {
        struct Made {
            QuietPhantomServices Services;
            PhantomCollection Collection;
            explicit Made(EditSession& s) : Services(s), Collection(s, Services) {}
        };
        auto made = std::make_shared<Made>(session);
        return std::shared_ptr<PhantomCollection>(made, &made->Collection);
    }
    std::shared_ptr<ProgramDrag> MakeProgramDrag(EditSession& session, PhantomCollection&) override
    {
        struct Made {
            NoDragTargets Targets;
            ProgramDrag Drag;
            explicit Made(EditSession& s) : Drag(s, Targets) {}
        };
        auto made = std::make_shared<Made>(session);
        return std::shared_ptr<ProgramDrag>(made, &made->Drag);
    }
    void SaveGeneratorSettings() override {}
    std::unique_ptr<SnapshotServices> MakeSnapshotServices(EditSession&, ProgramLibrary&, FileCommands&, MenuPresenter&) override
    {
        return std::make_unique<NoSnapshotWindow>();
    }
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
    std::unique_ptr<SeqShared::TemplateTargets> MakeTemplateFiles(FileCommands&) override { return std::make_unique<NoTemplateFiles>(); }
    SetupWindowView& SetupWindow() override { return TestSetupViews(); }
    MenuPresenter& Menus() override { return TestMenus(); }
    std::unique_ptr<SaveDelay> MakeSaveDelay(std::function<void()> ended) override
    {
        return std::make_unique<TestSaveDelay>(std::move(ended));
    }
    // No windows: no session is wired.
    std::unique_ptr<AppWiring> MakeWiring(SessionParts&, MenuPresenter&) override { return nullptr; }

    struct NoTemplateFiles final : SeqShared::TemplateTargets {
        std::optional<Bytes> LoadFromFile(int, const std::string&, int, int) override { return std::nullopt; }
        void SaveToFile(int, const std::string&, int, const Bytes&) override {}
    };

    struct NoSnapshotWindow final : QuietSnapshotServices {
        void LoadLibrarySysexFile(const Bytes& data) override { DataFiles::LoadLibrarySysexFile(data); }
    };

    // The program lists the drags reach, with no window behind them: no children, no Phantom bank.
    struct NoDragTargets final : ProgramDragTargets {
        const Program* Kid(int64_t) override { return nullptr; }
        const Program* TopKid(int64_t) override { return nullptr; }
        void AddToTopOf(const Program&) override {}
        bool PhantomActive() override { return false; }
        bool AssertBp(int64_t&, int64_t&) override { return false; }
        Program* PhantomProgram(int64_t) override { return nullptr; }
        void UpdateRow(int64_t) override {}
        void LibListRefresh() override {}
    };
};
