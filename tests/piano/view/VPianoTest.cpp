/*
 * Drives the piano window's logic with mouse, wheel, slider and received-note calls, then compares
 * the MIDI bytes and label texts that result. The fixture opens the window at a fixed keyboard
 * width, so pixel positions map to known keys. Take() hands over what was sent since the previous
 * call, so a message left untaken would turn up in a later check. The layout test at the end needs
 * no fixture, because the positions come from a static calculation on the width alone.
 */
#include "PianoRig.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "piano/VPiano.h"

namespace {
// The piano window's logic, opened, its keyboard 738 pixels wide.
class PianoWindowLogic : public PianoRig {
protected:
    void SetUp() override
    {
        PianoRig::SetUp();
        piano.Keyboard().SetWidth(738);
        piano.BendWheel().EventOpen(90, 16); // the wheels' track and thumb heights
        piano.ModWheel().EventOpen(90, 16);
        piano.EventOpen();
        piano.EventActivate();
    }
    // A click on the key with that index (white-key rows).
    void Click(int key)
    {
        const int x = piano.Keyboard().KeyLeft(key) + 3;
        // A failed ASSERT leaves only this helper; the calling test goes on. Black keys are hit at
        // height 30 and white ones at 80.
        ASSERT_TRUE(piano.Keyboard().EventMouseDown(x, PianoKeyboard::IsBlack(key % 12) ? 30 : 80));
        piano.Keyboard().EventMouseUp();
    }
    // Declared ahead of piano, which receives it on construction: members are built in this order
    // and destroyed in reverse.
    PianoKeyboard keys;
    VPiano piano{TestSession(), [](EditSession&, const std::string&) {}, keys};
};
}

TEST_F(PianoWindowLogic, OpeningSetsTheShiftAndTheLabels)
{
    EXPECT_EQ(piano.Transpose(), 36);
    EXPECT_EQ(piano.OctaveText(), " Oct + 3");
    EXPECT_EQ(piano.VelocityText(), "Vel.100");
    EXPECT_EQ(piano.ChannelText(), "Chn. 1");
    EXPECT_EQ(piano.StatusText(), "-");
}

TEST_F(PianoWindowLogic, KeyPlaysTheShiftedNoteAndItsReleaseSendsVelocityZero)
{
    // 252 is the left edge of key 24; with the opening shift of 36 it plays note 60, 0x3C.
    piano.Keyboard().EventMouseDown(252 + 3, 80);
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x90, 0x3C, 0x64}}));
    EXPECT_EQ(piano.StatusText(), "Play Chn: 1 Key: C5 Vel: 100");
    piano.Keyboard().EventMouseUp();
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x80, 0x3C, 0x00}}));
    EXPECT_EQ(piano.StatusText(), "Play Chn: 1 Key: C5 Vel: 100");
}

TEST_F(PianoWindowLogic, WheelsSendModulationAndPitchBendAndThePitchWheelReturnsToTheCentre)
{
    piano.PitchWheelReleased(); // not moved: the centre is still sent
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0xE0, 0x00, 0x40}}));
    piano.BendWheel().EventMouseDrag(10);
    EXPECT_EQ(piano.StatusText(), "Pitch: 127");
    piano.PitchWheelReleased();
    EXPECT_EQ(piano.BendWheel().Value(), 64);
    EXPECT_EQ(piano.StatusText(), "Pitch: 127");
    // The same drag is made twice but only one controller message is expected below: an unchanged
    // value is not sent again.
    piano.ModWheel().EventMouseDrag(47);
    EXPECT_EQ(piano.StatusText(), "Modul: 64");
    piano.ModWheel().EventMouseDrag(47);
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0xE0, 0x00, 0x7F}, {0xE0, 0x00, 0x40}, {0xB0, 0x01, 0x40}}));
    EXPECT_EQ(piano.ModWheel().Value(), 64); // the modulation wheel stays where it was left
}

