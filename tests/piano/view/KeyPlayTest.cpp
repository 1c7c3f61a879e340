/*
 * Plays notes from the computer keyboard without a window and compares the MIDI bytes that come
 * out. A press marks the key down in the session and hands its character to ComputerKeys; a
 * release marks it up and runs one scan by hand, and that scan sends the note-off. Take() empties
 * the record as it reads, so each expectation covers only what was sent since the one before. The
 * last test needs no typed keys and checks the all-notes-off burst on the plain rig.
 */
#include "PianoRig.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "model/Keyboard.h"
#include "midi/KeyNoteScan.h"
#include "piano/ComputerKeys.h"
#include "base/TestSeams.h"
#include <QtCore/QTimer>

namespace {
// The computer keyboard with the release scan of the MIDI layer; keys go down and up
// in the application-wide key state as the key filter would note them.
class ComputerKeyboard : public PianoRig {
protected:
    void SetUp() override
    {
        // The base goes first: it resets the module state and opens the loopback, and only then
        // are the keys cleared.
        PianoRig::SetUp();
        TestSession().Keys().ReleaseAll();
    }
    void TearDown() override
    {
        TestSession().Keys().ReleaseAll();
        // A note left sounding keeps this timer active, so it is stopped before the base resets
        // the module state.
        TestSeams::NoteScanTimer(TestApp().NoteScan()).stop();
        PianoRig::TearDown();
    }
    // A press as a window hands it over, with the key down.
    bool Press(const std::string& text, int code)
    {
        // A negative code passes the text on and leaves the key state alone.
        if (code >= 0)
            TestSession().Keys().SetKeyDown(code, true);
        return ComputerKeys::PlayNoteON(TestSession(), text, ShowStat());
    }
    // The key goes up and the release scan runs once.
    void release(int code)
    {
        TestSession().Keys().SetKeyDown(code, false);
        // Calling the scan directly spares the tests an event loop and makes the moment of the
        // note-off exact.
        TestApp().NoteScan().TimerNoteAction();
    }
    void Tap(const std::string& text, int code)
    {
        Press(text, code);
        release(code);
    }
    // The octave and velocity pop-up, noting what it shows.
    ComputerKeys::ShowStatus ShowStat()
    {
        return [this](EditSession&, const std::string& t) { shown.push_back(t); };
    }
    std::vector<std::string> shown;
};
}

TEST_F(ComputerKeyboard, HeldNoteSoundsOnceAndEndsWhenTheScanFindsTheKeyUp)
{
    EXPECT_TRUE(Press("z", 6));
    EXPECT_TRUE(Press("z", 6)); // repeats are consumed, nothing sent
    EXPECT_TRUE(Press("z", 6));
    // 0x24 is 36, the starting octave plus semitone 0 for z; 0x64 is the starting velocity of 100.
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x90, 0x24, 0x64}}));
    EXPECT_TRUE(TestSeams::NoteScanTimer(TestApp().NoteScan()).isActive());
    TestApp().NoteScan().TimerNoteAction(); // still held: nothing
    EXPECT_TRUE(Take().empty());
    release(6);
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x80, 0x24, 0x64}}));
    EXPECT_FALSE(TestSeams::NoteScanTimer(TestApp().NoteScan()).isActive());
    EXPECT_FALSE(TestSession().Playing().NoteKeyDown[6]);
}

TEST_F(ComputerKeyboard, SevenOctaveStepsReachTheTopAndNotesStopAt127)
{
    for (int i = 0; i < 7; ++i)
        Tap("p", 35);
    // Each step adds 12 semitones: 36 + 7 * 12 = 120. The text shows the octave divided by 12,
    // less 2, so 48 reads "Octave 2" and 120 reads "Octave 8".
    EXPECT_EQ(TestSession().Playing().Octave, 120);
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown.front(), "Octave 2");
    EXPECT_EQ(shown.back(), "Octave 8");
    Tap("p", 35); // at the top: unchanged, still shown
    EXPECT_EQ(shown.back(), "Octave 8");
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Press("m", 46));
    // The key m is the B of its octave, 120 + 11 = 131, which is held at 127; the note-off has to
    // name that same limited note.
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x90, 0x7F, 0x64}}));
    release(46);
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x80, 0x7F, 0x64}}));
}

TEST_F(ComputerKeyboard, SpaceSilencesEveryChannelOnEachPressAndRepeat)
{
    TestSession().SetChannel(5); // not looked at
    EXPECT_TRUE(Press(" ", 49));
    std::vector<Bytes> expected;
    // The low four bits of the status byte are the channel, so 0xB0 to 0xBF reach all sixteen;
    // controller 0x7B is all notes off.
    for (int c = 0; c < 16; ++c)
        expected.push_back({uint8_t(0xB0 + c), 0x7B, 0x00});
    EXPECT_EQ(Take(), expected);
    EXPECT_TRUE(Press(" ", 49));
    EXPECT_EQ(Take().size(), 16u);
}

