/*
 * Opens the sequencer templates window through the editor's command path and checks its list, the
 * template it applies and its file loading. SetUp fills the first bank before any window exists,
 * because the first opening builds the list from it. A click on a row's send cell writes 64 steps
 * to the sequencer panel and the edit program, and the instrument's messages come back over a
 * loopback, where Take joins them into number and value pairs. The window belongs to the shared
 * tools and not to the fixture, so TearDown deletes it to give the next test a first opening
 * again.
 */
#include "support/FakeEditorCommands.h"
#include "model/RunState.h"
#include "support/TestToolWindows.h"
#include "support/TestCommands.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "app/view/AppView.h"
#include "support/ModuleState.h"
#include "model/ParameterControl.h"
#include "model/EditViews.h"
#include "edit/EditorCommands.h"
#include "edit/ParameterPaths.h"
#include "support/MidiTestSupport.h"
#include "model/Program.h"
#include "platform/LoopbackMidi.h"
#include "sequencer/SequenceTemplates.h"
#include "sequencer/view/SeqPanelView.h"
#include "sequencer/view/SeqTemplatesWindow.h"
#include "support/ProgramFixtures.h"
#include "support/Child.h"

#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// The shipped wiring with the sequencer panel registered as the main window's, bank U1
// filled, and what reaches the instrument captured on the loopback.
class SeqTemplatesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModuleState::ResetAll();
        // Steps go out to the instrument only while the quiet count is 0.
        TestSession().SetQuiet(0);
        TestSession().NewEditProgram();
        TestSession().EditProgram()->SetData(ProgramFixtures::SampleData(500, "Edit Me"));
        for (int p = 0; p < 128; ++p) {
            auto prg = std::make_shared<Program>();
            Bytes d = ProgramFixtures::SampleData(unsigned(p + 1), "U1 " + std::to_string(p + 1));
            // In program 40 the first step is 120 and the third 130, which is over the first
            // track's 127.
            for (int i = 0; i < 64; ++i)
                d[size_t(120 + i)] = uint8_t((p * 3 + i * 5) % 256); // some above the tracks' maxima
            prg->SetData(d);
            TestSession().SetSlot(0, p, prg);
        }
        StartValues::LoadLabels(TestSession().Run());
        QObject::disconnect(&TestSession(), &EditSession::EditRequested, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::EditRequested,
                         [](int source, int index, int kind, int nrpn, int value, bool flag) {
                             TestSession().Instrument().Edit(TestSession(), source, index, kind, nrpn, value, flag);
                         });
        TestViews().EditorWindow_SQ = [this] { return &view.Panel(); };
        hub = platform::LoopbackHub::Create();
        synth = hub->AddDestination("Rerez a4", [this](const Bytes& m) { Take(m); });
        miditest::OpenOutputTo(hub, "Rerez a4");
    }
    void TearDown() override
    {
        // Closing only hides this window and keeps its list, so it has to be deleted here.
        ShippedTools().SeqTemplates.Delete();
        // The back end stops before the destination and the hub are released, since messages
        // delivered to Take write into this fixture's members.
        miditest::StopBackEnd();
        synth.reset();
        hub.reset();
        // Removes the panel lookup set in SetUp, which holds a pointer to this fixture.
        TestViews().Reset();
        TestSession().ClearBank(0);
    }
    // An NRPN arrives as four control changes: number high, number low, value high, value low. The
    // data bytes 1, 8, 0, 126 give number 136 with value 126. Other messages are skipped, and the
    // controller numbers are not compared.
    void Take(const Bytes& m)
    {
        if (m.size() != 3 || (m[0] & 0xF0) != 0xB0)
            return;
        parts.push_back(m[2]);
        if (parts.size() == 4) {
            nrpns.push_back({parts[0] * 128 + parts[1], parts[2] * 128 + parts[3]});
            parts.clear();
        }
    }
    // Clicks the middle of a cell, found by adding up the widths of the columns before it. The row
    // must be scrolled into view first, because the position is relative to the visible area.
    static void ClickCell(Listbox* grid, int row, int column)
    {
        const QRect r = grid->visualItemRect(grid->topLevelItem(row));
        int x = 0;
        for (int c = 0; c < column; ++c)
            x += grid->columnWidth(c);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(x + grid->columnWidth(column) / 2, r.center().y()));
    }
    // ASSERT macros need a function returning void, so this one uses EXPECT and its callers check
    // the pointer before they use it.
    SeqTemplatesWindow* Open()
    {
        ParameterPaths::SendCommandMessage(TestSession(), WiredLinks(), TestViews(), 0, 700, 0, 0); // the sequencer panel's "Seq Template" button
        SeqTemplatesWindow* w = ShippedTools().SeqTemplates.Window();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }

    // The wired session first: the panel works on it.
    EditorWiring& wiring = WiredSession();
    SeqPanelView view{TestSession(), TestCommands(), TestViews()};
    std::vector<int> parts;
    std::vector<std::pair<int, int>> nrpns;
    std::shared_ptr<platform::LoopbackHub> hub;
    std::shared_ptr<platform::LoopbackDestination> synth;
};

