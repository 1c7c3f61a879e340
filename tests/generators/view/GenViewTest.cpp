#include "GenFixture.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "generators/view/GenBarGraph.h"
#include "model/view/BundlePictures.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTimer>

using ValueCaptions::MenuItem;

namespace {

class GenView : public GenTest {};

QAction* ActionNamed(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Answers the next pop-up as a user would with the keyboard: opens the group's submenu and
// picks the entry, picks a top-level item when group is empty, or dismisses when both are.
void AnswerNextPopup(const QString& group, const QString& entry)
{
    QTimer::singleShot(50, [group, entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (entry.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        if (group.isEmpty()) {
            menu->setActiveAction(ActionNamed(menu, entry));
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
        menu->setActiveAction(ActionNamed(menu, group));
        QTest::keyClick(menu, Qt::Key_Right);
        QTimer::singleShot(50, [entry, menu] {
            auto* sub = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!sub || sub == menu) {
                QTest::keyClick(menu, Qt::Key_Escape);
                return;
            }
            sub->setActiveAction(ActionNamed(sub, entry));
            QTest::keyClick(sub, Qt::Key_Return);
        });
    });
}

}

TEST_F(GenView, ShippedServicesReachTheApplicationsSession)
{
    GeneratorServices& links = *shipped;
    EXPECT_EQ(&links.Profile(), &TestSession().Profile());
    EXPECT_EQ(links.Profile().Byte, 0x29);
    EXPECT_EQ(links.Limits(101).Max, 250);
    EXPECT_EQ(links.Limits(184).Group, 100);
    TestSession().SetSlot(8, 127, program(1));
    EXPECT_EQ(links.BankProgram(8, 127), slot(8, 127));
    EXPECT_FALSE(links.BankProgram(9, 0));
    EXPECT_FALSE(links.BankProgram(0, 128));
}

TEST_F(GenView, EntryMenuOffersTheParameterEntriesByGroup)
{
    auto e = NewEngine();
    e->SetParFilter(100, true); // excluded entries are still offered
    const MenuItem root = e->BuildEntryMenu();
    ASSERT_EQ(root.Children.size(), 19u);
    EXPECT_EQ(root.Children[0], (MenuItem{"NONE", -1, {}, false}));
    const std::vector<std::pair<std::string, size_t>> groups = {
        {"OSCILLATOR 1", 6}, {"OSCILLATOR 2", 6}, {"MIXER", 7},  {"LOW PASS FILTER", 7}, {"FILTER ENVELOPE", 5},
        {"VCA", 5},          {"VCA ENVELOPE", 5}, {"AUX ENVELOPE", 9}, {"LFO 1", 5},     {"LFO 2", 5},
        {"LFO 3", 5},        {"LFO 4", 5},        {"CONTROLLERS", 10}, {"MOD CONTROLS", 12}, {"ARP", 2},
        {"SEQUENCER", 6},    {"CLOCK", 2},        {"UNISON", 3}};
    std::vector<int64_t> tags;
    for (size_t g = 0; g < groups.size(); ++g) {
        const MenuItem& sub = root.Children[g + 1];
        EXPECT_TRUE(sub.IsSubmenu);
        EXPECT_EQ(sub.Text, groups[g].first);
        EXPECT_EQ(sub.Children.size(), groups[g].second) << sub.Text;
        for (const MenuItem& item : sub.Children) {
            EXPECT_EQ(item.Text, e->EntryDescription()[size_t(item.Tag)]);
            tags.push_back(item.Tag);
        }
    }
    // Entries 0..104 each once, in order; no sequencer step or name character.
    ASSERT_EQ(tags.size(), 105u);
    for (size_t i = 0; i < tags.size(); ++i)
        EXPECT_EQ(tags[i], int64_t(i));
    EXPECT_EQ(root.Children[17].Children[0], (MenuItem{"BPM Tempo", 100, {}, false}));
}

TEST_F(GenView, PadPopShowsTheMenuAndReturnsTheEntryNumber)
{
    auto e = NewEngine();
    AnswerNextPopup("CLOCK", "BPM Tempo");
    EXPECT_EQ(e->PadPop(0, 0), 100); // the entry number, not its parameter byte 101
    AnswerNextPopup("UNISON", "Unison ON/OFF");
    EXPECT_EQ(e->PadPop(0, 0), 104);
    AnswerNextPopup("", "NONE");
    EXPECT_EQ(e->PadPop(0, 0), -1);
    AnswerNextPopup("", "");
    EXPECT_EQ(e->PadPop(0, 0), GeneratorEngine::NoChoice);
}

TEST_F(GenView, GroupColoursOfTheGraph)
{
    auto e = NewEngine();
    GenBarGraph graph(*e);
    graph.InitializeGraph(34, 10, 607, 130);
    EXPECT_EQ(graph.GraphPicture().size(), QSize(607, 130));
    EXPECT_EQ(e->GraphData().Left, 34);
    EXPECT_EQ(e->GraphData().GroupColours[0], 0xFFFFFFu);
    EXPECT_EQ(e->GraphData().GroupColours[3], 0xFF8000u);
    EXPECT_EQ(e->GraphData().GroupColours[20], 0xC0C0C0u);
    EXPECT_EQ(e->GraphData().GroupColours[21], 0x11EEE9u);
    EXPECT_EQ(e->GraphData().GroupColours[31], 0xFFA54Au);
    EXPECT_EQ(e->GraphData().GroupColours[32], 0x4040C0u);
    EXPECT_EQ(e->GraphData().GroupColours[100], 0xC8C838u);
    EXPECT_EQ(e->GraphData().GroupColours[127], 0xFEFE02u);
    EXPECT_EQ(e->GraphData().GroupColours[128], 0u);
}

TEST_F(GenView, BarsOfAMorphStepStandByRankInTheirGroupColour)
{
    auto e = NewEngine();
    e->SetLayerFilter(0, true);
    for (int j = 0; j <= e->LastEntry(); ++j)
        e->SetParFilter(j, !(j == 15 || j == 24 || j == 100));
    const auto a = program(0), b = program(0);
    auto set = [](const std::shared_ptr<Program>& p, int byte, uint8_t v) { (*p->Data())[size_t(byte)] = v; };
    set(a, 16, 10);   // Mix, Max 127: drawn as is
    set(b, 16, 100);
    set(a, 25, 254);  // LPF Amount, Max 254: halved
    set(b, 25, 1);
    set(a, 101, 30);  // BPM Tempo, Max 250: halved
    set(b, 101, 250);
    e->SetMorphPrograms(*a, *b);
    e->MorphFunction();

    GenBarGraph graph(*e);
    graph.InitializeGraph(34, 10, 607, 130);
    QImage target(607, 130, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::magenta);
    {
        QPainter g(&target);
        graph.DrawStep(g, 50);
    }
    EXPECT_EQ(e->GraphData().BarGroups, (std::vector<int64_t>{2, 3, 20}));
    EXPECT_EQ(e->GraphData().BarsA, (std::vector<int64_t>{10, 127, 15}));
    EXPECT_EQ(e->GraphData().BarsB, (std::vector<int64_t>{100, 0, 125}));
    EXPECT_EQ(e->GraphData().BarsResult, (std::vector<int64_t>{55, 63, 70}));
    EXPECT_EQ(e->GraphData().LastBar, 2);
    // Spread over the number of bars, so the last bar is seen too.
    EXPECT_FLOAT_EQ(e->GraphData().BarPitch, float(607.0 / 3.0));

    // The target shows the buffer; each bar's outline is in its group's colour.
    auto colourNear = [&target](int x, int y, QRgb rgb) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (target.rect().contains(x + dx, y + dy) && (target.pixel(x + dx, y + dy) & 0xFFFFFF) == rgb)
                    return true;
        return false;
    };
    // Values 0..127 stand from row 2 to row 123 (a marker's top edge), so that each marker is
    // whole inside the picture with two rows to spare at the top and at the bottom.
    EXPECT_TRUE(colourNear(0, 12, 0xEDCE96));    // Mix, A at 10
    EXPECT_TRUE(colourNear(0, 97, 0xEDCE96));    // Mix, B at 100
    EXPECT_TRUE(colourNear(100, 54, 0xEDCE96));  // Mix, step 50 at 55, along the top edge
    EXPECT_TRUE(colourNear(203, 123, 0xFF8000)); // LPF Amount, A at 254 / 2
    EXPECT_TRUE(colourNear(203, 127, 0xFF8000)); // ... and its bottom edge, inside the picture
    EXPECT_TRUE(colourNear(203, 62, 0xFF8000));  // B at 1 / 2, step at 63
    EXPECT_TRUE(colourNear(203, 2, 0xFF8000));
    EXPECT_TRUE(colourNear(405, 16, 0xC0C0C0));  // BPM Tempo, the last bar, inside the picture
    EXPECT_TRUE(colourNear(600, 121, 0xC0C0C0));
    EXPECT_TRUE(colourNear(500, 69, 0xC0C0C0));
    EXPECT_EQ(target.pixel(5, 40) & 0xFFFFFF, graph.GraphPicture().pixel(5, 40) & 0xFFFFFF);
    // Between the bars, and in the two rows along the top and the bottom, lies the bundle's
    // background picture.
    const std::shared_ptr<const QImage> bg = BundlePictures::Morphpic();
    ASSERT_TRUE(bg && !bg->isNull());
    const QImage back = bg->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(target.pixel(5, 40), back.pixel(5, 40));
    for (int y : {0, 1, 128, 129})
        for (int x = 0; x < 607; ++x)
            ASSERT_EQ(target.pixel(x, y), back.pixel(x, y)) << x << ", " << y;

    // With one shown entry nothing is drawn and the target keeps its picture.
    for (int j : {24, 100})
        e->SetParFilter(j, true);
    QImage before = graph.GraphPicture().copy();
    target.fill(Qt::magenta);
    {
        QPainter g(&target);
        graph.DrawStep(g, 0);
    }
    EXPECT_EQ(e->GraphData().LastBar, 0);
    EXPECT_EQ(target.pixel(0, 10) & 0xFFFFFF, 0xFF00FFu);
    EXPECT_EQ(graph.GraphPicture(), before);
}
