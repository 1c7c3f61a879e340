/*
 * Pins the editor's menu bar at three levels: the item tree that MenuEdit builds, the MenuHandlers
 * table that runs code by item name, and the Qt menu bar that MenuBarView makes from both. The
 * tree is compared with a fixed table of rows. Choosing an item, directly or by triggering its
 * QAction, must reach the handler added under its name. Item state changed in the model is checked
 * on the actions after Sync. The last test uses a bare MenuBarModel to check parent paths and
 * items that share a name but differ in index.
 */
#include "edit/MenuEdit.h"
#include "edit/view/MenuBarView.h"
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// One expected item: the name of its top menu, its own name, its text, and its shortcut in the
// model's Cmd spelling. A separator has the text "-" and an empty shortcut.
struct Row {
    const char* top;
    const char* name;
    const char* text;
    const char* shortcut;
};

// Every item under its top menu, in build order.
const Row kRows[] = {
    {"FileMenu", "ProgramLoadSingleProgram", "Load Single Program", "Cmd+0"},
    {"FileMenu", "ProgramSaveSingleProgram", "Save Single Program", "Cmd+S"},
    {"FileMenu", "FileSeparatorAfterPrograms", "-", ""},
    {"FileMenu", "m_File_ProgramBanks", "Program Banks", "F2"},
    {"FileMenu", "m_File_ProgramLibrary", "Virir Bank Manager/Librarian", "F3"},
    {"FileMenu", "m_File_PhantomBanks", "Phantom Banks", "F4"},
    {"FileMenu", "FileSeparatorAfterBanks", "-", ""},
    {"FileMenu", "FilePreferences", "Preferences", "Cmd+'"},
    {"FileMenu", "FileSeparatorBeforeQuit", "-", ""},
    {"FileMenu", "FileQuit", "Quit", "Cmd+Q"},
    {"EditMenu", "ToggleControls", "Sequencer/Controls     Home key", ""},
    {"EditMenu", "EditSeparatorAfterToggle", "-", ""},
    {"EditMenu", "meuCopyP", "Copy Program", "Cmd+C"},
    {"EditMenu", "EditPasteProgram", "Paste Program", "Cmd+V"},
    {"EditMenu", "ProgramWriteProgram", "Write Program", "Cmd+W"},
    {"EditMenu", "EditSeparatorAfterWrite", "-", ""},
    {"EditMenu", "meuRenP", "Rename Program", "Cmd+N"},
    {"EditMenu", "meuIniP", "Initialize Program", "Cmd+I"},
    {"MIDIMenu", "meuMIDISet", "MIDI Setup", "Cmd+M"},
    {"MIDIMenu", "MIDIGlobalSettings", "Global Settings", "Cmd+G"},
    {"MIDIMenu", "MIDISeparatorAfterSettings", "-", ""},
    {"MIDIMenu", "MIDIReceiveCurrentProgram", "Receive Current Program", "Cmd+R"},
    {"MIDIMenu", "MIDITransmitCurrentProgram", "Transmit Current Program", "Cmd+T"},
    {"OptionMenu", "OptionsProgramGenetics", "Program Genetics", "Cmd+Shift+G"},
    {"OptionMenu", "OptionsMorpher", "Morpher", "Cmd+Shift+M"},
    {"OptionMenu", "OptionSeparatorBeforePiano", "-", ""},
    {"OptionMenu", "OptionsVPiano", "V-Piano", "Cmd+P"},
    {"SnapShotMenu", "SnapShotAddSnapshot", "Add Snapshot", "Cmd+A"},
    {"SnapShotMenu", "SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A"},
    {"ModelMenu", "ModelVirirDesktop", "Rodud Ovuvovo", ""},
    {"ModelMenu", "ModelVirirKeyboard", "Vudor Idovazav", ""},
    {"ModelMenu", "ModelRereza4", "Rerez a4", ""},
    {"HelpMenu", "AppleAbout", "About", ""},
    {"HelpMenu", "HelpHelpOnLine", "Help On Line", ""},
    {"HelpMenu", "HelpRizured08OSUpdate", "Update Instrument OS...", ""},
};
}

// Walks the tree and kRows in step, so an item added, dropped or moved in MenuEdit needs the same
// change in the table and, if the number of items changes, in the total below.
TEST(MenuEdit, TopMenusAndItemsInBuildOrder)
{
    MenuEdit bar;
    std::vector<std::string> tops;
    // Name and text are joined so that one vector comparison covers both of them and their order.
    // The & is Qt's mark for a keyboard mnemonic.
    for (const auto& t : bar.Tops())
        tops.push_back(t->Name + "|" + t->Text);
    EXPECT_EQ(tops, (std::vector<std::string>{"FileMenu|&File", "EditMenu|&Edit", "MIDIMenu|MIDI", "OptionMenu|Options",
                                              "SnapShotMenu|Snap Shots", "ModelMenu|Model", "HelpMenu|Help"}));

    std::vector<const Row*> seen;
    size_t row = 0;
    for (const auto& top : bar.Tops())
        for (const auto& item : top->Children) {
            // Has to come before the indexing: with more items than rows it ends the test instead
            // of reading past the table. Too few items are caught by the row count after the loop.
            ASSERT_LT(row, std::size(kRows));
            const Row& r = kRows[row++];
            EXPECT_EQ(top->Name, r.top);
            EXPECT_EQ(item->Name, r.name);
            EXPECT_EQ(item->Text, r.text);
            EXPECT_EQ(item->Shortcut, r.shortcut) << r.name;
            EXPECT_TRUE(item->Visible);
            EXPECT_TRUE(item->AutoEnabled);
            EXPECT_FALSE(item->Checked);
            EXPECT_TRUE(item->Children.empty());
        }
    EXPECT_EQ(row, std::size(kRows));
    // The 7 top menus count as items too: 7 + 35 rows, separators included, makes 42.
    EXPECT_EQ(bar.AllItems().size(), 42u);
    EXPECT_EQ(bar.Find("FileQuit")->Type, MenuBarModel::Kind::Quit);
    // Preferences and About share one Kind, yet the Qt test below expects a different menu role
    // for each, so Kind alone does not settle the role.
    EXPECT_EQ(bar.Find("FilePreferences")->Type, MenuBarModel::Kind::ApplicationMenu);
    EXPECT_EQ(bar.Find("AppleAbout")->Type, MenuBarModel::Kind::ApplicationMenu);
}

