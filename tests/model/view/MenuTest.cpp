/*
 * Checks the value menus in two halves: the trees of MenuItem that the Build functions make, and
 * the tag that comes back when an entry is picked. ParameterMenus, ClockMenu, DestinationMenu and
 * AssignMenu show their tree through the hook TestViews().ValuePopup, which returns the chosen
 * Tag, or -1 for a dismissed menu. FakePopup answers that hook without a screen, and the last test
 * puts the real Qt popup there. The tests share the hook, so whoever sets it must reset it to
 * null.
 */
#include "model/ValueCaptions.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/view/ValueMenuPopup.h"
#include "model/ValueMenus.h"

#include "edit/ParameterPaths.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <set>

using namespace ValueCaptions;

namespace {

// Top level only: a submenu counts as one entry, under its title.
std::vector<std::string> Texts(const MenuItem& m)
{
    std::vector<std::string> out;
    for (const MenuItem& c : m.Children)
        out.push_back(c.Text);
    return out;
}

// A submenu shows up here with its own tag, which the expected lists give as -1.
std::vector<int64_t> Tags(const MenuItem& m)
{
    std::vector<int64_t> out;
    for (const MenuItem& c : m.Children)
        out.push_back(c.Tag);
    return out;
}

// The result refers into m, so m must outlive it. Titles must match exactly, including the
// trailing space of "SEQUENCER MOD/CNTR ".
const MenuItem& Sub(const MenuItem& m, const std::string& title)
{
    for (const MenuItem& c : m.Children)
        if (c.IsSubmenu && c.Text == title)
            return c;
    // Static, so that the returned reference stays valid; ADD_FAILURE marks the test failed but
    // lets it run on.
    static const MenuItem none;
    ADD_FAILURE() << "no submenu " << title;
    return none;
}

// Every value entry of a menu tree, in order.
void Collect(const MenuItem& m, std::vector<const MenuItem*>& out)
{
    // Submenus are entered where they stand and their titles are left out. The pointers in out
    // lead into the tree, so it must stay alive and unchanged while they are used.
    for (const MenuItem& c : m.Children) {
        if (c.IsSubmenu)
            Collect(c, out);
        else
            out.push_back(&c);
    }
}

// Answers menus in place of a user while it is in scope: the constructor sets the hook and the
// destructor clears it. It clears to null instead of restoring an earlier hook, so two must not
// overlap.
struct FakePopup {
    // Chooses the entry with this text, or dismisses when it is absent.
    explicit FakePopup(std::string pick)
    {
        // The lambda keeps this, so the object must stay where it was built; pick is copied.
        TestViews().ValuePopup = [this, pick](const MenuItem& root, int64_t offsetX) -> int64_t {
            shown = root;
            offset = offsetX;
            std::vector<const MenuItem*> all;
            Collect(root, all);
            // The first entry with the text wins, also one inside a submenu; a submenu title can't
            // be picked.
            for (const MenuItem* e : all)
                if (e->Text == pick)
                    return e->Tag;
            return -1;
        };
    }
    ~FakePopup() { TestViews().ValuePopup = nullptr; }
    MenuItem shown;
    // No test passes -99, so a check of offset also shows that the popup was called.
    int64_t offset = -99;
};


}

TEST(ValueMenu, FlatMenuOfBipolarAmounts)
{
    // The highest value is inclusive: 0 to 254 makes 255 entries, and tag 127 has the text 0.
    const MenuItem m = BuildParameterMenu(TestSession().Profile(), 20, 254);
    ASSERT_EQ(m.Children.size(), 255u);
    for (int i = 0; i <= 254; ++i) {
        EXPECT_EQ(m.Children[i].Tag, i);
        EXPECT_EQ(m.Children[i].Text, std::to_string(i - 127));
        EXPECT_FALSE(m.Children[i].IsSubmenu);
    }
    EXPECT_EQ(m.Children.front().Text, "-127");
    EXPECT_EQ(m.Children.back().Text, "127");
}

