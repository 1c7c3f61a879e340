#include "support/FakeEditorCommands.h"
#include "support/TestEditorViews.h"
#include "GenFixture.h"
#include "support/TestToolWindows.h"
#include "support/TestSession.h"
#include "generators/view/GeneratorWindowServices.h"
#include "model/EditSession.h"
#include "model/RunFolders.h"
#include "controls/view/LedCheck.h"
#include "controls/view/CommandButton.h"
#include "controls/view/ProgramGridView.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "edit/ParameterPaths.h"
#include "generators/view/GenBarGraph.h"
#include "model/view/BundlePictures.h"
#include "generators/view/GenFiltersPanel.h"
#include "generators/view/GenScrollBar.h"
#include "generators/view/MorpherPanel.h"
#include "generators/view/PadControl.h"
#include "generators/view/GeneratorsWindow.h"
#include "generators/view/GeneratorWindowServices.h"
#include "generators/view/GeneticsPanel.h"
#include "midi/MidiSetup.h"
#include "midi/ProgramSend.h"
#include "model/AppFolders.h"
#include "support/MidiTestSupport.h"
#include "support/ProgramFixtures.h"
#include "support/Child.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QLabel>
#include <QTest>

namespace {

struct NoWindow : EditorWindowActions::Window {
    EditSession& Session() const override { return TestSession(); }
    void SwitchPanels() override {}
    void CloseWindow() override {}
    bool IsFullScreen() const override { return false; }
    void SetFullScreen(bool) override {}
    void RepaintOnLine() override {}
};

// The editor as shipped, user banks filled with distinct programs, the instrument on the
// loopback.
class MorpherWindow : public GenTest {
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
                    ProgramFixtures::SampleData(unsigned(b * 128 + p + 1), " Prog " + std::to_string(b * 128 + p), 1)));
                (*slot(b, p)->Data())[Program::OffArpMode] = 0;
            }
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

    // The edit-buffer dumps the instrument received.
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
    std::vector<Bytes> DumpsSince(size_t from) const
    {
        const auto all = Dumps();
        return {all.begin() + long(std::min(from, all.size())), all.end()};
    }
    static Bytes StepDump(int s) { return ProgramSend::FormatProgramEdit(TestSession().Model(), TestSession().Out(), *TestSession().Generated().Morphers[size_t(s)]); }

    static void Click(CommandButton* b)
    {
        b->MouseDown(3, 3);
        b->MouseUp(3, 3);
    }
    static void ChooseRow(ProgramGridView* grid, int row)
    {
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(40, row * 22 + 11));
    }

    // Opens the morpher with the menu item Morpher, as a user would.
    MorpherPanel* OpenFromMenu()
    {
        NoWindow main;
        MenuHandlers handlers;
        EditorWindowActions::AddMenuHandlers(handlers, main, WiredLinks());
        MenuBarModel::Item item;
        item.Name = "OptionsMorpher";
        handlers.Choose(item);
        GeneratorsWindow* w = ShippedTools().Generators.Window();
        return w ? dynamic_cast<MorpherPanel*>(w->MorpherC()) : nullptr;
    }

    QTemporaryDir prefs;
    miditest::LoopbackRig rig;
};

