/*
 * Tests the on-screen keyboard for picking a note and the window that turns picks into settings.
 * The keyboard maps a pointer position to a key and emits signals for press, release and hover,
 * which spies record. The window is driven through its own key methods and reports to a
 * NotePickerTargets, here the fixture, which logs the calls in order. Whether the window has
 * closed is read from its owner, which then holds null.
 */
#include "piano/view/NotePickerKeyboard.h"
#include "model/view/WindowOwner.h"
#include "model/RunState.h"
#include "support/TestSession.h"
#include "ui/view/NotePickerWindow.h"
#include "support/Child.h"
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {
int ArgOf(const QSignalSpy& spy, int i) { return spy.at(i).at(0).toInt(); }
}

TEST(NotePickerKeyboard, PressesPickTheKeyUnderThePointer)
{
    struct Case {
        int x, y, key;
    };
    // The row decides between black and white keys: at x = 6, row 28 still hits black key 1 and
    // row 29 gives white key 0. In the lower rows the white keys meet at x = 10, where key 0 gives
    // way to key 2.
    const Case cases[] = {
        {9, 40, 0},    {10, 40, 2},   {14, 10, 2},    {6, 28, 1},    {6, 29, 0},
        {63, 40, 12},  {666, 40, 125}, {667, 40, 127}, {675, 40, 127}, {321, 10, 61},
    };
    for (const Case& c : cases) {
        NotePickerKeyboard roll;
        QSignalSpy on(&roll, &NotePickerKeyboard::KeyON), off(&roll, &NotePickerKeyboard::KeyOFF);
        ASSERT_TRUE(roll.EventMouseDown(c.x, c.y)) << c.x << "," << c.y;
        roll.EventMouseUp();
        ASSERT_EQ(on.count(), 1);
        ASSERT_EQ(off.count(), 1);
        EXPECT_EQ(ArgOf(on, 0), c.key) << c.x << "," << c.y;
        EXPECT_EQ(ArgOf(off, 0), c.key);
        // The release sets the remembered x to -1, a place off the keys.
        EXPECT_EQ(roll.LastPressX(), -1);
    }
}

TEST(NotePickerKeyboard, PressesOffTheKeysOrInPlaceAreNotTaken)
{
    NotePickerKeyboard roll;
    QSignalSpy on(&roll, &NotePickerKeyboard::KeyON);
    EXPECT_FALSE(roll.EventMouseDown(0, 40)); // the last press's x starts at 0
    EXPECT_FALSE(roll.EventMouseDown(673, 10)); // key 128
    // The refused press on key 128 was remembered all the same, so this one fails on its x alone;
    // one pixel further on, key 127 is taken.
    EXPECT_FALSE(roll.EventMouseDown(673, 40)); // same x as the press before
    EXPECT_TRUE(roll.EventMouseDown(674, 40));
    ASSERT_EQ(on.count(), 1);
    EXPECT_EQ(ArgOf(on, 0), 127);
    EXPECT_EQ(roll.PianoZone(-1, 5), -1);
    EXPECT_EQ(roll.PianoZone(677, 5), -1);
}

TEST(NotePickerKeyboard, MovingNamesEachNewKeyOnce)
{
    for (int row : {40, 10}) {
        NotePickerKeyboard roll;
        QSignalSpy shown(&roll, &NotePickerKeyboard::ShowKey);
        for (int x = 0; x <= 26; ++x)
            roll.EventMouseMove(x, row);
        std::vector<int> keys;
        for (int i = 0; i < shown.count(); ++i)
            keys.push_back(ArgOf(shown, i));
        // Row 40 crosses white keys only, row 10 the black ones too. Key 0, where both sweeps
        // begin, is not reported.
        EXPECT_EQ(keys, row == 40 ? std::vector<int>({2, 4}) : std::vector<int>({1, 2, 3, 4})) << row;
    }
    NotePickerKeyboard roll;
    roll.SetValue(61);
    // This agrees with the press table above, where x = 321 in row 10 picks key 61.
    EXPECT_EQ(roll.KeyLeft(), 321);
    EXPECT_EQ(roll.KeyKind(), 1);
}

