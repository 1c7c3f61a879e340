#include "support/TestEditorViews.h"
#include "ForwardingGenerators.h"
#include "support/TestToolWindows.h"
#include "support/FakeEditorCommands.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "GenFixture.h"
#include "model/EditSession.h"
#include "model/RunFolders.h"
#include "app/App.h"
#include "app/ClickTimer.h"
#include "model/QuitAndSave.h"
#include "model/AppFolders.h"
#include "controls/view/ArrowButton.h"
#include "controls/view/LedCheck.h"
#include "controls/view/CommandButton.h"
#include "controls/view/ProgramGridView.h"
#include "controls/view/OffspringList.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "edit/ParameterPaths.h"
#include "midi/MidiSetup.h"
#include "generators/view/GenFiltersPanel.h"
#include "generators/view/FilterEntryGrid.h"
#include "generators/view/GenViewPanel.h"
#include "generators/view/GenScrollBar.h"
#include "generators/view/PadControl.h"
#include "generators/view/GeneratorsWindow.h"
#include "generators/view/GeneticsPanel.h"
#include "midi/ProgramSend.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "support/Child.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QTest>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace {

// The main window's side of the menu handlers, for choosing the shipped menu items.
struct NoWindow : EditorWindowActions::Window {
    EditSession& Session() const override { return TestSession(); }
    void SwitchPanels() override {}
    void CloseWindow() override {}
    bool IsFullScreen() const override { return false; }
    void SetFullScreen(bool) override {}
    void RepaintOnLine() override {}
};

// The editor as shipped, with the user banks filled and the instrument on the loopback.
class GeneticsWindow : public GenTest {
protected:
    void SetUp() override
    {
        GenTest::SetUp();
        ASSERT_TRUE(prefs.isValid());
        QDir().mkpath(prefs.filePath("bin"));
        QDir().mkpath(prefs.filePath("config/Rerez A4"));
        RunFolders::OfThisRun().Executable = prefs.filePath("bin").toStdString() + "/";
        RunFolders::OfThisRun().Config = prefs.filePath("config").toStdString() + "/";
        for (int b = 0; b <= 3; ++b)
            for (int p = 0; p < 128; ++p) {
                TestSession().SetSlot(b, p, std::make_shared<Program>());
                slot(b, p)->SetBlock(std::make_shared<Bytes>(
                    ProgramFixtures::SampleData(unsigned(b * 128 + p + 1), "Prog " + std::to_string(b * 128 + p), 1)));
            }
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        TestLink().Ports().OutPortName = "Peer In";
        TestLink().Ports().InPortName = "Peer Out";
        rig.Start();
    }
    void TearDown() override
    {
        delete ShippedTools().Generators.Window();
        RunFolders::OfThisRun().Executable = {};
        RunFolders::OfThisRun().Config = {};
        GenTest::TearDown();
    }

    // Whole SysEx messages the instrument received.
    std::vector<Bytes> Dumps() const
    {
        Bytes all;
        for (const auto& b : rig.Received())
            all.insert(all.end(), b.begin(), b.end());
        std::vector<Bytes> out;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == 0xF0) {
                size_t j = i;
                while (j < all.size() && all[j] != 0xF7)
                    ++j;
                out.emplace_back(all.begin() + long(i), all.begin() + long(std::min(j + 1, all.size())));
                i = j;
            }
        return out;
    }

    static void Click(CommandButton* b)
    {
        b->MouseDown(3, 3);
        b->MouseUp(3, 3);
    }
    static void ChooseRow(ProgramGridView* grid, int row)
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(40, row * 22 + 11));
    }

    QTemporaryDir prefs;
    std::vector<std::string> messages;
    miditest::LoopbackRig rig;
};

TEST_F(GeneticsWindow, StartUpWiresTheGeneticsCommandAndTheQuitSave)
{
    EXPECT_TRUE(TestApp().Wiring());
}