TEST_F(MorpherWindow, FirstShowMorphsTheDefaultPairAndSendsStepsZeroAndFortyOne)
{
    const Bytes bankBefore = *slot(0, 50)->Data();
    MorpherPanel* m = OpenFromMenu();
    ASSERT_TRUE(m);
    GeneratorsWindow* w = ShippedTools().Generators.Window();
    EXPECT_EQ(w->windowTitle(), "Program Morpher");
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(w->SndMut()->isVisible());
    EXPECT_EQ(m->geometry(), QRect(0, 0, w->width(), w->height()));
    EXPECT_TRUE(m->Loaded());

    // Exactly two edit-buffer dumps: step 0, then step 41 of A: 051 -> A: 094.
    const auto sent = Dumps();
    ASSERT_EQ(sent.size(), 2u);
    for (const Bytes& d : sent) {
        EXPECT_EQ(d.size(), 298u);
        EXPECT_EQ(Bytes(d.begin(), d.begin() + 4), (Bytes{0xF0, 0x01, 0x29, 0x03}));
    }
    EXPECT_EQ(sent[0], StepDump(0));
    EXPECT_EQ(sent[1], StepDump(41));
    EXPECT_EQ(*TestSession().EditProgram()->Data(), *TestSession().Generated().Morphers[41]->Data());
    EXPECT_EQ(*slot(0, 50)->Data(), bankBefore); // the bank memory is never written
    EXPECT_EQ(m->Core().SlidTag(), 41);

    // What the user sees.
    EXPECT_EQ(Child<ProgramGridView>(*m, "ProgramAGrid").Model()->Rows(), 128);
    EXPECT_EQ(Child<ProgramGridView>(*m, "ProgramAGrid").Model()->Row(), 50);
    EXPECT_EQ(Child<ProgramGridView>(*m, "ProgramBGrid").Model()->Row(), 93);
    EXPECT_EQ(Child<ProgramGridView>(*m, "ProgramBGrid").Model()->FDrawRow(93).Cells[0].Text, "A: 094");
    EXPECT_EQ(Child<ProgramGridView>(*m, "ProgramBGrid").Model()->FDrawRow(93).Cells[1].Text, slot(0, 93)->Name()); // blanks kept
    EXPECT_EQ(Child<QLabel>(*m, "ProgramALabel").text().toStdString(), "A: 051  Prog 50");
    EXPECT_EQ(Child<QLabel>(*m, "ToProgramBLabel").text().toStdString(), " to -> A: 094  Prog 93");
    EXPECT_EQ(Child<QLabel>(*m, "ProgramBLabel").text().toStdString(), "A: 094  Prog 93");
    EXPECT_EQ(Child<GenScrollBar>(*m, "StepSlider").Value(), 41);
    EXPECT_EQ(Child<GenScrollBar>(*m, "StepSlider").Caption(), "41 %");
    EXPECT_TRUE(Child<LedCheck>(*m, "ResetMBut").Value());
    EXPECT_TRUE(Child<LedCheck>(*m, "ResetDBut").Value());
    EXPECT_EQ(Child<PadControl>(*m, "PadC").PresetList().GetCurPad(), 1);
    EXPECT_EQ(Child<CommandButton>(Child<PadControl>(*m, "PadC"), "Presets").Caption(), "LPF Feedback");
    EXPECT_EQ(Child<CommandButton>(*m, "ButA", 11).Caption(), "By Category");
    EXPECT_EQ(m->ButB(3)->Caption(), "Bank U4");
    EXPECT_EQ(m->findChild<CommandButton*>("ButA4"), nullptr);
    EXPECT_EQ(Child<MorphGraphCanvas>(*m, "MorphScreen").geometry(), QRect(34, 10, 607, 130));
    EXPECT_EQ(Child<MorphGraphCanvas>(*m, "MorphScreen").Picture().size(), QSize(607, 130));
    // The graph is drawn, its last entry (a name character) inside the picture.
    QImage black(607, 130, QImage::Format_ARGB32_Premultiplied);
    black.fill(Qt::black);
    EXPECT_NE(Child<MorphGraphCanvas>(*m, "MorphScreen").Picture(), black);
    bool lastSeen = false;
    for (int x = 604; x < 607; ++x)
        for (int y = 0; y < 130; ++y)
            lastSeen |= (Child<MorphGraphCanvas>(*m, "MorphScreen").Picture().pixel(x, y) & 0xFFFFFF) == m->FiltersPanel()->Engine()->GraphData().GroupColours[100];
    EXPECT_TRUE(lastSeen);

    // Showing it again (the tool bar's MORPHER button) sends nothing.
    w->close();
    ParameterPaths::SendCommandMessage(TestSession(), WiredLinks(), TestViews(), 0, 505, 0, 0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ShippedTools().Generators.Window(), w);
    EXPECT_EQ(Dumps().size(), 2u);
}

// The graph of A: 051 at the top of every range and A: 094 at the bottom: each marker stands
// whole inside the plot, the two rows along its top and bottom edges keep the background.
TEST_F(MorpherWindow, TheGraphsMarkersStayInsideThePlot)
{
    for (size_t i = 0; i < 200; ++i) {
        (*slot(0, 50)->Data())[i] = 0;
        (*slot(0, 93)->Data())[i] = 127;
    }
    MorpherPanel* m = OpenFromMenu();
    ASSERT_TRUE(m);
    const QImage graph = Child<MorphGraphCanvas>(*m, "MorphScreen").Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(graph.size(), QSize(607, 130));
    const std::shared_ptr<const QImage> bg = BundlePictures::Morphpic();
    ASSERT_TRUE(bg && !bg->isNull());
    const QImage back = bg->convertToFormat(QImage::Format_RGB32);
    const auto rowIsBackground = [&](int y) {
        for (int x = 0; x < graph.width(); ++x)
            if (graph.pixel(x, y) != back.pixel(x, y))
                return false;
        return true;
    };
    for (int y : {0, 1, 128, 129})
        EXPECT_TRUE(rowIsBackground(y)) << "row " << y;
    // The markers reach both ends of the plot: the top edges of the zeros, the bottom edges of the 127s.
    EXPECT_FALSE(rowIsBackground(2));
    EXPECT_FALSE(rowIsBackground(127));
}

