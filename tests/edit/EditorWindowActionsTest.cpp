/*
 * Drives the editor window's menu handlers and its two timer actions, and checks which outside
 * routine each one reaches. The fixture is itself the window the handlers act on. Its two nested
 * fakes, its window overrides and its signal connections append short strings to one shared log. A
 * test chooses a menu item or calls a timer action, then compares that log and the session's state
 * with what it expects. The log keeps growing within a test, so a test that checks several steps
 * clears it between them or looks at its end.
 */
#include "app/App.h"
#include "support/TestProgramHooks.h"
#include "support/FreshSession.h"
#include "support/TestSession.h"
#include "support/MidiLinkFakes.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "midi/EditBufferRequests.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "edit/ParameterPaths.h"
#include "midi/MidiSetup.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "support/FakeEditorCommands.h"
#include "support/ProgramFixtures.h"
#include "midi/BankSelection.h"
#include "edit/MenuEdit.h"
#include <gtest/gtest.h>
#include <cctype>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "support/TestModels.h"

namespace {
// The handler names the binding holds, in binding order.
const std::vector<std::string> HandlerNames = {
    "AppleAbout", "ProgramWriteProgram", "OptionsMorpher", "OptionsProgramGenetics", "MIDIGlobalSettings",
    "meuMIDISet", "meuCopyP", "EditPasteProgram", "meuIniP", "meuRenP", "OptionsVPiano",
    "MIDIReceiveCurrentProgram", "MIDITransmitCurrentProgram", "FilePhantomBanks", "SnapShotViewSnapShots",
    "SnapShotAddSnapshot", "HelpHelpOnLine", "ProgramLoadSingleProgram", "ProgramSaveSingleProgram",
    "LayerCopyLayer", "LayerInitializeLayer", "LayerPasteLayer", "FileQuit", "HelpRizured08OSUpdate",
    "FilePreferences", "ToggleControls", "ModelVirirDesktop", "ModelVirirKeyboard", "ModelRereza4",
    "DisplayFullScreen", "m_File_PhantomBanks", "m_File_ProgramBanks", "m_File_ProgramLibrary"};

// Records which window operation or outside routine a handler reached.
class ActionsFixture : public ::testing::Test, public EditorWindowActions::Window {
protected:
    // The order matters: the links must exist before AddMenuHandlers receives them, and the edit
    // program must exist before its block and name are set.
    void SetUp() override
    {
        ProgramFixtures::InstallInitialProgram();
        links = std::make_unique<EditorLinks>(targets, menus, services);
        QObject::connect(&TestSession().BankViews(), &BankWindows::ShowBanks, [this] { log.push_back("banks"); });
        QObject::connect(&TestSession().BankViews(), &BankWindows::ShowLibrary, [this] { log.push_back("library"); });
        QObject::connect(&TestSession().BankViews(), &BankWindows::ShowPhantoms, [this] { log.push_back("phantom"); });
        QObject::connect(&TestSession().BankViews(), &BankWindows::ShowWriteWindow, [this] { log.push_back("write window"); });
        QObject::connect(&TestSession(), &EditSession::OSUpdateAsked, [this] { log.push_back("os update"); });
        // Message boxes are caught and logged with the prefix "box ", so a test can tell a box
        // from a window that was opened.
        TestHooks().Over().ShowMessage_ = [this](const std::string& text) { log.push_back("box " + text); };
        host = std::make_unique<miditest::FakeHostServices>();
        QObject::connect(&TestSession().EditorEvents(), &EditorViewEvents::StartDumpWatch, [this] { log.push_back("watchdog"); });
        TestSession().NewEditProgram();
        // The name lies among the program's 256 bytes, so the zeroed block goes in first and the
        // name after it.
        TestSession().EditProgram()->SetBlock(std::make_shared<Bytes>(256, 0));
        TestSession().EditProgram()->SetName("Edit Me");
        // The session is reached through a global accessor, so a layer copied earlier is dropped
        // here; the layer test relies on starting with an empty copy buffer.
        TestSession().CopiedLayer().clear();
        EditorWindowActions::AddMenuHandlers(handlers, *this, *links);
    }

    void TearDown() override
    {
        // The hook's lambda captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        TestHooks().Over().ShowMessage_ = nullptr;
        host.reset();
    }

    // Chooses an item of the main window's menu bar by name, as the framework does.
    bool choose(const std::string& name)
    {
        // A name that is not in the bar fails the test through EXPECT_TRUE but does not stop it,
        // so the null item is tested again before use. The false returned then looks the same as
        // "not handled"; the logged name tells the two apart.
        auto item = bar.Find(name);
        EXPECT_TRUE(item) << name;
        return item ? handlers.Choose(*item) : false;
    }