TEST_F(ComputerKeyboard, NoteOffEndsTheNoteThatWasPlayedAfterAnOctaveChange)
{
    Press("z", 6);
    Tap("p", 35);
    EXPECT_EQ(TestSession().Playing().Octave, 48);
    Press("c", 8);
    release(6);
    release(8);
    // At octave 48 the c key gives 48 + 4 = 52, or 0x34. Letting z go must still end 0x24: working
    // the note out again from the new octave would give 0x30 and leave the first one sounding.
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x90, 0x24, 0x64}, {0x90, 0x34, 0x64}, {0x80, 0x24, 0x64}, {0x80, 0x34, 0x64}}));
}

TEST_F(ComputerKeyboard, ControlKeysStepOncePerPressWithinTheirLimits)
{
    struct Case {
        const char* key;
        int code;
        int octave, velocity; // before
        int presses;
        int octaveAfter, velocityAfter;
        const char* lastShown;
    };
    // Octaves move by 12 and stop at 0; velocity moves by 5 within 0 to 127. So 20 presses of u
    // take 100 to 0 and two more change nothing, while 25 presses take 127 to 2.
    const Case cases[] = {
        {"o", 31, 36, 100, 1, 24, 100, "Octave 0"},
        {"o", 31, 0, 100, 1, 0, 100, "Octave -2"},
        {"p", 35, 36, 100, 5, 96, 100, "Octave 6"},
        {"u", 32, 36, 100, 20, 36, 0, "Note Velocity: 0"},
        {"u", 32, 36, 100, 22, 36, 0, "Note Velocity: 0"},
        {"i", 34, 36, 127, 1, 36, 127, "Note Velocity: 127"},
        {"u", 32, 36, 127, 25, 36, 2, "Note Velocity: 2"},
        {"i", 34, 36, 121, 1, 36, 126, "Note Velocity: 126"},
    };
    for (const Case& c : cases) {
        TestSession().Playing().Octave = c.octave;
        TestSession().MidiLayer().SetNoteVelocity(c.velocity);
        // Tap lets the key go each time; without that, every press after the first would count as
        // held.
        for (int i = 0; i < c.presses; ++i)
            Tap(c.key, c.code);
        EXPECT_EQ(TestSession().Playing().Octave, c.octaveAfter) << c.key << " x" << c.presses;
        EXPECT_EQ(TestSession().MidiLayer().NoteVelocity(), c.velocityAfter) << c.key << " x" << c.presses;
        EXPECT_EQ(shown.back(), c.lastShown) << c.key << " x" << c.presses;
    }
    // Held: the repeats change nothing and are not used.
    TestSession().Playing().Octave = 36;
    EXPECT_TRUE(Press("o", 31));
    // A held control key returns false, unlike a held note key, which is still consumed.
    EXPECT_FALSE(Press("o", 31));
    EXPECT_FALSE(Press("o", 31));
    EXPECT_EQ(TestSession().Playing().Octave, 24);
    release(31);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ComputerKeyboard, VelocityZeroAndChannelGoIntoEveryNote)
{
    TestSession().MidiLayer().SetNoteVelocity(0);
    TestSession().SetChannel(2);
    Press("h", 4);
    release(4);
    // Channel 2 counts from 0 and fills the low bits of 0x92 and 0x82. Velocity 0 goes out as it
    // is, with the separate note-off still following.
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x92, 0x2C, 0x00}, {0x82, 0x2C, 0x00}}));
}

TEST_F(ComputerKeyboard, OtherKeysAreLeftToTheWindow)
{
    // Case matters: "Z" is refused although "z" plays a note.
    for (const char* key : {"Z", "1", "", "q", "\x1b"})
        EXPECT_FALSE(ComputerKeys::PlayNoteON(TestSession(), key, ShowStat())) << key;
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(shown.empty());
    // Every note key is used, held or not.
    for (const auto& e : ComputerKeys::ComputerKeyboardNoteMap())
        if (e.Semitone >= 0) {
            EXPECT_TRUE(Press(std::string(1, e.Character), e.KeyCode));
            EXPECT_TRUE(Press(std::string(1, e.Character), e.KeyCode));
        }
    // Twelve note keys pressed twice give twelve messages, as the second press of each sends
    // nothing. They stay down until TearDown releases them.
    EXPECT_EQ(Take().size(), 12u);
}

TEST_F(ComputerKeyboard, AnyHeldKeyKeepsTheScanRunning)
{
    Press("z", 6);
    TestSession().Keys().SetKeyDown(56, true); // shift
    release(6);
    EXPECT_EQ(Take(), (std::vector<Bytes>{{0x90, 0x24, 0x64}, {0x80, 0x24, 0x64}}));
    // The timer stops only when no key at all is down, so shift keeps it active after the note has
    // ended.
    EXPECT_TRUE(TestSeams::NoteScanTimer(TestApp().NoteScan()).isActive());
    TestSession().Keys().SetKeyDown(56, false);
    TestApp().NoteScan().TimerNoteAction();
    EXPECT_FALSE(TestSeams::NoteScanTimer(TestApp().NoteScan()).isActive());
}

TEST_F(PianoRig, SilenceSendsAllNotesOffOnSixteenChannelsEachCall)
{
    PlayState::SetSilence(TestLink().Port());
    PlayState::SetSilence(TestLink().Port());
    const auto got = Take();
    ASSERT_EQ(got.size(), 32u);
    // The index wraps at 16, so message 16 is the first channel of the second call.
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], (Bytes{uint8_t(0xB0 + i % 16), 0x7B, 0x00}));
}