// The slider's caption stands on a plain, dark thumb: across the widest caption's band each
// row of the thumb picture is one colour (no grip lines under the text), dark under white text.
TEST_F(MorpherWindow, TheSlidersCaptionStandsOnAPlainDarkThumb)
{
    MorpherPanel* m = OpenFromMenu();
    ASSERT_TRUE(m);
    const std::shared_ptr<const QImage> thumb = BundlePictures::ThumbHor();
    ASSERT_TRUE(thumb && thumb->size() == QSize(42, 16));
    QFont f = Child<GenScrollBar>(*m, "StepSlider").font();
    f.setPixelSize(11);
    const int w = QFontMetrics(f).horizontalAdvance("100 %");
    const int left = (42 - w) / 2;
    ASSERT_GT(left, 1);
    for (int y = 3; y <= 12; ++y)
        for (int x = left; x < left + w; ++x) {
            ASSERT_EQ(thumb->pixel(x, y), thumb->pixel(left, y)) << x << ", " << y;
            ASSERT_LT(qGray(thumb->pixel(x, y)), 128) << x << ", " << y;
        }
}

TEST_F(MorpherWindow, SliderAndGridsSendEachNewStepOnce)
{
    MorpherPanel* m = OpenFromMenu();
    ASSERT_TRUE(m);
    size_t mark = Dumps().size();

    // A new slider value sends its step; the same value sends nothing.
    Child<GenScrollBar>(*m, "StepSlider").SetPosition(42, true);
    EXPECT_EQ(DumpsSince(mark), std::vector<Bytes>{StepDump(42)});
    Child<GenScrollBar>(*m, "StepSlider").SetPosition(42, true);
    EXPECT_EQ(Dumps().size(), mark + 1);

    // With the B reset on, a row of B morphs anew and sends step 100 (B itself).
    mark = Dumps().size();
    ChooseRow(&Child<ProgramGridView>(*m, "ProgramBGrid"), 2);
    EXPECT_EQ(Child<GenScrollBar>(*m, "StepSlider").Value(), 100);
    ASSERT_EQ(DumpsSince(mark), std::vector<Bytes>{StepDump(100)});
    EXPECT_EQ(Child<QLabel>(*m, "ProgramBLabel").text().toStdString(), "A: 003  Prog 2");

    // With the A reset off, a row of A keeps the slider and sends the new morph's step there,
    // also when that row was already chosen.
    Child<LedCheck>(*m, "ResetMBut").SetValue(false);
    Child<GenScrollBar>(*m, "StepSlider").SetPosition(30, true);
    mark = Dumps().size();
    ChooseRow(&Child<ProgramGridView>(*m, "ProgramAGrid"), 7);
    EXPECT_EQ(Child<GenScrollBar>(*m, "StepSlider").Value(), 30);
    EXPECT_EQ(DumpsSince(mark), std::vector<Bytes>{StepDump(30)});
    EXPECT_EQ(*m->FiltersPanel()->Engine()->MorphA()->Data(), *slot(0, 7)->Data());
    QTest::mouseClick(&Child<ProgramGridView>(*m, "ProgramAGrid"), Qt::LeftButton, {}, QPoint(120, 7 * 22 + 11)); // elsewhere: no double click
    EXPECT_EQ(Dumps().size(), mark + 2);

    // A filter change morphs again and sends the step at the slider once.
    m->FiltersPanel()->PpGridCellClick(15, 2);
    m->FiltersPanel()->PpGridCellAction(15, 1);
    EXPECT_EQ(Dumps().size(), mark + 3);
    EXPECT_EQ(Dumps().back(), StepDump(30));
    for (int s : {0, 30, 100})
        EXPECT_EQ(step(s, 16), (*slot(0, 7)->Data())[16]) << "step " << s; // Mix is excluded now
}