TEST_F(PianoWindowLogic, TheLabelsSliderSetsChannelVelocityAndShift)
{
    piano.SlidValueChanged(9); // nothing chosen yet
    EXPECT_EQ(TestSession().Channel(), 0);

    piano.LabelMouseUp(VPiano::AdjChannel);
    EXPECT_TRUE(piano.AdjustSlider().Visible);
    EXPECT_EQ(piano.AdjustSlider().Max, 15);
    EXPECT_EQ(piano.AdjustSlider().Value, 0);
    piano.SlidValueChanged(15);
    EXPECT_EQ(piano.ChannelText(), "Chn. 16");
    // Leaving the slider hides it, but the label chosen last stays the one being adjusted.
    piano.SlidMouseExit();
    EXPECT_FALSE(piano.AdjustSlider().Visible);
    EXPECT_EQ(piano.Adjusting(), VPiano::AdjChannel);

    piano.LabelMouseUp(VPiano::AdjVelocity);
    EXPECT_EQ(piano.AdjustSlider().Max, 127);
    EXPECT_EQ(piano.AdjustSlider().Value, 100);
    piano.SlidValueChanged(0);
    EXPECT_EQ(piano.VelocityText(), "Vel.0");

    // The slider counts whole octaves: the opening shift of 36 semitones shows as 3. At 6 the
    // shift is 72, so key 55 gives 72 + 55 = 127, the highest MIDI note.
    piano.LabelMouseUp(VPiano::AdjOctave);
    EXPECT_EQ(piano.AdjustSlider().Max, 6);
    EXPECT_EQ(piano.AdjustSlider().Value, 3);
    piano.SlidValueChanged(6);
    EXPECT_EQ(piano.OctaveText(), " Oct + 6");
    EXPECT_TRUE(Take().empty()); // none of these sends anything

    // Key 55 is note 127, on channel 16 at velocity 0; key 56 and up send nothing.
    Click(55);
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x9F, 0x7F, 0x00}, {0x8F, 0x7F, 0x00}}));
    EXPECT_EQ(piano.StatusText(), "Play Chn: 16 Key: G10 Vel: 0");
    Click(56);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(piano.StatusText(), "Play Chn: 16 Key: G10 Vel: 0");
    // The editor's parameter messages follow the channel too.
    TestSession().SendNrpn(5, 9);
    const auto nrpn = Take();
    // Stops the test here on a wrong count, since the next line indexes the first message.
    ASSERT_EQ(nrpn.size(), 4u);
    EXPECT_EQ(nrpn[0][0], 0xBF);
}

TEST_F(PianoWindowLogic, ReceivedNotesLightKeysThatTheMouseReleaseLetsGo)
{
    // With the shift at 36, note 30 would be key -6 and note 164 key 128, both just outside the
    // range checked below.
    piano.NoteON(30); // below the keyboard
    piano.NoteON(128 + 36); // above the keyboard
    for (int key = 0; key <= 127; ++key)
        EXPECT_FALSE(piano.Keyboard().KeyOn(key)) << key;
    piano.NoteON(36);
    EXPECT_TRUE(piano.Keyboard().KeyOn(0));
    Click(2);
    // One release sends a note-off for the clicked key and also for key 0, which only a received
    // note had lit.
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x90, 0x26, 0x64}, {0x80, 0x24, 0x00}, {0x80, 0x26, 0x00}}));
    EXPECT_FALSE(piano.Keyboard().KeyOn(0));
    piano.NoteOFF(36); // the instrument's own note-off later changes nothing
    EXPECT_FALSE(piano.Keyboard().KeyOn(0));
    EXPECT_TRUE(Take().empty());
}

TEST(PianoWindowPlaces, ResizingMovesTheControlsWithTheKeyboardsRightEdge)
{
    const VPiano::Places at900 = VPiano::ResizeMe(900);
    // The controls keep fixed distances from the right edge: 900 - 146 = 754 here, and 200 - 146 =
    // 54 below.
    EXPECT_EQ(at900.GrandPWidth, 754);
    EXPECT_EQ(at900.LabelsLeft, 830);
    EXPECT_EQ(at900.CTransLeft, 874);
    EXPECT_EQ(at900.SlidLeft, 878);
    const VPiano::Places at200 = VPiano::ResizeMe(200);
    EXPECT_EQ(at200.GrandPWidth, 54);
    EXPECT_EQ(at200.LabelsLeft, 130);
}