TEST(ValueMenu, FlatMenusLeaveOutUnnamedValues)
{
    struct Case {
        int64_t kind, highest;
        std::vector<std::string> texts;
        std::vector<int64_t> tags;
    };
    // Values without a name get no entry, and tags keep the value, not the position: kind 11 has
    // no name for 4, and kind 120 starts at 126, so a highest of 125 leaves the menu empty, as
    // does -1.
    const Case cases[] = {
        {38, 4, {"Triangle", "Reverse Sawtooth", "Sawtooth", "Pulse (square)", "Random"}, {0, 1, 2, 3, 4}},
        {11, 4, {"Fixed Rate", "Fixed Rate Auto", "Fixed Time", "Fixed Time Auto"}, {0, 1, 2, 3}},
        {120, 127, {"REST", "RESET"}, {126, 127}},
        {113, 1, {"NORMAL", "TOGGLE"}, {0, 1}},
        {94, 5, {"Normal", "No Reset", "No Gate", "No G/R", "Key Step", "Audio In"}, {0, 1, 2, 3, 4, 5}},
        {38, -1, {}, {}},
        {120, 125, {}, {}},
    };
    for (const Case& c : cases) {
        const MenuItem m = BuildParameterMenu(TestSession().Profile(), c.kind, c.highest);
        EXPECT_EQ(Texts(m), c.texts) << "kind " << c.kind;
        EXPECT_EQ(Tags(m), c.tags) << "kind " << c.kind;
    }

    const MenuItem sources = BuildParameterMenu(TestSession().Profile(), 65, 20);
    ASSERT_EQ(sources.Children.size(), 21u);
    EXPECT_EQ(sources.Children.back().Text, "Noise");
    // The same kind grows with the highest value: up to 20 it ends at Noise, and up to 22 it goes
    // on to Env Follow and Peak Hold.
    const MenuItem kbSources = BuildParameterMenu(TestSession().Profile(), 65, 22);
    EXPECT_EQ(Texts(kbSources).back(), "Peak Hold");
    EXPECT_EQ(kbSources.Children[21].Text, "Env Follow");

    const MenuItem range = BuildParameterMenu(TestSession().Profile(), 93, 12);
    ASSERT_EQ(range.Children.size(), 13u);
    EXPECT_EQ(range.Children[0].Text, "Range   0");
    EXPECT_EQ(range.Children[12].Text, "Range   12");
}

TEST(ValueMenu, ParameterMenusReturnsTheChosenTagOrMinusOne)
{
    {
        // The block ends the popup's life, so the hook is null again for the next block and for
        // the calls at the end of the test.
        FakePopup popup("Sawtooth");
        // The third argument reaches the popup as its offset; the 55 after it does not, and the
        // tree is the one built without it.
        EXPECT_EQ(ParameterMenus(TestSession().ValueMenus(), TestSession().Profile(), 0, 55, 38, 4), 2);
        EXPECT_EQ(popup.offset, 0);
        EXPECT_EQ(popup.shown, BuildParameterMenu(TestSession().Profile(), 38, 4));
    }
    {
        FakePopup popup("nothing of that name");
        EXPECT_EQ(ParameterMenus(TestSession().ValueMenus(), TestSession().Profile(), 12, 0, 38, 4), -1);
        EXPECT_EQ(popup.offset, 12);
    }
    // Without a screen every menu is dismissed.
    EXPECT_EQ(ParameterMenus(TestSession().ValueMenus(), TestSession().Profile(), 0, 0, 38, 4), -1);
    EXPECT_EQ(ClockMenu(TestSession().ValueMenus(), 0, 0), -1);
}