TEST_F(MorpherWindow, SourceButtonsRefillOneGridAndTheMorphWaitsForARow)
{
    (*slot(1, 4)->Data())[Program::OffArpMode] = 1;
    (*slot(3, 0)->Data())[Program::OffArpMode] = 1;
    (*slot(0, 9)->Data())[Program::OffArpMode] = 1;
    MorpherPanel* m = OpenFromMenu();
    ASSERT_TRUE(m);
    ProgramGrid& a = *Child<ProgramGridView>(*m, "ProgramAGrid").Model();
    ProgramGrid& b = *Child<ProgramGridView>(*m, "ProgramBGrid").Model();

    Click(&Child<CommandButton>(*m, "ButA", 1));
    EXPECT_EQ(a.Rows(), 128);
    EXPECT_EQ(a.Row(), -1);
    EXPECT_EQ(a.FDrawRow(0).Cells[0].Text, "B: 001");
    EXPECT_EQ(b.Row(), 93); // the other grid keeps its choice

    // Without a row in A, choosing in B changes nothing and sends nothing.
    const size_t mark = Dumps().size();
    const QString label = Child<QLabel>(*m, "ProgramBLabel").text();
    ChooseRow(&Child<ProgramGridView>(*m, "ProgramBGrid"), 5);
    EXPECT_EQ(Dumps().size(), mark);
    EXPECT_EQ(Child<QLabel>(*m, "ProgramBLabel").text(), label);
    EXPECT_EQ(Child<GenScrollBar>(*m, "StepSlider").Value(), 41);

    // Arps: banks 0..3 in order, only programs with the arpeggiator on.
    Click(&Child<CommandButton>(*m, "ButA", 10));
    ASSERT_EQ(a.Rows(), 3);
    EXPECT_EQ(a.FDrawRow(0).Cells[0].Text, "A: 010");
    EXPECT_EQ(a.FDrawRow(1).Cells[0].Text, "B: 005");
    EXPECT_EQ(a.FDrawRow(2).Cells[0].Text, "D: 001");
    // A click below the last row chooses the last row, which morphs at 0 %.
    ChooseRow(&Child<ProgramGridView>(*m, "ProgramAGrid"), 6);
    EXPECT_EQ(a.Row(), 2);
    EXPECT_EQ(DumpsSince(mark), std::vector<Bytes>{StepDump(0)});
    EXPECT_EQ(Child<QLabel>(*m, "ProgramALabel").text().toStdString(), "D: 001  Prog 384");
    EXPECT_EQ(*m->FiltersPanel()->Engine()->MorphA()->Data(), *slot(3, 0)->Data());

    // No arpeggio programs: an empty grid.
    for (auto [bk, pr] : {std::pair{1, 4}, {3, 0}, {0, 9}})
        (*slot(bk, pr)->Data())[Program::OffArpMode] = 0;
    Click(m->ButB(10));
    EXPECT_EQ(b.Rows(), 0);
    EXPECT_EQ(b.Row(), -1);
}

TEST_F(MorpherWindow, FittingHidingAndTheBackground)
{
    MorpherPanel* m = OpenFromMenu();
    ASSERT_TRUE(m);
    const QRect was = m->geometry();
    m->ResizeMe(800, 9);
    EXPECT_EQ(m->geometry(), was);
    const int gridHeight = Child<ProgramGridView>(*m, "ProgramAGrid").height();
    m->ResizeMe(800, 264);
    EXPECT_EQ(m->geometry(), QRect(0, 0, 800, 264));
    EXPECT_EQ(Child<ProgramGridView>(*m, "ProgramAGrid").height(), gridHeight);
    m->ResizeMe(900, 600);
    EXPECT_EQ(Child<ProgramGridView>(*m, "ProgramAGrid").height(), 600 - 245 - 10);
    EXPECT_EQ(Child<ProgramGridView>(*m, "ProgramBGrid").height(), 600 - 245 - 10);
    EXPECT_EQ(m->FiltersPanel()->height(), 600);

    m->PaintBackground();
    const QImage& buff = m->Background();
    ASSERT_EQ(buff.size(), QSize(900, 600));
    EXPECT_EQ(buff.pixel(5, 5) & 0xFFFFFF, 0x313131u);
    EXPECT_EQ(buff.pixel(899, 599) & 0xFFFFFF, 0x313131u);
    EXPECT_EQ(buff.pixel(30, 50) & 0xFFFFFF, 0x606060u);
    EXPECT_EQ(buff.pixel(32, 50) & 0xFFFFFF, 0x606060u);
    EXPECT_EQ(buff.pixel(31, 50) & 0xFFFFFF, 0x313131u);

    m->HideMe();
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(m->geometry(), QRect(-200, 0, 100, 100));
}

}

namespace {
TEST_F(MorpherWindow, PadRecordOfTheSettingsFileGoesToThePadAndBack)
{
    PadPresets presets(*shipped);
    presets.SetCurPad(2);
    const Bytes record = presets.PadCollect(); // "Amp Envelope"
    Bytes file(2100, 0);
    std::copy(record.begin(), record.end(), file.begin() + 2000);
    const QString path = prefs.filePath("config/Rerez A4/soundMorph.prfn");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(file.data()), qint64(file.size()));
    f.close();

    MorpherPanel* m = OpenFromMenu();
    ASSERT_TRUE(m);
    EXPECT_EQ(Child<CommandButton>(Child<PadControl>(*m, "PadC"), "Presets").Caption(), "Amp Envelope");
    Child<PadControl>(*m, "PadC").SetPreset(1);

    EditorCommands::AccessPRO(TestSession(), WiredLinks(), 503, 0, 0); // to the genetics view: the morpher's file is written
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    ASSERT_EQ(saved.size(), 2100);
    presets.SetCurPad(1);
    const Bytes lpf = presets.PadCollect();
    EXPECT_EQ(Bytes(saved.begin() + 2000, saved.end()), lpf);
}
}
