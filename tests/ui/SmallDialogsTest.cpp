/*
 * Tests the small rules behind three dialogs without opening a window: what happens at each splash
 * tick, which button a key presses, and how preference rows map to stored switches. The preference
 * test works on one array throughout, so its steps depend on the values left by those before.
 */
#include "ui/QuestionBoxKeys.h"
#include "ui/PrefChoices.h"
#include "model/EditorPrefs.h"
#include "ui/SplashTicks.h"
#include <QtCore/Qt>
#include <gtest/gtest.h>

TEST(SplashTicks, MenusOnTheSecondTickEditorOnTheSixthAt2400ms)
{
    SplashTicks t;
    using A = SplashTicks::Action;
    const A expected[] = {A::None, A::CreateMenus, A::None, A::None, A::None, A::ShowEditor};
    int ms = 0;
    for (A a : expected) {
        ms += SplashTicks::PeriodMs;
        EXPECT_EQ(t.Tick(), a) << ms;
    }
    // Six ticks make 2400 ms, which fixes the period at 400 ms.
    EXPECT_EQ(ms, 2400);
    // The counter is not the number of calls: six calls leave it at 9.
    EXPECT_EQ(t.Ticks, 9);
}

TEST(QuestionBoxKeys, ReturnAnswersOkMnemonicsTheirButtonEscapeNothing)
{
    // The letters count just with Alt held: Alt+N gives button 2, N alone gives none. Return and
    // Enter need no Alt.
    const struct { int key; bool alt; std::optional<int> button; } table[] = {
        {Qt::Key_Return, false, 1}, {Qt::Key_Enter, false, 1},  {Qt::Key_Escape, false, std::nullopt},
        {Qt::Key_N, true, 2},       {Qt::Key_C, true, 0},       {Qt::Key_O, true, 1},
        {Qt::Key_N, false, std::nullopt}, {Qt::Key_X, true, std::nullopt}, {Qt::Key_Space, false, std::nullopt},
    };
    for (const auto& r : table)
        EXPECT_EQ(QuestionBoxKeys::ButtonForKey(r.key, r.alt), r.button) << r.key;
    EXPECT_STREQ(QuestionBoxKeys::Caption(0), "&Cancel");
    EXPECT_STREQ(QuestionBoxKeys::Caption(1), "&OK");
    EXPECT_STREQ(QuestionBoxKeys::Caption(2), "&NO");
}

TEST(PrefChoices, RowsShowAndStoreTheSwitches)
{
    std::array<int64_t, 21> sw{};
    sw[0] = 1;
    EXPECT_EQ(PrefChoices::RowFor(sw, 0), 0);
    EXPECT_EQ(PrefChoices::RowFor(sw, 1), 0);
    // The wheel step: row 0 stores 1, row 1 stores -1; anything but 1 shows row 1.
    PrefChoices::Store(sw, 0, 1);
    EXPECT_EQ(sw[0], -1);
    EXPECT_EQ(PrefChoices::RowFor(sw, 0), 1);
    sw[0] = 5;
    EXPECT_EQ(PrefChoices::RowFor(sw, 0), 1);
    PrefChoices::Store(sw, 0, 0);
    EXPECT_EQ(sw[0], 1);
    // The drag mode stores the row itself; a mode from the file outside the rows shows none.
    PrefChoices::Store(sw, 1, 2);
    EXPECT_EQ(sw[1], 2);
    EXPECT_EQ(PrefChoices::RowFor(sw, 1), 2);
    sw[1] = 3;
    // Unlike the wheel step, where 5 falls back to row 1, an unknown mode has no row to fall back
    // to.
    EXPECT_EQ(PrefChoices::RowFor(sw, 1), -1);
    // No row chosen: nothing stored.
    PrefChoices::Store(sw, 1, -1);
    // Still the 3 set above, so showing and storing an unknown mode does not change it.
    EXPECT_EQ(sw[1], 3);
    // The sequencer control method stores its row too.
    EXPECT_EQ(PrefChoices::RowFor(sw, 2), 0);
    PrefChoices::Store(sw, 2, 1);
    EXPECT_EQ(sw[2], 1);
    EXPECT_EQ(PrefChoices::RowFor(sw, 2), 1);
    sw[2] = 2;
    EXPECT_EQ(PrefChoices::RowFor(sw, 2), -1);
    EXPECT_EQ(PrefChoices::Rows(1).back(), "Linear -vertical/horizontal");
    EXPECT_EQ(PrefChoices::Rows(2), (std::vector<std::string>{"Use MIDI song START/STOP commands", "Use SYSEX commands"}));
}
