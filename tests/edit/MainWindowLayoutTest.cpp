/*
 * Checks the arithmetic that places the sequencer and program panels and derives the scale from a
 * window width. Panel sizes and offsets shrink with the scale, while the tool bar's 20 pixels stay
 * fixed.
 */
#include "edit/MainWindowLayout.h"
#include <gtest/gtest.h>

using MainWindowLayout::Rect;

// The panel is 1150 x 670 at scale 1; the small program panel in the sequencer view
// sits at 630 / 170 (below the 20-pixel tool bar), 442 x 257, at a 2.6th of the scale.
TEST(MainWindowLayout, SwitchingViewsPlacesBothPanels)
{
    const auto seq = MainWindowLayout::ForSwitch(true, 0.5, 16);
    EXPECT_EQ(seq.Sequencer, (Rect{16, 20, 575, 335}));
    // Left is 16 + 630 × 0.5 = 331 and top is 20 + 170 × 0.5 = 105; the height, 257 × 0.5 = 128.5,
    // becomes 128.
    EXPECT_EQ(seq.Program, (Rect{331, 105, 221, 128}));
    EXPECT_FLOAT_EQ(seq.ProgramScale, float(0.5 / 2.6));

    const auto prg = MainWindowLayout::ForSwitch(false, 1.0, 0);
    EXPECT_EQ(prg.Program, (Rect{0, 20, 1150, 670}));
    EXPECT_FLOAT_EQ(prg.ProgramScale, 1.0f);
}

TEST(MainWindowLayout, RescalingCountsTheWoodPanelsOnlyWhenOn)
{
    EXPECT_FLOAT_EQ(MainWindowLayout::ScaleFor(1150, false, 33), 1.0f);
    // 1216 is the 1150 panel plus a 33-pixel wood panel on both sides, so the scale is still 1.
    EXPECT_FLOAT_EQ(MainWindowLayout::ScaleFor(1216, true, 33), 1.0f);
    EXPECT_FLOAT_EQ(MainWindowLayout::ScaleFor(575, false, 33), 0.5f);

    const auto wood = MainWindowLayout::ForScale(true, 1.0f, true, 33);
    EXPECT_EQ(wood.Sequencer, (Rect{33, 20, 1150, 670}));
    EXPECT_EQ(wood.Program, (Rect{663, 190, 442, 257}));
    const auto bare = MainWindowLayout::ForScale(true, 1.0f, false, 33);
    EXPECT_EQ(bare.Sequencer, (Rect{0, 20, 1150, 670}));
    EXPECT_EQ(bare.Program, (Rect{630, 190, 442, 257}));

    const auto prg = MainWindowLayout::ForScale(false, 0.5f, true, 33);
    EXPECT_EQ(prg.Program, (Rect{16, 20, 575, 335}));
    EXPECT_FLOAT_EQ(prg.ProgramScale, 0.5f);
    // The right wood panel starts after the left one and the panel: 33 + 1150.
    EXPECT_EQ(MainWindowLayout::RightWoodLeft(1.0f, 33), 1183);
}