TEST_F(GeneticsWindow, BreedingAuditioningAndKeepingChildrenFromTheShippedCommand)
{
    NoWindow main;
    MenuHandlers handlers;
    EditorWindowActions::AddMenuHandlers(handlers, main, WiredLinks());
    MenuBarModel::Item item;
    item.Name = "OptionsProgramGenetics"; // the menu item Program Genetics
    handlers.Choose(item);
    GeneratorsWindow* w = ShippedTools().Generators.Window();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Program Genetics");
    EXPECT_EQ(w->size(), QSize(1100, 640));
    GeneticsPanel* g = w->SndMut();
    ASSERT_TRUE(g->Loaded());
    EXPECT_EQ(g->geometry(), QRect(0, 0, 1100, 640));
    EXPECT_EQ(Child<OffspringList>(*g, "Kids").height(), 350);
    EXPECT_EQ(g->FiltersPanel()->height(), 620);
    EXPECT_EQ(Child<ProgramGridView>(*g, "MotherGrid").Model()->Rows(), 128);
    EXPECT_EQ(Child<ProgramGridView>(*g, "MotherGrid").Model()->FDrawRow(0).Cells[0].Text, "A: 001");
    EXPECT_EQ(Child<ProgramGridView>(*g, "MotherGrid").Model()->FDrawRow(0).Cells[1].Text, slot(0, 0)->Name());
    EXPECT_TRUE(Child<CommandButton>(*g, "ButM", 3).isVisible());
    EXPECT_EQ(Child<CommandButton>(*g, "ButGen", 2).Caption(), "Mutate");
    EXPECT_FALSE(Child<ArrowButton>(*g, "ToTopArrow").isVisible());
    EXPECT_TRUE(Child<QCheckBox>(*g, "AutoA").isChecked());

    // Without both parents the run only complains.
    ChooseRow(&Child<ProgramGridView>(*g, "FatherGrid"), 1);
    Click(&Child<CommandButton>(*g, "ButGen", 0));
    EXPECT_EQ(messages, (std::vector<std::string>{"Please select Parent 1 and 2!"}));
    EXPECT_EQ(Child<OffspringList>(*g, "Kids").ListCount(), 0);

    // Choosing a parent auditions it.
    const size_t before = Dumps().size();
    ChooseRow(&Child<ProgramGridView>(*g, "MotherGrid"), 2);
    ASSERT_EQ(Dumps().size(), before + 1);
    EXPECT_EQ(Dumps().back(), ProgramSend::FormatProgramEdit(TestSession().Model(), TestSession().Out(), *slot(0, 2)));

    // Let timers the opening started run out first, so only the run itself is counted.
    for (size_t settled = size_t(-1); settled != Dumps().size();) {
        settled = Dumps().size();
        QTest::qWait(1000);
    }
    const size_t beforeRun = Dumps().size();
    Click(&Child<CommandButton>(*g, "ButGen", 0));
    EXPECT_EQ(Dumps().size(), beforeRun); // a run sends nothing
    ASSERT_EQ(Child<OffspringList>(*g, "Kids").ListCount(), 128);
    EXPECT_EQ(Child<OffspringList>(*g, "Kids").Cell(0, 0), "01");
    EXPECT_EQ(Child<OffspringList>(*g, "Kids").Cell(99, 0), "100");
    EXPECT_EQ(Child<OffspringList>(*g, "Kids").Cell(127, 0), "128");
    EXPECT_EQ(Child<OffspringList>(*g, "Kids").Cell(5, 1), TestSession().Generated().BredChildren[5]->Name());
    EXPECT_EQ(Child<OffspringList>(*g, "Kids").ListIndex(), -1);
    EXPECT_TRUE(Child<ArrowButton>(*g, "ToTopArrow").isVisible());
    EXPECT_TRUE(Child<GenScrollBar>(*g, "KidsScrollBar").isVisible());

    // Auditioning a child sends exactly one edit-buffer dump of it.
    Child<OffspringList>(*g, "Kids").SetListIndex(36);
    ASSERT_EQ(Dumps().size(), beforeRun + 1);
    EXPECT_EQ(Dumps().back(), ProgramSend::FormatProgramEdit(TestSession().Model(), TestSession().Out(), *TestSession().Generated().BredChildren[36]));
    EXPECT_EQ(g->Core().KidRow(), 36);
    EXPECT_EQ(*TestSession().EditProgram()->Data(), *TestSession().Generated().BredChildren[36]->Data());

    // The arrow keeps the child in Top Offspring; choosing the entry auditions it again.
    Child<ArrowButton>(*g, "ToTopArrow").MouseDown(5, 5);
    Child<ArrowButton>(*g, "ToTopArrow").MouseUp(5, 5);
    ASSERT_EQ(Child<OffspringList>(*g, "TopList").ListCount(), 1);
    EXPECT_EQ(Child<OffspringList>(*g, "TopList").Cell(0, 0), "001");
    EXPECT_EQ(Child<OffspringList>(*g, "TopList").Cell(0, 1), TestSession().Generated().BredChildren[36]->Name());
    Child<OffspringList>(*g, "TopList").SetListIndex(0);
    EXPECT_EQ(Dumps().size(), beforeRun + 2);

    // Kids dropped on Top Offspring are added in row order; its own rows are not.
    Child<OffspringList>(*g, "Kids").SetListIndex(-1);
    for (int r : {3, 9, 4})
        Child<OffspringList>(*g, "Kids").SetSelected(r, true);
    ASSERT_EQ(w->Links()->DragKids({3, 4, 9}), "drag kid  prg");
    g->TopListDropObject("drag kid  prg");
    ASSERT_EQ(Child<OffspringList>(*g, "TopList").ListCount(), 4);
    EXPECT_EQ(Child<OffspringList>(*g, "TopList").Cell(3, 0), "004");
    EXPECT_EQ(*TestSession().Generated().TopKids[3]->Data(), *TestSession().Generated().BredChildren[9]->Data());
    ASSERT_EQ(w->Links()->DragTopKids({0, 1}), "drag top  prg");
    g->TopListDropObject("drag top  prg");
    EXPECT_EQ(Child<OffspringList>(*g, "TopList").ListCount(), 4);

    Click(&Child<CommandButton>(*g, "ButCt"));
    EXPECT_EQ(Child<OffspringList>(*g, "TopList").ListCount(), 0);
    EXPECT_EQ(TestSession().Generated().TopKidsCount, 0);

    // Closing hides; the same panel comes back with its children.
    w->close();
    EXPECT_FALSE(w->isVisible());
    ParameterPaths::SendCommandMessage(TestSession(), WiredLinks(), TestViews(), 0, 503, 0, 0); // the tool bar's GENETICS button
    EXPECT_EQ(ShippedTools().Generators.Window(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Child<OffspringList>(*g, "Kids").ListCount(), 128);
}

TEST_F(GeneticsWindow, SettingsAreReadAtTheFirstShowingAndSavedAtQuit)
{
    // A settings file from an earlier run: entry 4 and group box 2 excluded.
    Bytes file(2100, 0);
    file[4] = 1;
    file[1002] = 1;
    PadPresets presets(*shipped);
    presets.SetCurPad(3);
    const Bytes padRecord = presets.PadCollect(); // "LFO 1 + 2"
    std::copy(padRecord.begin(), padRecord.end(), file.begin() + 2000);
    QFile f(prefs.filePath("config/Rerez A4/soundGen.prfn"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(file.data()), qint64(file.size()));
    f.close();

    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 503, 0, 0);
    GenFiltersPanel* gft = ShippedTools().Generators.Window()->SndMut()->FiltersPanel();
    EXPECT_TRUE(gft->Engine()->SettingsTried());
    EXPECT_TRUE(Child<FilterEntryGrid>(*gft, "EntryGrid").CellCheck(4));
    EXPECT_TRUE(gft->FilterLed(2)->Value());
    // The pad record goes to the panel's XY pad, as a preset after the factory ones.
    PadControl* pad = &Child<PadControl>(*ShippedTools().Generators.Window()->SndMut(), "PadC");
    EXPECT_EQ(Child<CommandButton>(*pad, "Presets").Caption(), "LFO 1 + 2");
    EXPECT_EQ(pad->PresetList().GetCurPad(), 5);
    pad->SetPreset(1);

    // A change after the last switch is not lost when the user quits with the window open.
    gft->PpGridCellClick(7, 2);
    gft->PpGridCellAction(7, 1);
    TestHooks().Over().AskYesNo_ = [](const std::string&) { return true; };
    EXPECT_FALSE(TestApp().QuitApp());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    ASSERT_EQ(saved.size(), 2100);
    EXPECT_EQ(saved[4], 1);
    EXPECT_EQ(saved[7], 1);
    EXPECT_EQ(saved[1002], 1);
    presets.SetCurPad(1); // the pad's preset at quit is what the file keeps
    const Bytes lpf = presets.PadCollect();
    EXPECT_EQ(Bytes(saved.begin() + 2000, saved.end()), lpf);
    EXPECT_FALSE(QFile::exists(prefs.filePath("config/Rerez A4/soundMorph.prfn")));
}


// A second view plugged in where the morpher panel goes, to watch the window's switching.
struct PluggedView : GenViewPanel {
    explicit PluggedView(GeneratorsWindow& window)
        : widget(new QWidget(&window)), filters(new GenFiltersPanel(window.Links(), window.Services().AddToWindow(), widget))
    {
        filters->Open();
    }
    QWidget* Widget() override { return widget; }
    bool Loaded() const override { return loaded; }
    void ConstructMe() override { loaded = true; }
    void ResizeMe(int64_t w, int64_t h) override { widget->setGeometry(0, 0, int(w), int(h)); }
    void HideMe() override
    {
        widget->hide();
        widget->setGeometry(-200, widget->y(), 100, 100);
    }
    GenFiltersPanel* FiltersPanel() const override { return filters; }
    Bytes SavePad() override { return Bytes(100, 'M'); }
    void LoadPad(const Bytes& r) override { loadedPad = r; }
    QWidget* widget;
    GenFiltersPanel* filters;
    bool loaded = false;
    Bytes loadedPad;
};

// The start-up's window services with the plugged view as the morpher.
struct PluggedWindow : ForwardingGeneratorWindow {
    std::unique_ptr<GenViewPanel> MakeMorpher(GeneratorsWindow& window) override { return std::make_unique<PluggedView>(window); }
};

TEST_F(GeneticsWindow, SwitchingViewsWritesTheOtherViewsFileAndReadsEachOnce)
{
    // The window is made with the plugged view before the command finds it.
    GeneratorsWindow::Open(ShippedTools().Generators, TestApp().Clicks(), ShippedGeneratorServices(TestApp().Session(), TestApp().Library(), TestApp().DragController()), std::make_shared<PluggedWindow>());
    const QString genFile = prefs.filePath("config/Rerez A4/soundGen.prfn");
    const QString morphFile = prefs.filePath("config/Rerez A4/soundMorph.prfn");

    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 503, 0, 0);
    GeneratorsWindow* w = ShippedTools().Generators.Window();
    ASSERT_TRUE(w && w->MorpherC());
    EXPECT_FALSE(w->MorpherC()->Widget()->isVisible());
    EXPECT_FALSE(QFile::exists(genFile));
    EXPECT_FALSE(QFile::exists(morphFile));

    // To the morpher: the genetics file is written, the morpher's read (missing here).
    w->SndMut()->FiltersPanel()->PpGridCellClick(12, 2);
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 505, 0, 0);
    EXPECT_EQ(w->windowTitle(), "Program Morpher");
    EXPECT_FALSE(w->SndMut()->isVisible());
    EXPECT_EQ(w->SndMut()->geometry(), QRect(-200, 0, 100, 100));
    EXPECT_EQ(w->MorpherC()->Widget()->geometry(), QRect(0, 0, 1100, 640));
    ASSERT_TRUE(QFile::exists(genFile));
    EXPECT_FALSE(QFile::exists(morphFile));
    EXPECT_TRUE(w->MorpherC()->FiltersPanel()->Engine()->SettingsTried());

    // Resizing fits only the view shown.
    w->resize(1200, 500);
    EXPECT_EQ(w->MorpherC()->Widget()->size(), QSize(1200, 500));
    EXPECT_EQ(w->SndMut()->size(), QSize(100, 100));

    // Back to genetics: the morpher's file is written with its pad record; genetics is not read again.
    QFile::remove(genFile);
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 503, 0, 0);
    EXPECT_EQ(w->windowTitle(), "Program Genetics");
    EXPECT_EQ(w->SndMut()->geometry(), QRect(0, 0, 1200, 500));
    // Narrower than its views need (a small screen): they keep their width and scroll sideways.
    w->resize(900, 500);
    EXPECT_EQ(w->SndMut()->width(), 1100);
    EXPECT_LT(w->SndMut()->height(), 500);
    auto* scroll = w->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 1100 - scroll->viewport()->width());
    QFile f(morphFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    ASSERT_EQ(saved.size(), 2100);
    EXPECT_EQ(saved[2000], 'M');
    EXPECT_TRUE(Child<FilterEntryGrid>(*w->SndMut()->FiltersPanel(), "EntryGrid").CellCheck(12)); // the genetics view kept its filters
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 503, 0, 0);
    EXPECT_FALSE(QFile::exists(genFile)); // asking for the view already shown writes only the other's
}

