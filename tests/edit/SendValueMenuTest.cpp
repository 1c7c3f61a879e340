/*
 * Checks edits made with source 99, where Edit asks for the value before it changes anything. The
 * kind argument selects the menu or, for the note parameter, opens the note picker, and the value
 * argument is then a limit for the menu, not a value to store. The fixture's menus object plays
 * the user: answer is what gets chosen, with -1 for a menu closed without a choice, and shown
 * records what came up. A chosen value is then handled like a direct change.
 */
#include "ParamPathFixture.h"
#include "support/TestEditorViews.h"
#include "support/TestSession.h"

#include "model/GeneratorResults.h"
#include "model/ParameterControl.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SendValueMenuTest = ParamPathTest;

TEST_F(SendValueMenuTest, TheCaptionKindChoosesTheMenuAndTheChoiceIsSent)
{
    using ValueCaptions::MenuItem;
    struct Case {
        int index, kind, nrpn, max;
        MenuItem menu;
        int chosen;
    };
    const Case cases[] = {
        {13, 11, 12, 3, ValueCaptions::BuildParameterMenu(TestSession().Profile(), 11, 3), 2},      // "Glide Mode"
        {102, 92, 92, 12, ValueCaptions::BuildParameterMenu(TestSession().Profile(), 92, 12), 12},  // "Clock Divide"
        {73, 400, 68, 47, ValueCaptions::BuildDestinationMenu(TestSession().Profile(), 400), 44},   // "Mod Dest"
        {108, 401, 78, 48, ValueCaptions::BuildDestinationMenu(TestSession().Profile(), 401), 48},  // "Sequence 2 Dest"
        {110, 403, 80, 48, ValueCaptions::BuildDestinationMenu(TestSession().Profile(), 403), 48},  // "Sequence 4 Dest"
        {94, 105, 94, 110, ValueCaptions::BuildAssignMenu(), 57},          // assign list
        {95, 999, 95, 3, ValueCaptions::BuildClockMenu(), 2},              // clock modes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        SetUp();
        views->menus.answer = c.chosen;
        // Passes max in the place of the value. Byte, control and sent number must carry the
        // chosen entry instead: for index 13 that is 2, not 3.
        TestSession().Instrument().Edit(TestSession(), 99, c.index, c.kind, c.nrpn, c.max, true);
        ASSERT_EQ(views->menus.shown.size(), 1u);
        EXPECT_TRUE(views->menus.shown[0] == c.menu);
        EXPECT_EQ(Log().front(), "Popup(0)"); // at the pointer
        EXPECT_EQ(Byte(c.index), c.chosen);
        EXPECT_EQ(views->MainProgramPanel.values[c.index], c.chosen);
        EXPECT_THAT(Sent(), ElementsAre("NRPN " + std::to_string(c.nrpn) + "=" + std::to_string(c.chosen)));
        TearDown();
    }
}

TEST_F(SendValueMenuTest, AClosedMenuChangesNothing)
{
    views->menus.answer = -1;
    SetByte(13, 1);
    // The index stays the same for all kinds because the kind alone picks the menu. Byte 13 starts
    // at 1, so a stored -1 or 0 would show.
    for (int kind : {11, 400, 401, 403, 105, 999, 92}) {
        TestSession().Instrument().Edit(TestSession(), 99, 13, kind, 12, 3, true);
    }
    EXPECT_EQ(Byte(13), 1);
    EXPECT_THAT(RecordingViews::With(Log(), "EA."), IsEmpty());
    EXPECT_THAT(midi.Messages(), IsEmpty());
}

TEST_F(SendValueMenuTest, NoScreenCountsAsClosed)
{
    auto saved = TestViews().ValuePopup;
    // Without a popup hook the result has to match a closed menu, and the log stays empty because
    // nothing could be shown.
    TestViews().ValuePopup = nullptr;
    TestSession().Instrument().Edit(TestSession(), 99, 13, 11, 12, 3, true);
    TestViews().ValuePopup = saved;
    EXPECT_THAT(Log(), IsEmpty());
    EXPECT_EQ(Byte(13), 0);
}

TEST_F(SendValueMenuTest, TheCurrentValueChosenIsSentAgain)
{
    SetByte(13, 2);
    views->menus.answer = 2;
    TestSession().Instrument().Edit(TestSession(), 99, 13, 11, 12, 3, true);
    EXPECT_THAT(Sent(), ElementsAre("NRPN 12=2"));
}

TEST_F(SendValueMenuTest, AChosenValueTakesTheRoadOfAChange)
{
    // With envelope sync on, a menu choice on an envelope knob goes to the sync editor.
    TestSession().SetSyncEnv(true);
    SetByte(26, 10);
    SetByte(34, 20);
    SetByte(64, 30);
    views->menus.answer = 15;
    // Byte 26 goes from 10 to 15, so its partners 34 and 64 gain 5 as well.
    TestSession().Instrument().Edit(TestSession(), 99, 26, 21, 21, 127, true);
    EXPECT_THAT(Sent(), ElementsAre("NRPN 21=15", "NRPN 31=25", "NRPN 59=35"));
}

TEST_F(SendValueMenuTest, NotePickerOpensUnderTheNoteControl)
{
    struct Case {
        float scale;
        int controlLeft, controlTop, controlHeight; // as the scaled panel has them
        int left, top;
    };
    // Left is panel left + control left - 610 * scale: 100 + 1084 - 610 = 574. Top is panel top +
    // control top + control height + 22 * scale: 50 + 198 + 32 + 22 = 302. At scale 1.3 the top
    // works out as 376.6 and is cut to 376, not rounded.
    const Case cases[] = {
        {1.0f, 1084, 198, 32, 574, 302},
        // the rectangle already carries the scale; only the offsets are scaled
        {2.0f, 2168, 396, 64, 100 + 2168 - 1220, 50 + 396 + 64 + 44},
        {1.3f, 1409, 257, 41, 716, 376},
    };
    auto saved = TestSession().Controls()[96];
    auto note = std::make_shared<ParameterControl>();
    TestSession().Controls()[96] = note;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        SetUp();
        views->editX.left = 100;
        views->editX.top = 50;
        views->editX.scale = c.scale;
        views->editX.place = {c.controlLeft, c.controlTop, 0, c.controlHeight};
        TestSession().Instrument().Edit(TestSession(), 99, 96, 111, 111, 127, true);
        // The position is set before the picker is shown. Opening it is not yet a choice, so byte
        // 96 stays 0 and nothing is sent.
        EXPECT_THAT(Log(), ElementsAre("NotePickerWindow.Top=" + std::to_string(c.top), "NotePickerWindow.Left=" + std::to_string(c.left),
                                       "NotePickerWindow.ShowMe(96)"));
        EXPECT_EQ(Byte(96), 0);
        EXPECT_THAT(midi.Messages(), IsEmpty());
        EXPECT_THAT(views->menus.shown, IsEmpty());
        TearDown();
    }
    TestSession().Controls()[96] = saved;
}