// Choose returns false both for a separator, even with a handler added under its name, and for an
// item without a handler. The ran list proves that neither case called anything.
TEST(MenuEdit, HandlersByNameSkipSeparators)
{
    MenuEdit bar;
    MenuHandlers handlers;
    std::vector<std::string> ran;
    handlers.Add("ModelRereza4", [&](int) { ran.push_back("model"); return true; });
    handlers.Add("FileSeparatorAfterPrograms", [&](int) { ran.push_back("separator"); return true; });
    // The expected table has no item of this name: a handler may be added for an absent item and
    // just stays unused.
    handlers.Add("LayerCopyLayer", [&](int) { ran.push_back("layer"); return true; });

    EXPECT_TRUE(handlers.Choose(*bar.Find("ModelRereza4")));
    EXPECT_FALSE(handlers.Choose(*bar.Find("FileSeparatorAfterPrograms")));
    EXPECT_FALSE(handlers.Choose(*bar.Find("meuCopyP")));
    EXPECT_EQ(ran, std::vector<std::string>{"model"});
}

TEST(MenuEdit, QtBarCarriesShortcutsRolesAndRunsHandlers)
{
    MenuEdit bar;
    MenuHandlers handlers;
    int quit = 0, prefs = 0;
    handlers.Add("FileQuit", [&](int) { ++quit; return true; });
    handlers.Add("FilePreferences", [&](int) { ++prefs; return true; });
    QWidget window;
    // Declared after the model, the handlers and the parent window, so it is destroyed before
    // them.
    MenuBarView view(bar, handlers, &window);

    EXPECT_EQ(view.Bar()->actions().size(), 7);
    // Cmd turns into Ctrl and Option into Alt in the Qt sequence; on macOS Qt treats Ctrl as the
    // Command key. F2 passes through unchanged.
    EXPECT_EQ(view.ActionNamed("ProgramLoadSingleProgram")->shortcut(), QKeySequence("Ctrl+0"));
    EXPECT_EQ(view.ActionNamed("FilePreferences")->shortcut(), QKeySequence("Ctrl+'"));
    EXPECT_EQ(view.ActionNamed("SnapShotViewSnapShots")->shortcut(), QKeySequence("Ctrl+Shift+Alt+A"));
    EXPECT_EQ(view.ActionNamed("m_File_ProgramBanks")->shortcut(), QKeySequence("F2"));
    EXPECT_TRUE(view.ActionNamed("FileSeparatorAfterPrograms")->isSeparator());
    EXPECT_EQ(view.ActionNamed("FileQuit")->menuRole(), QAction::QuitRole);
    EXPECT_EQ(view.ActionNamed("FilePreferences")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(view.ActionNamed("AppleAbout")->menuRole(), QAction::AboutRole);
    // Qt's default role guesses from the text and can move an item into the macOS application
    // menu, so ordinary items need an explicit NoRole.
    EXPECT_EQ(view.ActionNamed("meuCopyP")->menuRole(), QAction::NoRole);

    view.ActionNamed("FileQuit")->trigger();
    view.ActionNamed("FilePreferences")->trigger();
    view.ActionNamed("meuCopyP")->trigger(); // no handler: nothing happens
    EXPECT_EQ(quit, 1);
    EXPECT_EQ(prefs, 1);

    bar.Find("ModelVirirDesktop")->Visible = false;
    bar.Find("ModelRereza4")->Checked = true;
    view.Sync();
    EXPECT_FALSE(view.ActionNamed("ModelVirirDesktop")->isVisible());
    EXPECT_TRUE(view.ActionNamed("ModelRereza4")->isChecked());
}

TEST(MenuBarModel, MissingParentIsAnError)
{
    MenuBarModel bar;
    bar.AddTop("Top", "Top");
    // The path lists parents from the top down; an unknown parent throws and is not created on the
    // fly.
    EXPECT_THROW(bar.AddItem({"Nope"}, "x", "x"), std::invalid_argument);
    auto sub = bar.AddItem({"Top"}, "Sub", "Sub");
    // Two items share the name Arr and are told apart by the last argument. The indexes need not
    // be consecutive: 0 and 2 are used here.
    bar.AddItem({"Top", "Sub"}, "Arr", "Bank A", {}, MenuBarModel::Kind::Plain, 0);
    bar.AddItem({"Top", "Sub"}, "Arr", "Bank C", {}, MenuBarModel::Kind::Plain, 2);
    MenuHandlers h;
    // Starts at -1, which is neither index, so a handler that did not run cannot pass for one that
    // did.
    int got = -1;
    h.Add("Arr", [&](int i) { got = i; return true; });
    // One handler serves both items; it is given the chosen item's index, here 2.
    EXPECT_TRUE(h.Choose(*bar.Find("Arr", 2)));
    EXPECT_EQ(got, 2);
    EXPECT_EQ(sub->Children.size(), 2u);
}