// The start-up's window services, noting the keys that reach the note player.
struct KeyNotingWindow : ForwardingGeneratorWindow {
    std::vector<std::string> keys;
    bool PlayNoteON(const std::string& key) override
    {
        keys.push_back(key);
        return true;
    }
};

TEST_F(GeneticsWindow, KeysTypedOverEitherPanelPlayThroughTheWindow)
{
    auto noting = std::make_shared<KeyNotingWindow>();
    GeneratorsWindow::Open(ShippedTools().Generators, TestApp().Clicks(), ShippedGeneratorServices(TestApp().Session(), TestApp().Library(), TestApp().DragController()), noting);
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 503, 0, 0);
    GeneratorsWindow* w = ShippedTools().Generators.Window();
    ASSERT_TRUE(w && w->MorpherC());
    QTest::keyClick(w->SndMut(), Qt::Key_A);
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 505, 0, 0);
    QTest::keyClick(w->MorpherC()->Widget(), Qt::Key_S);
    QTest::keyClick(w, Qt::Key_D);
    QTest::keyClick(w->SndMut(), Qt::Key_Shift); // no character: not offered
    EXPECT_EQ(noting->keys, (std::vector<std::string>{"a", "s", "d"}));
}

TEST_F(GeneticsWindow, SourceButtonsRefillOneParentGridAndClearItsChoice)
{
    for (int b = 0; b <= 3; ++b)
        for (int p = 0; p < 128; ++p)
            (*slot(b, p)->Data())[Program::OffArpMode] = 0;
    (*slot(1, 4)->Data())[Program::OffArpMode] = 1;
    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 503, 0, 0);
    GeneticsPanel* g = ShippedTools().Generators.Window()->SndMut();
    ChooseRow(&Child<ProgramGridView>(*g, "MotherGrid"), 3);
    ChooseRow(&Child<ProgramGridView>(*g, "FatherGrid"), 5);
    ASSERT_EQ(Child<ProgramGridView>(*g, "MotherGrid").Model()->Row(), 3);

    Click(&Child<CommandButton>(*g, "ButM", 2));
    ProgramGrid& m = *Child<ProgramGridView>(*g, "MotherGrid").Model();
    EXPECT_EQ(m.Rows(), 128);
    EXPECT_EQ(m.Row(), -1);
    EXPECT_EQ(m.FDrawRow(0).Cells[0].Text, "C: 001");
    EXPECT_EQ(m.FDrawRow(127).Cells[1].Text, slot(2, 127)->Name());
    EXPECT_EQ(Child<ProgramGridView>(*g, "FatherGrid").Model()->Row(), 5); // the other parent keeps its choice

    Click(&Child<CommandButton>(*g, "ButM", 10));
    EXPECT_EQ(m.Rows(), 1);
    EXPECT_EQ(m.FDrawRow(0).Cells[0].Text, "B: 005");

    // "From Kids" before any run changes nothing; after one it lists bank 8 with plain numbers.
    ChooseRow(&Child<ProgramGridView>(*g, "MotherGrid"), 0);
    Click(&Child<CommandButton>(*g, "ButM", 12));
    EXPECT_EQ(m.Rows(), 1);
    EXPECT_EQ(m.Row(), 0);
    Click(&Child<CommandButton>(*g, "ButGen", 3));
    Click(&Child<CommandButton>(*g, "ButD", 12));
    ProgramGrid& d = *Child<ProgramGridView>(*g, "FatherGrid").Model();
    EXPECT_EQ(d.Rows(), 128);
    EXPECT_EQ(d.FDrawRow(0).Cells[0].Text, "1");
    EXPECT_EQ(d.FDrawRow(127).Cells[0].Text, "128");

    // Auto Audition off: choosing a parent sends nothing.
    Child<QCheckBox>(*g, "AutoA").setChecked(false);
    const size_t before = Dumps().size();
    ChooseRow(&Child<ProgramGridView>(*g, "FatherGrid"), 3);
    EXPECT_EQ(Dumps().size(), before);

    // Sizing: too low changes nothing; lists below 10 pixels leave the inside alone.
    const QRect was = g->geometry();
    g->ResizeMe(800, 9);
    EXPECT_EQ(g->geometry(), was);
    const int listHeight = Child<OffspringList>(*g, "Kids").height();
    g->ResizeMe(800, 295);
    EXPECT_EQ(g->geometry(), QRect(0, 0, 800, 295));
    EXPECT_EQ(Child<OffspringList>(*g, "Kids").height(), listHeight);
}

}