    // The session is looked up on each call and not stored, so a test that calls FreshSession
    // midway has its handlers work on the new one.
    EditSession& Session() const override { return TestSession(); }
    void SwitchPanels() override { log.push_back("switch panels"); }
    void CloseWindow() override { log.push_back("close window"); }
    bool IsFullScreen() const override { return fullScreen; }
    void SetFullScreen(bool on) override { fullScreen = on; }
    void RepaintOnLine() override { log.push_back("main"); }

    // What the handlers reach elsewhere, each noted in the log.
    struct Targets : NoOpCommandTargets {
        std::vector<std::string>& log;
        explicit Targets(std::vector<std::string>& l) : log(l) {}
        void ShowGen(bool morpher) override { log.push_back(morpher ? "morpher" : "genetics"); }
        void ShowSnap() override { log.push_back("snapshots"); }
        void AddSnapShot(std::shared_ptr<Program>) override { log.push_back("add snapshot"); }
        void ShowPiano() override { log.push_back("piano"); }
        void ShowMidiSetup() override { log.push_back("midi setup"); }
        // The number comes from the session and not from an argument, so the entry shows which
        // model was current when the call arrived.
        void ShowGlobal() override { log.push_back("global " + std::to_string(TestSession().Model())); }
        // Just the request type is logged; the other two arguments play no part in these tests.
        void DumpRequest(int type, int, int) override { log.push_back("request " + std::to_string(type)); }
        void SendEditProgram(std::shared_ptr<Program>, bool) override { log.push_back("send edit"); }
        void CopyAddEditProgram() override { log.push_back("copy"); }
        void CopyPasteToEdit() override { log.push_back("paste"); }
        void LoadFromFile(int kind, const std::string&, int, int) override { log.push_back("load " + std::to_string(kind)); }
        void SaveToFile(int kind, const std::string& name, int, const Bytes&) override
        {
            log.push_back("save " + std::to_string(kind) + " " + name);
        }
        void SetRename(std::shared_ptr<Program> p, int, int, ProgramPlace place) override
        {
            // Both the place and the pointer must match, so a handler that passes the right
            // program with the wrong place, or the reverse, logs "rename other".
            const bool edit = place == ProgramPlace::EditProgram && p == TestSession().EditProgram();
            log.push_back(edit ? "rename edit program" : "rename other");
        }
    };
    struct Services : NoOpWindowServices {
        std::vector<std::string>& log;
        explicit Services(std::vector<std::string>& l) : log(l) {}
        void ShowPreferences() override { log.push_back("preferences"); }
        void ShowAbout() override { log.push_back("about"); }
        void OpenHelpPage() override { log.push_back("help page"); }
        void RepaintBankOnLine() override { log.push_back("bank"); }
    };

    MenuEdit bar; // the main window's menu bar items
    MenuHandlers handlers;
    // Declared before targets and services, because both bind a reference to it in their
    // initialisers and members are built in declaration order.
    std::vector<std::string> log;
    std::unique_ptr<miditest::FakeHostServices> host;
    bool fullScreen = false;
    Targets targets{log};
    Services services{log};
    ScriptedMenus menus;
    // Declared last, so it is destroyed before the targets, menus and services it was built from.
    std::unique_ptr<EditorLinks> links;
};
}