TEST(ValueMenu, ClockMenu)
{
    EXPECT_EQ(Texts(BuildClockMenu()),
              (std::vector<std::string>{"Internal", "Internal-Sent", "External", "External-Sent"}));
    FakePopup popup("External-Sent");
    EXPECT_EQ(ClockMenu(TestSession().ValueMenus(), 0, 0), 3);
    EXPECT_EQ(ClockMenu(TestSession().ValueMenus(), 0, 2), 3);
}

TEST(ValueMenu, DestinationMenuTree)
{
    const MenuItem m = BuildDestinationMenu(TestSession().Profile(), 400);
    EXPECT_EQ(Texts(m), (std::vector<std::string>{"OFF", "OSC", "Low Pass", "Resonance", "Audio Mod",
                                                  "VCA Level", "Output Pan", "LFO", "ENVELOPE",
                                                  "Mod 1 Amt", "Mod 2 Amt", "Mod 3 Amt", "Mod 4 Amt",
                                                  "Feedback Amt", "Feedback Gain"}));
    // 45 and 46 are in the OSC submenu, hence the jump from 44 to 47. Values 14 to 39 are left for
    // LFO (10 entries) and ENVELOPE (16).
    EXPECT_EQ(Tags(m), (std::vector<int64_t>{0, -1, 9, 10, 11, 12, 13, -1, -1, 40, 41, 42, 43, 44, 47}));
    const MenuItem& osc = Sub(m, "OSC");
    EXPECT_EQ(Tags(osc), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 45, 46}));
    EXPECT_EQ(osc.Children[8].Text, "Sub Osc 1");
    EXPECT_EQ(osc.Children[9].Text, "Sub Osc 2");
    const MenuItem& lfo = Sub(m, "LFO");
    ASSERT_EQ(lfo.Children.size(), 10u);
    EXPECT_EQ(lfo.Children.front().Text, "LFO 1 Freq");
    EXPECT_EQ(lfo.Children.back().Text, "LFO All Amt");
    const MenuItem& env = Sub(m, "ENVELOPE");
    ASSERT_EQ(env.Children.size(), 16u);
    EXPECT_EQ(env.Children.front().Tag, 24);
    EXPECT_EQ(env.Children.back().Text, "Env All Releases");

    // Each x4 destination menu offers its whole range exactly once.
    struct Case {
        int flag, last;
        const char* lastText;
    };
    for (Case c : {Case{400, 47, "Feedback Gain"}, Case{401, 48, "Sequencer 1 Slew"},
                   Case{403, 48, "Sequencer 3 Slew"}}) {
        std::vector<const MenuItem*> all;
        const MenuItem menu = BuildDestinationMenu(TestSession().Profile(), c.flag);
        Collect(menu, all);
        // A multiset, because a set would hide a value offered twice.
        std::multiset<int64_t> seen;
        for (const MenuItem* e : all)
            seen.insert(e->Tag);
        std::multiset<int64_t> want;
        for (int v = 0; v <= c.last; ++v)
            want.insert(v);
        EXPECT_EQ(seen, want) << c.flag;
        EXPECT_EQ(menu.Children.back().Text, c.lastText);
    }
    EXPECT_EQ(Texts(BuildDestinationMenu(TestSession().Profile(), 441)).back(), "Sequencer 1 Slew");
    // The same text has tag 47 here but 48 under flag 401, so a tag can only be read together with
    // its flag.
    EXPECT_EQ(Tags(BuildDestinationMenu(TestSession().Profile(), 441)).back(), 47);
    EXPECT_EQ(Texts(BuildDestinationMenu(TestSession().Profile(), 442)).back(), "Sequencer 3 Slew");
    for (int other : {0, 40, 402, 999})
        EXPECT_EQ(Texts(BuildDestinationMenu(TestSession().Profile(), other)).back(), "Mod 4 Amt") << other;
}

