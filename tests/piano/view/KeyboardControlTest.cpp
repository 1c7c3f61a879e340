#include "piano/PianoKeyboard.h"
#include "piano/PianoWheel.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// The piano window's keyboard: 738 pixels, glissando on; what it raises is recorded.
struct Keys : ::testing::Test {
    PianoKeyboard keys;
    std::vector<std::string> raised;
    void SetUp() override
    {
        keys.SetWidth(738);
        keys.SetGlideOnDrag(true);
        keys.OnKeyPressed([this](int k) { raised.push_back("on" + std::to_string(k)); });
        keys.OnKeyReleased([this](int k) { raised.push_back("off" + std::to_string(k)); });
    }
    using Raised = std::vector<std::string>;
};
}

TEST(PianoZone, FindsTheKeyUnderThePoint)
{
    PianoKeyboard keys;
    struct Case {
        int x, y, key;
    };
    const Case cases[] = {
        {15, 40, 1},  {15, 70, 0},  {10, 62, 1},  {10, 63, 0},  {9, 10, 0},    {21, 10, 1},  {22, 10, 2},
        {31, 10, 2},  {32, 10, 3},  {42, 10, 3},  {43, 10, 4},  {53, 62, 4},   {54, 10, 5},  {65, 10, 6},
        {76, 10, 7},  {84, 20, 8},  {94, 20, 8},  {95, 20, 9},  {104, 0, 10},  {114, 0, 10}, {115, 0, 11},
        {125, 94, 11}, {126, 10, 12}, {126 + 15, 40, 13}, {734, 10, 70}, {252, 80, 24}, {-1, 10, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keys.PianoZone(c.x, c.y), c.key) << c.x << "," << c.y;
    // Key tables: 13 octaves of left edges and pitch classes.
    EXPECT_EQ(keys.KeyLeft(70), 734);
    EXPECT_EQ(keys.KeyLeft(155), 12 * 126 + 108);
    EXPECT_EQ(keys.PitchClass(155), 11);
}

TEST_F(Keys, PressStrikesOnceAndReleaseEndsWhatThePressStruck)
{
    EXPECT_TRUE(keys.EventMouseDown(5, 80));
    keys.EventMouseUp();
    EXPECT_EQ(raised, (Raised{"on0", "off0"}));
    EXPECT_FALSE(keys.KeyOn(0));
    EXPECT_EQ(keys.LastMouseX(), -1);
    EXPECT_EQ(keys.LastKey(), -1);
    // Outside the columns or below row 95: not taken.
    for (auto [x, y] : {std::pair{-1, 10}, {738, 10}, {10, -1}, {10, 96}})
        EXPECT_FALSE(keys.EventMouseDown(x, y)) << x << "," << y;
    EXPECT_TRUE(keys.EventMouseDown(10, 95));
}

TEST_F(Keys, GlissandoStrikesEachNewKeyAndReleasesThemInOrder)
{
    keys.EventMouseDown(5, 80);  // C
    keys.EventMouseDrag(5, 90);  // same column: nothing
    keys.EventMouseDrag(20, 80); // D
    keys.EventMouseDrag(-5, 80); // outside: ignored, the last place stays
    keys.EventMouseDrag(20, 120);
    keys.EventMouseDrag(40, 80); // E
    keys.EventMouseDrag(5, 80);  // C again while it is on
    EXPECT_TRUE(keys.KeyOn(0) && keys.KeyOn(2) && keys.KeyOn(4));
    keys.EventMouseUp();
    EXPECT_EQ(raised, (Raised{"on0", "on2", "on4", "on0", "off0", "off2", "off4"}));
    EXPECT_FALSE(keys.KeyOn(0) || keys.KeyOn(2) || keys.KeyOn(4));
}

TEST_F(Keys, DraggingDownFromABlackKeyOrWithoutGlissandoStrikesNothing)
{
    keys.EventMouseDown(15, 30);
    keys.EventMouseDrag(15, 80);
    keys.EventMouseUp();
    EXPECT_EQ(raised, (Raised{"on1", "off1"}));
    raised.clear();
    keys.SetGlideOnDrag(false);
    keys.EventMouseDown(5, 80);
    keys.EventMouseDrag(40, 80);
    keys.EventMouseUp();
    EXPECT_EQ(raised, (Raised{"on0", "off0"}));
}

TEST_F(Keys, TheReleaseLetsGoOfKeysLitByTheHolderToo)
{
    keys.PaintKeyDN(5, true); // a note received over MIDI
    EXPECT_TRUE(keys.EventMouseDown(60, 80)); // F: lit last, so nothing is struck
    keys.EventMouseDrag(80, 80);              // G
    keys.EventMouseUp();
    EXPECT_EQ(raised, (Raised{"on7", "off5", "off7"}));
    EXPECT_FALSE(keys.KeyOn(5) || keys.KeyOn(7));
    // Keys outside 0..127 change nothing.
    keys.PaintKeyDN(128, true);
    keys.PaintKeyDN(-1, true);
    EXPECT_EQ(keys.LastKey(), -1);
    // A key beyond the width is marked on without being drawn.
    keys.PaintKeyDN(100, true);
    EXPECT_TRUE(keys.KeyOn(100));
}

namespace {
// A wheel on the 19 x 90 track with its 16-row thumb, as the piano window opens it.
struct Wheel {
    int changes = 0, redraws = 0;
    PianoWheel w;
    explicit Wheel(int kind) : w(kind, [this] { ++changes; })
    {
        w.OnReDraw([this] { ++redraws; });
        w.EventOpen(90, 16);
    }
};
}

TEST(WheelControl, OpensAtItsRestWithoutAnnouncingIt)
{
    Wheel pitch(PianoWheel::PitchWheel), mod(PianoWheel::ModulationWheel);
    EXPECT_EQ(pitch.w.Value(), 64);
    EXPECT_EQ(mod.w.Value(), 0);
    EXPECT_EQ(pitch.changes + mod.changes, 0);
    EXPECT_FLOAT_EQ(pitch.w.Range(), 127.0f / 74.0f);
    EXPECT_EQ(pitch.w.ThumbTop(), 36);
    EXPECT_EQ(mod.w.ThumbTop(), 74);
    const int drawn = pitch.redraws;
    pitch.w.SetValue(64);
    EXPECT_EQ(pitch.redraws, drawn);
}

TEST(WheelControl, DraggingSetsTheValueFromTheRowAndAnnouncesEachChangeOnce)
{
    Wheel mod(PianoWheel::ModulationWheel);
    struct Case {
        int y, value;
        bool announced;
    };
    // The first step announces even 0; the scale is kept in single precision, so row 84
    // (74 rows below row 10) still gives 1.
    const Case cases[] = {{200, 0, true}, {10, 127, true}, {-40, 127, false}, {11, 126, true},
                          {47, 64, true}, {84, 1, true},   {85, 0, true},     {300, 0, false}};
    for (const Case& c : cases) {
        const int before = mod.changes;
        mod.w.EventMouseDrag(c.y);
        EXPECT_EQ(mod.w.Value(), c.value) << c.y;
        EXPECT_EQ(mod.changes - before, c.announced ? 1 : 0) << c.y;
    }
    // Setting never announces; a negative value is kept but not drawn.
    const int drawn = mod.redraws;
    mod.w.SetValue(-3);
    EXPECT_EQ(mod.w.Value(), -3);
    EXPECT_EQ(mod.redraws, drawn);
    EXPECT_EQ(mod.w.DrawnValue(), 0);
}
