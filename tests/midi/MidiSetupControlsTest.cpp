/*
 * Drives the setup controls through their own handlers with plain coordinates, menu tags and row
 * numbers, then reads back state, captions and drawing values. Most tests hang a counter or
 * recorder on a control's callback or signal, so they can check how often it fires and what the
 * control holds at that moment. Order matters throughout: a press comes before its release, and a
 * list is filled before a row is chosen.
 */
#include "midi/ChannelSelector.h"
#include "support/TestSession.h"
#include "midi/MSButton.h"
#include "midi/PortList.h"
#include "midi/LedSwitch.h"
#include "midi/MidiSetup.h"
#include <gtest/gtest.h>

namespace {

TEST(MSButtonTest, ReleaseInsideRaisesChangedOnlyWithinTheEdges)
{
    struct Case {
        double x, y;
        bool raised;
    };
    // For a button 198 wide and 16 high, both far edges and y = 0 count as inside, but x = 0 does
    // not: {0, 5} raises nothing while {50, 0} does.
    const Case cases[] = {{0, 5, false}, {0.5, 5, true}, {198, 5, true}, {198.5, 5, false}, {50, 0, true},
                          {50, 16, true}, {50, -1, false}, {50, 17, false}};
    for (const auto& c : cases) {
        int changed = 0;
        MSButton b(16, "X", [&] { ++changed; });
        b.MouseDown();
        EXPECT_TRUE(b.Down());
        b.MouseUp(c.x, c.y, 198, 16);
        EXPECT_FALSE(b.Down());
        EXPECT_EQ(changed, c.raised ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST(MSButtonTest, StylesCaptionPlaceAndOpenReset)
{
    ASSERT_TRUE(MSButton::Pieces(16));
    EXPECT_STREQ(MSButton::Pieces(16)->first, "msButtSlvL.png");
    EXPECT_STREQ(MSButton::Pieces(18)->second, "msButtSlvR18.png");
    EXPECT_FALSE(MSButton::Pieces(0));
    // The caption is centred: (198 - 57.6) / 2 = 70.2 gives 70. A caption wider than its button
    // gets a negative start, (100 - 120) / 2 = -10.
    EXPECT_EQ(MSButton::CaptionX(198, 57.6), 70);
    EXPECT_EQ(MSButton::CaptionX(100, 120), -10);

    MSButton b(16, "X");
    // Pressed first, so that Down() being false afterwards shows that Open() cleared it.
    b.MouseDown();
    b.Open();
    EXPECT_FALSE(b.Down());
    EXPECT_EQ(b.ForeColor(), 0u);
    EXPECT_EQ(b.TopOffset(), 0);
    EXPECT_EQ(b.Caption(), "X");
    EXPECT_EQ(b.Style(), 16);
    EXPECT_EQ(b.FontSize(), 12);
}

TEST(LedSwitchTest, PressFlipsBeforeClickedAndSetValueRaisesNothing)
{
    LedSwitch led;
    std::vector<bool> seen;
    int redraws = 0;
    // Value is read inside the handler, so a flip made after the signal would record false first,
    // not true.
    QObject::connect(&led, &LedSwitch::Clicked, &led, [&] { seen.push_back(led.Value); });
    QObject::connect(&led, &LedSwitch::Redraw, &led, [&] { ++redraws; });
    // Each press repaints once as well; with the two SetValue calls below that makes four redraws.
    led.MouseDown();
    led.MouseDown();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    led.SetValue(true);
    led.SetValue(true);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(redraws, 4) << "every SetValue repaints, also with the value held";
}

TEST(ChannelSelectorTest, MenuOffersAllChannelsThenOneToSixteenAsTags100To116)
{
    const auto items = ChannelSelector::MenuItems();
    ASSERT_EQ(items.size(), 17u);
    EXPECT_EQ(items[0].Text, "All Channels");
    // The tag less 100 is the channel number, with 0 standing for all channels.
    for (int c = 0; c <= 16; ++c)
        EXPECT_EQ(items[size_t(c)].Tag, 100 + c);
    EXPECT_EQ(items[16].Text, "Channel 16");
    EXPECT_EQ(items[1].Text, "Channel 1");
}

TEST(ChannelSelectorTest, ChoiceRaisesChangedBeforeTheCaptionFollows)
{
    ChannelSelector sel;
    sel.SetChannel(3);
    std::vector<std::pair<int, std::string>> seen;
    // Records the caption as it stands during the signal: going from 3 to 16 gives {16, "Channel
    // 3"}, so a handler must use the argument, not Cap.
    QObject::connect(&sel, &ChannelSelector::Changed, &sel, [&](int c) { seen.push_back({c, sel.Cap}); });
    sel.MenuChosen(116);
    sel.MenuChosen(100);
    sel.MenuChosen(100); // same again still raises
    sel.MenuChosen(-1);  // dismissed
    sel.MenuChosen(117); // no such item
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(16, std::string("Channel 3")));
    EXPECT_EQ(seen[1], std::make_pair(0, std::string("Channel 16")));
    EXPECT_EQ(sel.Cap, "All Channels");

    // Set from code, a number outside the menu's range still goes into the caption, and Changed
    // stays silent.
    sel.SetChannel(17);
    EXPECT_EQ(sel.Cap, "Channel 17");
    sel.SetChannel(-2);
    EXPECT_EQ(sel.Cap, "Channel -2");
    EXPECT_EQ(seen.size(), 3u);
}

class PortListTest : public ::testing::Test {
protected:
    std::vector<std::string> inputs;
    void ListInputs(std::vector<std::string> names) { inputs = std::move(names); }
};

TEST_F(PortListTest, FillsFromTheListedNamesInOrderWithNothingChosen)
{
    ListInputs({"A:one", "B:two", "C:three"});
    int changes = 0;
    // The callback follows the choice, not the filling: the first SetPorts leaves -1 in place and
    // is not counted.
    PortList in([&] { ++changes; }), out;
    in.SetPorts(inputs);
    out.SetPorts({"Out"});
    ASSERT_EQ(in.RowCount(), 3);
    EXPECT_EQ(in.RowDraw(false, 0).Name, "A:one");
    EXPECT_EQ(in.RowDraw(false, 2).Name, "C:three");
    EXPECT_EQ(in.RowDraw(false, 2).Number, "3");
    EXPECT_EQ(in.ListIndex(), -1);
    EXPECT_EQ(out.RowCount(), 1);
    EXPECT_EQ(out.RowDraw(false, 0).Name, "Out");

    in.SetListIndex(0);
    EXPECT_EQ(in.ListIndex(), 0);
    EXPECT_EQ(changes, 1);

    // Refilling with fewer ports drops the old rows and the choice.
    ListInputs({"Z"});
    in.SetPorts(inputs);
    EXPECT_EQ(in.RowCount(), 1);
    EXPECT_EQ(in.ListIndex(), -1);
    // The refill counts as a change because it took the choice from 0 back to -1.
    EXPECT_EQ(changes, 2);
    // Row 2 existed before the refill, so this shows the bound follows the current rows.
    in.SetListIndex(2);
    EXPECT_EQ(in.ListIndex(), -1) << "no such row";

    ListInputs({});
    in.SetPorts(inputs);
    EXPECT_EQ(in.RowCount(), 0);
}

TEST_F(PortListTest, RowLooksAndBounds)
{
    PortList list;
    for (int i = 0; i < 140; ++i)
        list.AddRow("port " + std::to_string(i));
    // RowBound is the highest row index, hence one more row than its value; further AddRow calls
    // add nothing.
    EXPECT_EQ(list.RowCount(), PortList::RowBound + 1);
    EXPECT_EQ(list.RowDraw(false, 9).Number, "10");

    // The first argument alone picks the chosen look; no row of this list has been chosen.
    const auto sel = list.RowDraw(true, 0);
    EXPECT_FALSE(sel.Picture);
    EXPECT_EQ(sel.Background, 0xAA0000u);
    EXPECT_TRUE(sel.Bold);
    EXPECT_EQ(sel.NumberColour, 0xF0C646u);
    EXPECT_EQ(sel.NameColour, 0xFFFFFEu);
    const auto plain = list.RowDraw(false, 0);
    EXPECT_TRUE(plain.Picture);
    EXPECT_FALSE(plain.Bold);
    EXPECT_EQ(plain.NumberColour, 0xECB613u);
    EXPECT_EQ(plain.NameColour, 0xF4F4F4u);
    EXPECT_EQ(plain.Separator, 0x8F8F8Fu);
}

} // namespace