TEST(ValueMenu, DestinationMenuEndsAsItsFlagSays)
{
    {
        FakePopup popup("Sequencer 1 Slew");
        EXPECT_EQ(DestinationMenu(TestSession().ValueMenus(), TestSession().Profile(), 401, 0, 0), 48);
        EXPECT_EQ(ValueText(TestSession().Profile(), 401, 48), "Seq 1 Slew");
    }
    {
        FakePopup popup("Sequencer 3 Slew");
        EXPECT_EQ(DestinationMenu(TestSession().ValueMenus(), TestSession().Profile(), 403, 0, 0), 48);
    }
    {
        // Flag 400 has no such entry, so the fake popup dismisses the menu.
        FakePopup popup("Sequencer 1 Slew");
        EXPECT_EQ(DestinationMenu(TestSession().ValueMenus(), TestSession().Profile(), 400, 0, 0), -1);
    }
    {
        FakePopup popup("Sub Osc 2");
        EXPECT_EQ(DestinationMenu(TestSession().ValueMenus(), TestSession().Profile(), 400, 0, 0), 46);
    }
}

TEST(ValueMenu, AssignMenuTree)
{
    const MenuItem m = BuildAssignMenu();
    EXPECT_EQ(Texts(m), (std::vector<std::string>{
                            "OSC", "LOWPASS FILTER", "VCA", "LFO", "ENVELOPE 3", "P-Bend Range",
                            "OSC 1->2 Mix", "Noise Level", "Audio In Volume", "Preset Volume",
                            "LFO 1 Freq", "MODULATION", "CONTROLS", "Clock Divide", "Arp Mode",
                            "Arp On/Off", "Sequencer Trigger", "Sequencer On/Off", "Sequence 1 Dest",
                            "Sequence 2 Dest", "Sequence 3 Dest", "Sequence 4 Dest", "SEQUENCER MOD/CNTR ",
                            "SEQ 1 STEPS", "SEQ 2 STEPS", "SEQ 3 STEPS", "SEQ 4 STEPS", "NAME CHAR"}));
    EXPECT_EQ(Tags(m)[5], 15);
    EXPECT_EQ(Tags(m)[10], 41);
    EXPECT_EQ(Tags(m)[13], 96);

    const MenuItem& osc = Sub(m, "OSC");
    ASSERT_EQ(osc.Children.size(), 16u);
    EXPECT_EQ(osc.Children.back().Text, "Key Assign");
    // The 16th entry has tag 16, not 15: 15 is P-Bend Range at the top level.
    EXPECT_EQ(osc.Children.back().Tag, 16);
    EXPECT_EQ(Sub(m, "LFO").Children.front().Text, "LFO 1 Shape");
    EXPECT_EQ(Sub(m, "LFO").Children.back().Text, "Env 3 Mod Destin");
    EXPECT_EQ(Sub(m, "ENVELOPE 3").Children.back().Text, "Mod 1 Source");
    EXPECT_EQ(Sub(m, "CONTROLS").Children.front().Text, "Pressure  Dest");
    EXPECT_EQ(Sub(m, "SEQUENCER MOD/CNTR ").Children.back().Text, "  Reserved");
    const MenuItem& seq3 = Sub(m, "SEQ 3 STEPS");
    ASSERT_EQ(seq3.Children.size(), 16u);
    EXPECT_EQ(seq3.Children.front().Text, "Seq 3 Step 1");
    EXPECT_EQ(seq3.Children.front().Tag, 152);
    EXPECT_EQ(seq3.Children.back().Tag, 167);
    EXPECT_EQ(Sub(m, "NAME CHAR").Children.back().Text, "Name Character 16");

    std::vector<const MenuItem*> all;
    Collect(m, all);
    // The 200 values from 0 to 199 less the nine from 111 to 119 make 191. Together with the
    // checks for duplicates and range below, this proves that each remaining value is offered
    // exactly once.
    EXPECT_EQ(all.size(), 191u);
    std::set<int64_t> seen;
    for (const MenuItem* e : all) {
        EXPECT_FALSE(e->Text.empty()) << e->Tag;
        EXPECT_TRUE(seen.insert(e->Tag).second) << e->Tag;
        EXPECT_TRUE(e->Tag >= 0 && e->Tag <= 199) << e->Tag;
        EXPECT_FALSE(e->Tag >= 111 && e->Tag <= 119) << e->Tag;
    }

    FakePopup popup("Key Assign");
    EXPECT_EQ(AssignMenu(TestSession().ValueMenus(), 0, 0), 16);
}