// Records where the picks go.
class NotePicker : public ::testing::Test, public NotePickerTargets {
protected:
    std::vector<std::string> calls;
    void SetSilence() override { calls.push_back("silence"); }
    void SetParameter(int i, int v) override { calls.push_back("param " + std::to_string(i) + "=" + std::to_string(v)); }
    void SetStep(int s, int v) override { calls.push_back("step " + std::to_string(s) + "=" + std::to_string(v)); }
    QWidget* MakePiano(QWidget* parent) override { return new NotePickerKeyboard(parent); }
    WindowOwner<NotePickerWindow> owner;
    // The window's targets refer back to this fixture, so the window is deleted while the fixture
    // still stands.
    void TearDown() override { owner.Delete(); }
    // The owner's picker, made with picks that go to this fixture.
    NotePickerWindow* Picker()
    {
        // Open takes ownership of its targets, but the test framework owns the fixture; the relay
        // is a separate object that can be given away and only forwards.
        struct Relay : NotePickerTargets {
            explicit Relay(NotePickerTargets& to) : to(to) {}
            void SetSilence() override { to.SetSilence(); }
            void SetParameter(int i, int v) override { to.SetParameter(i, v); }
            void SetStep(int s, int v) override { to.SetStep(s, v); }
            QWidget* MakePiano(QWidget* parent) override { return to.MakePiano(parent); }
            NotePickerTargets& to;
        };
        return NotePickerWindow::Open(owner, std::make_unique<Relay>(*this));
    }
    // Press and release are both needed, because the window sets the value and closes in separate
    // steps. After a pick that closes, ask the owner and leave the window pointer alone.
    static void Pick(NotePickerWindow* w, int key)
    {
        w->PianoCKeyOn(key);
        w->PianoCKeyOff(key);
    }
};

TEST_F(NotePicker, AParameterTargetSilencesThenSetsAndARepeatedPickCloses)
{
    NotePickerWindow* w = Picker();
    EXPECT_EQ(owner.Window(), w);
    w->ShowMe(96);
    EXPECT_EQ(w->width(), 676);
    Pick(w, 60);
    Pick(w, 62);
    Pick(w, 60);
    EXPECT_EQ(owner.Window(), w);
    // Only a pick equal to the one just before it closes: the earlier return to 60 followed 62, so
    // the window stayed. The closing pick still silences and sets the value once more.
    Pick(w, 60);
    EXPECT_EQ(owner.Window(), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"silence", "param 96=60", "silence", "param 96=62", "silence",
                                               "param 96=60", "silence", "param 96=60"}));
}

TEST_F(NotePicker, AStepTargetStoresTwiceTheKeyAndIgnoresKeysAbove62)
{
    NotePickerWindow* w = Picker();
    // This is 157, and 157 - 120 = 37 is the step that gets stored.
    w->ShowMe(120 + 16 * 2 + 5);
    EXPECT_EQ(w->width(), 332);
    Pick(w, 62);
    Pick(w, 63);
    Pick(w, 127);
    // Key 62 is stored as 2 * 62 = 124. Unlike a parameter target, a step is set without silencing
    // first.
    EXPECT_EQ(calls, (std::vector<std::string>{"step 37=124"}));
}

TEST_F(NotePicker, AFirstPickOfKey0ClosesAtItsReleaseAfterSettingIt)
{
    NotePickerWindow* w = Picker();
    w->ShowMe(96);
    Pick(w, 0);
    // With no pick before it, key 0 already acts as a repeat.
    EXPECT_EQ(owner.Window(), nullptr);
    EXPECT_EQ(calls.back(), "param 96=0");
}

TEST_F(NotePicker, HoverNamesTheKeyInTheLabel)
{
    NotePickerWindow* w = Picker();
    EXPECT_EQ(Child<QLabel>(*w, "StatusLabel").text(), "C#12");
    // The number in the name is the key divided by 12, so 60 is C5, and 127 = 10 * 12 + 7 is G10.
    for (auto [key, name] : {std::pair{0, "C0"}, {60, "C5"}, {127, "G10"}}) {
        w->PianoCShowKey(key);
        EXPECT_EQ(Child<QLabel>(*w, "StatusLabel").text(), name);
    }
}

// The shared cross-hair resource holds no cursor: the keyboard keeps the standard pointer.
TEST(NotePickerKeyboard, ShowsTheStandardPointer)
{
    NotePickerKeyboard roll;
    // In Qt a widget without this attribute takes its parent's cursor, or the arrow when it has no
    // parent.
    EXPECT_FALSE(roll.testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(roll.cursor().shape(), Qt::ArrowCursor);
}