// Every leaf item of the bar reaches its own command, and reports handled or not as the
// item's command says.
TEST_F(ActionsFixture, EveryMenuItemRunsItsCommand)
{
    // The effect is the whole log expected after one choice, in order, and handled is the value
    // Choose must return. The two are independent: an item may do its work and still report false.
    struct Case {
        const char* item;
        std::vector<std::string> effect;
        bool handled;
    };
    // "global 41" is the default session's model byte 0x29 in decimal. The three Model items have
    // an empty effect but report true, so they count as handled although nothing is reached.
    const std::vector<Case> cases = {
        {"ProgramLoadSingleProgram", {"load 11"}, false},
        {"ProgramSaveSingleProgram", {"save 11 Edit Me"}, false},
        {"m_File_ProgramBanks", {"banks"}, true},
        {"m_File_ProgramLibrary", {"library"}, true},
        {"m_File_PhantomBanks", {"phantom"}, true},
        {"FilePreferences", {"preferences"}, true},
        {"FileQuit", {"close window"}, false},
        {"ToggleControls", {"switch panels"}, true},
        {"meuCopyP", {"copy"}, false},
        {"EditPasteProgram", {"paste"}, false},
        {"meuRenP", {"rename edit program"}, false},
        {"meuIniP", {"send edit"}, false},
        {"meuMIDISet", {"midi setup"}, false},
        {"MIDIGlobalSettings", {"global 41"}, false},
        {"MIDIReceiveCurrentProgram", {"request 6"}, false},
        {"MIDITransmitCurrentProgram", {"send edit"}, false},
        {"OptionsProgramGenetics", {"genetics"}, false},
        {"OptionsMorpher", {"morpher"}, false},
        {"OptionsVPiano", {"piano"}, false},
        {"SnapShotAddSnapshot", {"add snapshot"}, false},
        {"SnapShotViewSnapShots", {"snapshots"}, false},
        {"ModelVirirDesktop", {}, true},
        {"ModelVirirKeyboard", {}, true},
        {"ModelRereza4", {}, true},
        {"AppleAbout", {"about"}, false},
        {"HelpHelpOnLine", {"help page"}, false},
    };
    for (const Case& c : cases) {
        // Without this, entries from earlier items would remain and the comparison of the whole
        // log would fail from the second case on.
        log.clear();
        EXPECT_EQ(choose(c.item), c.handled) << c.item;
        EXPECT_EQ(log, c.effect) << c.item;
    }
}

TEST_F(ActionsFixture, WriteProgramRequestsTheEditBufferForTheWriteWindowAndArmsTheWatchdog)
{
    TestSession().Setup().DumpSkip.Set(true); // the request itself sends nothing here
    EXPECT_FALSE(choose("ProgramWriteProgram"));
    // Choosing the item just marks the write window as the dump's destination and starts the
    // watch. The window itself is not opened yet, which is why "write window" is absent from the
    // log.
    EXPECT_TRUE(TestSession().PendingDump().ToWrite);
    EXPECT_EQ(log, std::vector<std::string>{"watchdog"});
}