// Column 0 counts from 001, column 1 shows the program name and column 2 is the cell that sends,
// so row 4 is the fifth program.
TEST_F(SeqTemplatesWindowTest, FirstOpeningListsBankU1)
{
    SeqTemplatesWindow* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Sequencer Templates");
    Listbox* g = &Child<TemplateGrid>(*w, "LBGrid");
    ASSERT_EQ(g->ListCount(), 128);
    EXPECT_EQ(g->Cell(0, 0), "001");
    EXPECT_EQ(g->Cell(127, 0), "128");
    EXPECT_EQ(g->Cell(4, 1), "U1 5");
    EXPECT_EQ(g->Cell(4, 2), "->");
    ASSERT_TRUE(TestSession().Sequencer().Templates);
    EXPECT_EQ(TestSession().Sequencer().Templates->size(), 128u);
}

TEST_F(SeqTemplatesWindowTest, SendCellAppliesTheTemplateClampedAndSendsSixtyFourNrpnsInOrder)
{
    SeqTemplatesWindow* w = Open();
    ASSERT_TRUE(w);
    Child<TemplateGrid>(*w, "LBGrid").scrollToItem(Child<TemplateGrid>(*w, "LBGrid").topLevelItem(40));
    ClickCell(&Child<TemplateGrid>(*w, "LBGrid"), 40, 0); // the number only selects
    EXPECT_TRUE(nrpns.empty());

    // A template holds a 16-byte name followed by the 64 steps, so step i is at 16 + i.
    const Bytes t = (*TestSession().Sequencer().Templates)[40];
    ClickCell(&Child<TemplateGrid>(*w, "LBGrid"), 40, 2);
    EXPECT_EQ(Child<TemplateGrid>(*w, "LBGrid").ListIndex(), 40);
    ASSERT_EQ(nrpns.size(), 64u);
    bool clamped = false;
    for (int i = 0; i < 64; ++i) {
        const int top = i < 16 ? 127 : 126;
        // The template keeps its unlimited value and the limit is applied on sending: for row 40,
        // step 2 goes from 130 to 127, and step 16, the first of the second track, from 200 to
        // 126.
        const int want = std::min<int>(t[size_t(16 + i)], top);
        clamped = clamped || t[size_t(16 + i)] > top;
        EXPECT_EQ(nrpns[size_t(i)], std::make_pair(120 + i, want)) << "step " << i;
        EXPECT_EQ((*TestSession().EditProgram()->Data())[size_t(120 + i)], want);
        EXPECT_EQ(view.Panel().SeqC(i / 16)->StepValue(i % 16), want);
    }
    // Makes sure at least one value was above its maximum; otherwise the loop would pass without
    // testing the limit.
    EXPECT_TRUE(clamped);
}

TEST_F(SeqTemplatesWindowTest, ClearAddAndReopenKeepTheList)
{
    SeqTemplatesWindow* w = Open();
    ASSERT_TRUE(w);
    // An empty list hides the grid, and the first added entry shows it again. The new entry comes
    // from the edit program, hence its name.
    w->BevelBAction(4); // "Clear"
    EXPECT_FALSE(Child<TemplateGrid>(*w, "LBGrid").isVisible());
    EXPECT_EQ(Child<QMenu>(*w, "BevelBMenu").actions().at(4)->text(), "Clear");
    QTest::mouseClick(&Child<QPushButton>(*w, "AddButton"), Qt::LeftButton); // "Add"
    EXPECT_TRUE(Child<TemplateGrid>(*w, "LBGrid").isVisible());
    ASSERT_EQ(Child<TemplateGrid>(*w, "LBGrid").ListCount(), 1);
    EXPECT_EQ(Child<TemplateGrid>(*w, "LBGrid").Cell(0, 0), "001");
    EXPECT_EQ(Child<TemplateGrid>(*w, "LBGrid").Cell(0, 1), "Edit Me");

    w->close();
    EXPECT_FALSE(w->isVisible());
    // The same window object returns with the list it had, so a cleared list does not fill up
    // again on reopening.
    EXPECT_EQ(Open(), w);
    EXPECT_EQ(Child<TemplateGrid>(*w, "LBGrid").ListCount(), 1); // bank U1 is not reloaded

    // A loaded file replaces the list; names show as their 16-byte fields.
    const Bytes file = SeqShared::SaveSequenceTemplates(TestSession());
    // Joins the saved file to itself without the last 13 bytes of the first copy and the first 13
    // of the second. The single template then stands twice between one head and one tail.
    Bytes two(file.begin(), file.end() - 13);
    two.insert(two.end(), file.begin() + 13, file.end());
    w->LoadSequenceTemplates(two);
    ASSERT_EQ(Child<TemplateGrid>(*w, "LBGrid").ListCount(), 2);
    EXPECT_EQ(Child<TemplateGrid>(*w, "LBGrid").Cell(1, 0), "002");
    // A loaded name keeps its padding: seven characters and nine spaces. The entry made by the Add
    // button showed the name without them.
    EXPECT_EQ(Child<TemplateGrid>(*w, "LBGrid").Cell(1, 1), "Edit Me         ");

    w->resize(240, 380);
    // Lets the resize take effect before the grid is measured; the grid gets the window's height
    // less 37.
    QCoreApplication::processEvents();
    EXPECT_EQ(Child<TemplateGrid>(*w, "LBGrid").height(), 343);
    EXPECT_EQ(w->width(), 240);
}

} // namespace