// The value menus never show which value the parameter has.
TEST(ValueMenu, QtMenusCarryNoCheckMarkAndKeepTheTree)
{
    const MenuItem menus[] = {BuildParameterMenu(TestSession().Profile(), 20, 254), BuildDestinationMenu(TestSession().Profile(), 401), BuildAssignMenu(),
                              BuildClockMenu()};
    for (const MenuItem& root : menus) {
        QMenu menu;
        ValueMenuPopup::FillMenu(menu, root);
        // A std::function, since the lambda calls itself for submenus. A failed ASSERT leaves just
        // this call, so the remaining menus are still checked.
        std::function<void(QMenu&, const MenuItem&)> check = [&](QMenu& q, const MenuItem& m) {
            const QList<QAction*> actions = q.actions();
            ASSERT_EQ(actions.size(), qsizetype(m.Children.size()));
            for (qsizetype i = 0; i < actions.size(); ++i) {
                QAction* a = actions[i];
                const MenuItem& item = m.Children[size_t(i)];
                EXPECT_FALSE(a->isCheckable());
                EXPECT_FALSE(a->isChecked());
                EXPECT_TRUE(a->isEnabled());
                EXPECT_FALSE(a->isSeparator());
                if (item.IsSubmenu) {
                    ASSERT_NE(a->menu(), nullptr);
                    EXPECT_EQ(a->text().toStdString(), item.Text);
                    check(*a->menu(), item);
                } else {
                    EXPECT_EQ(a->data().toLongLong(), item.Tag);
                    EXPECT_EQ(a->text().toStdString(), item.Text);
                }
            }
            // Neither a highlighted nor a default entry may give the current value away.
            EXPECT_EQ(q.activeAction(), nullptr);
            EXPECT_EQ(q.defaultAction(), nullptr);
        };
        check(menu, root);
    }
}

namespace {

// Answers the next pop-up menu: Return on the entry with this text (descending
// into submenus), or Escape when the text is empty.
void AnswerNextPopup(const QString& pick)
{
    // The timer has to be set before the menu opens: the menu call doesn't return until the popup
    // closes, and the timer fires in the event loop running meanwhile.
    QTimer::singleShot(50, [pick] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (pick.isEmpty()) {
            QTest::keyClick(menu, Qt::Key_Escape);
            return;
        }
        for (QAction* a : menu->actions()) {
            if (a->text() == pick) {
                // Return triggers the active entry, so it has to be set first.
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        // No such entry: closing the menu lets the waiting call return -1 instead of blocking the
        // test.
        QTest::keyClick(menu, Qt::Key_Escape);
    });
}

}

TEST(ValueMenu, QtPopupReturnsTheTagOrMinusOne)
{
    TestViews().ValuePopup = &ValueMenuPopup::Popup;
    AnswerNextPopup("Sawtooth");
    EXPECT_EQ(ParameterMenus(TestSession().ValueMenus(), TestSession().Profile(), 0, 0, 38, 4), 2);
    AnswerNextPopup("");
    EXPECT_EQ(ParameterMenus(TestSession().ValueMenus(), TestSession().Profile(), 0, 0, 38, 4), -1);
    // 0 is the text of value 127, as the texts start at -127.
    AnswerNextPopup("0");
    EXPECT_EQ(ParameterMenus(TestSession().ValueMenus(), TestSession().Profile(), 30, 0, 20, 254), 127);
    // No FakePopup is here to clear the hook, and the checks made without a popup count on null.
    TestViews().ValuePopup = nullptr;
}