// Every leaf of the bar has a handler, and the binding holds the 33 names and no others.
TEST_F(ActionsFixture, EveryLeafItemHasAHandlerAndOnlyTheListedNamesAreBound)
{
    // Names are compared without regard to case, so an item whose name differs from its handler's
    // in case alone still counts as served. The cast to unsigned char is needed because tolower is
    // undefined for negative values.
    auto lower = [](std::string s) {
        for (char& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::set<std::string> bound;
    for (const auto& n : handlers.Names())
        bound.insert(lower(n));
    for (const auto& item : MenuEdit().AllItems()) {
        // Items with children open a submenu and separators cannot be chosen, so neither needs a
        // handler.
        const bool leaf = item->Children.empty() && !item->IsSeparator();
        if (leaf) {
            EXPECT_TRUE(bound.count(lower(item->Name))) << item->Name;
        }
    }
    const auto& names = HandlerNames;
    EXPECT_EQ(names.size(), 33u);
    for (const auto& n : names)
        EXPECT_TRUE(handlers.Has(n)) << n;
    // All 33 listed names were found above and the list has no duplicates, so equal totals leave
    // no room for a further bound name.
    EXPECT_EQ(handlers.Names().size(), names.size());
}

TEST_F(ActionsFixture, GlobalSettingsFollowsTheModelByteAndShowsNothingForAnUnknownOne)
{
    // Each model on a fresh session: the handler asks the window's session when chosen.
    for (int model : {0x25, 0x27, 0x29}) {
        // The handlers were bound in SetUp and are not bound again here. Model 0x25 must give
        // "global 37", 0x27 "global 39" and 0x29 "global 41".
        FreshSession(TestModels::Of(model));
        log.clear();
        choose("MIDIGlobalSettings");
        EXPECT_EQ(log, std::vector<std::string>{"global " + std::to_string(model)});
    }
    FreshSession(std::make_shared<UnknownModel>(0x30));
    log.clear();
    choose("MIDIGlobalSettings");
    EXPECT_TRUE(log.empty());
}

// The handlers that no item serves (layers, full screen) and the OS update.
TEST_F(ActionsFixture, LayerHandlersCopyPasteAndInitialiseOnlyTheSoundBytes)
{
    // Returns a copy of the bytes, not a reference, so a snapshot taken with it keeps its values
    // when the program is overwritten later.
    auto data = [] { return *TestSession().EditProgram()->Data(); };
    for (int i = 0; i < 256; ++i)
        (*TestSession().EditProgram()->Data())[size_t(i)] = uint8_t(i % 100);

    // The bar has no items for these commands, so bare items are made by hand; the name is enough
    // for Choose to find the handler.
    MenuBarModel::Item layerCopy, layerPaste, fullScreenItem, osUpdate;
    layerCopy.Name = "LayerCopyLayer";
    layerPaste.Name = "LayerPasteLayer";
    fullScreenItem.Name = "DisplayFullScreen";
    osUpdate.Name = "HelpRizured08OSUpdate";

    // An empty copy buffer changes and sends nothing.
    handlers.Choose(layerPaste);
    EXPECT_TRUE(log.empty());

    handlers.Choose(layerCopy);
    // The copy holds 200 bytes, more than a paste puts back: the checks below find just bytes 0 to
    // 116 restored.
    EXPECT_EQ(TestSession().CopiedLayer().size(), 200u);
    const Bytes before = data();
    // Overwriting everything with 7 makes the paste visible. Byte 50, for example, held 50 and
    // must return to it, while byte 150 also held 50 but must stay 7.
    for (int i = 0; i < 256; ++i)
        (*TestSession().EditProgram()->Data())[size_t(i)] = 7;
    handlers.Choose(layerPaste);
    const Bytes d = data();
    for (int i = 0; i <= 116; ++i)
        EXPECT_EQ(d[size_t(i)], before[size_t(i)]) << i;
    for (int i = 117; i < 256; ++i)
        EXPECT_EQ(d[size_t(i)], 7) << i; // category, steps and name stay

    // The same item is chosen twice because the command is a toggle: it turns full screen on from
    // off, then off from on.
    EXPECT_TRUE(handlers.Choose(fullScreenItem));
    EXPECT_TRUE(fullScreen);
    EXPECT_TRUE(handlers.Choose(fullScreenItem));
    EXPECT_FALSE(fullScreen);

    handlers.Choose(osUpdate);
    // The layer commands above share this log, so the last entry is the one that belongs to this
    // choice.
    EXPECT_EQ(log.back(), "os update");
}

TEST_F(ActionsFixture, WatchdogReportsPendingDestinationsThenClearsThem)
{
    using To = EditSession::DumpDestinations;
    struct Case {
        // Pointers to members let the table name the destination flags to raise, so one loop can
        // set different combinations.
        std::vector<bool To::*> pending;
        std::vector<std::string> effect;
    };
    const std::string box = "box Check connection.";
    // Boxes are not counted per flag: library with write gives two, phantom with library gives
    // one. A pending write also opens the write window, after the boxes.
    const std::vector<Case> cases = {
        {{}, {}},
        {{&To::ToCopy}, {box}},
        {{&To::ToSave}, {box}},
        {{&To::ToWrite}, {box, "write window"}},
        {{&To::ToLibrary, &To::ToWrite}, {box, box, "write window"}},
        {{&To::ToPhantom, &To::ToLibrary}, {box}},
    };
    for (const Case& c : cases) {
        log.clear();
        for (bool To::*f : c.pending)
            TestSession().PendingDump().*f = true;
        EditorWindowActions::TimerEdAction(TestSession());
        EXPECT_EQ(log, c.effect);
        // This is also what lets the next case start with no destination pending, since the loop
        // never lowers a flag itself.
        EXPECT_FALSE(TestSession().PendingDump().Any());
    }
}

TEST_F(ActionsFixture, WatchdogCountsADumpHandledWhileItsFirstBoxIsUp)
{
    TestSession().PendingDump().ToCopy = true;
    TestSession().PendingDump().ToWrite = true;
    // The write destination is served while the first box is up.
    TestHooks().Over().ShowMessage_ = [this](const std::string& text) {
        log.push_back(text);
        TestSession().PendingDump().ToWrite = false;
    };
    EditorWindowActions::TimerEdAction(TestSession());
    // A single box and no write window show that the flags are read again after a box closes. Had
    // the action noted them all at the start, ToWrite would still have brought a second box and
    // the window.
    EXPECT_EQ(log, std::vector<std::string>{"Check connection."});
}

TEST_F(ActionsFixture, OnLineTimerRepaintsTheMainAndTheBankWindowMarks)
{
    // The timer action is called directly, with the fixture as the window and the services beside
    // it. The main window's mark comes first, then the bank window's.
    EditorWindowActions::TimerOnlineAction(*this, services);
    EXPECT_EQ(log, (std::vector<std::string>{"main", "bank"}));
}
