/*
 * Exercises three settings files in the application folder: tarnwick.ini for session state,
 * zeltdsimphx.ini for MIDI ports and switches, and zarara.ini for preferences. A value is found by
 * its line position alone, so adding or moving a line shifts the meaning of those after it. Each
 * file has one function that reads or writes it, chosen by SettingsAccess. The round trip tests
 * set values, write, compare the whole text, change the values and read them back; others read
 * hand-made files that are missing, short, too long or hold odd values.
 */
#include "AppFixture.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "base/TextLines.h"

using Settings = AppFiles;

// Ends every line with a newline, the last one too, because the tests compare whole files and a
// missing final newline would fail them.
static std::string Lines(const std::vector<std::string>& l)
{
    std::string s;
    for (const auto& x : l)
        s += x + "\n";
    return s;
}

TEST_F(Settings, IniWrittenLineByLineAndReadBack)
{
    TestSession().Run().SettingsLines[0] = "first";
    TestSession().Run().SettingsLines[1] = "second";
    TestSession().Run().SettingsLines[48] = "reserved";
    TestLink().Ports().InPortNumber = 2;
    TestLink().Ports().OutPortNumber = -1;
    TestLink().Ports().KeyboardPortNumber = 7;
    TestSession().SetChannel(15);
    TestSession().MidiLayer().SetNoteVelocity(87);
    TestSession().Run().CubasePatchFileName = "cubase names.txt";
    TestSession().Run().CakePatchFileName = "cake.ins";
    ASSERT_TRUE(RunState::ReadWriteIni(TestSession(), SettingsAccess::Write));

    // Indexes count from zero and lines not set here are expected empty. Ports sit at 2 to 4, the
    // channel at 29, the patch file names at 30 and 31, the velocity at 32.
    std::vector<std::string> expect(50);
    expect[0] = "first";
    expect[1] = "second";
    expect[2] = "2";
    expect[3] = "-1";
    expect[4] = "7";
    expect[29] = "15";
    expect[30] = "cubase names.txt";
    expect[31] = "cake.ins";
    expect[32] = "87";
    expect[48] = "reserved";
    expect[49] = "41";
    EXPECT_EQ(Read(appDir + "tarnwick.ini"), Lines(expect));

    // Everything is wiped before the read, so the values checked below can only come from the
    // file.
    TestLink().Ports().InPortNumber = TestLink().Ports().OutPortNumber = TestLink().Ports().KeyboardPortNumber = 0;
    TestSession().MidiLayer().SetNoteVelocity(0);
    TestSession().SetChannel(0);
    TestSession().Run().CubasePatchFileName.clear();
    TestSession().Run().CakePatchFileName.clear();
    TestSession().Run().SettingsLines.fill({});
    ASSERT_TRUE(RunState::ReadWriteIni(TestSession(), SettingsAccess::Read));
    EXPECT_EQ(TestLink().Ports().InPortNumber, 2);
    EXPECT_EQ(TestLink().Ports().OutPortNumber, -1);
    EXPECT_EQ(TestLink().Ports().KeyboardPortNumber, 7);
    EXPECT_EQ(TestSession().Channel(), 15);
    EXPECT_EQ(TestSession().MidiLayer().NoteVelocity(), 87);
    EXPECT_EQ(TestSession().Run().CubasePatchFileName, "cubase names.txt");
    EXPECT_EQ(TestSession().Run().CakePatchFileName, "cake.ins");
    EXPECT_EQ(TestSession().Run().SettingsLines[48], "reserved");
}

TEST_F(Settings, IniMissingShortEmptyAndLongFiles)
{
    // Missing: nothing changes.
    TestSession().SetChannel(3);
    RunState::ReadWriteIni(TestSession(), SettingsAccess::Read);
    // The missing file leaves the channel at the 3 set just above, where a file too short to hold
    // a channel line gives 0.
    EXPECT_EQ(TestSession().MidiLayer().NoteVelocity(), 100);
    EXPECT_EQ(TestSession().Channel(), 3);

    // Ten lines: ports applied, channel and velocity read as empty lines.
    Write(appDir + "tarnwick.ini", "a\r\nb\r\n4\r\n5\r\n6\r\n\r\n\r\n\r\n\r\n\r\n");
    RunState::ReadWriteIni(TestSession(), SettingsAccess::Read);
    EXPECT_EQ(TestLink().Ports().InPortNumber, 4);
    EXPECT_EQ(TestLink().Ports().KeyboardPortNumber, 6);
    // The file ends long before index 29, so the channel goes from 3 to 0. The ports come through
    // as numbers although the lines end in a carriage return and a newline.
    EXPECT_EQ(TestSession().Channel(), 0);
    EXPECT_EQ(TestSession().MidiLayer().NoteVelocity(), 100); // no velocity saved: the start velocity stays

    // More lines than the buffer: the first lines still apply, nothing runs past the buffer.
    std::vector<std::string> many(150, "junk");
    // Only these three of the 150 lines hold numbers; they sit at the port, channel and velocity
    // positions, well before the surplus.
    many[2] = "9";
    many[29] = "12";
    many[32] = "64";
    Write(appDir + "tarnwick.ini", Lines(many));
    RunState::ReadWriteIni(TestSession(), SettingsAccess::Read);
    EXPECT_EQ(TestLink().Ports().InPortNumber, 9);
    EXPECT_EQ(TestSession().Channel(), 12);
    EXPECT_EQ(TestSession().MidiLayer().NoteVelocity(), 64);

    // Empty file: everything becomes 0 or empty, but the velocity keeps its start value.
    TestSession().Run().SettingsLines.fill({});
    // The file before left 64, so 100 is put back before the empty file is read.
    TestSession().MidiLayer().SetNoteVelocity(100);
    Write(appDir + "tarnwick.ini", "");
    RunState::ReadWriteIni(TestSession(), SettingsAccess::Read);
    EXPECT_EQ(TestLink().Ports().InPortNumber, 0);
    EXPECT_EQ(TestSession().MidiLayer().NoteVelocity(), 100);
    EXPECT_EQ(TestSession().Run().CubasePatchFileName, "");
}

// A channel or velocity outside its range, or a line that starts with no number, takes the
// start value (0, 100); a line that starts with one takes that number.
TEST_F(Settings, OnlyAVelocityAndChannelInRangeReplaceTheStartValues)
{
    // 15 is accepted as a channel and 20 is not; 0 is accepted as a velocity and 128 is not. A
    // lone sign holds no number. A velocity of "0" gives 0 while an empty line gives 100, so the
    // reader must tell a real zero from no number at all.
    const struct {
        const char* channel;
        const char* velocity;
        int channelAfter, velocityAfter;
    } cases[] = {
        {"", "", 0, 100},       {"3", "abc", 3, 100},  {"20", "128", 0, 100}, {"-1", "-1", 0, 100},
        {"15", "0", 15, 0},     {"0", " 87 ", 0, 87},  {"x", "64x", 0, 64},   {"7.9", "12abc", 7, 12},
        {"-", "+", 0, 100},
    };
    for (const auto& c : cases) {
        // Starts at 7 so that in the rows expecting 0 the value must come from the read and not
        // from what was there before.
        TestSession().SetChannel(7);
        TestSession().MidiLayer().SetNoteVelocity(100);
        // 33 lines give indexes 0 to 32, just enough to reach the velocity line.
        std::vector<std::string> l(33);
        l[29] = c.channel;
        l[32] = c.velocity;
        Write(appDir + "tarnwick.ini", Lines(l));
        RunState::ReadWriteIni(TestSession(), SettingsAccess::Read);
        EXPECT_EQ(TestSession().Channel(), c.channelAfter) << c.channel;
        EXPECT_EQ(TestSession().MidiLayer().NoteVelocity(), c.velocityAfter) << c.velocity;
    }
}

TEST(TextLinesVal, NumbersAtTheStartOfALine)
{
    // Fractions are cut toward zero, so -2.9 gives -2, not -3. Text without a leading number gives
    // 0, the same as a real zero. Twenty nines do not fit 64 bits and stop at INT64_MAX instead of
    // wrapping.
    const struct { const char* line; int64_t v; } cases[] = {
        {"7.9", 7}, {"12abc", 12}, {"", 0}, {"-1", -1}, {"abc", 0}, {"-2.9", -2}, {" 5", 5},
        {"99999999999999999999", INT64_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(TextLines::Val(c.line), c.v) << c.line;
}

TEST_F(Settings, MidiFileRoundTripKeepsNamesByteForByte)
{
    TestLink().Ports().InPortNumber = 1;
    TestLink().Ports().OutPortNumber = 2;
    TestLink().Ports().KeyboardPortNumber = -1;
    // The two escaped bytes are one accented letter in UTF-8. The second escape ends because "i"
    // is no hex digit; a digit or a letter from a to f there would be read as part of it.
    TestLink().Ports().InPortName = "Rerez a4 \xC3\xA9in";
    TestLink().Ports().KeyboardPortName = "Keys";
    TestLink().Ports().OutPortName = "Rerez a4 out";
    TestLink().Ports().ClockOn = true;
    TestLink().Ports().RealTmCnt = false;
    TestLink().Ports().VsysexOn = true;
    TestLink().Ports().SysexOneBlock = false;
    // The return value tells whether the write worked, so a failure stops the test here and not at
    // a puzzling text comparison.
    ASSERT_TRUE(RunState::ReadWriteMIDI(TestSession().Profile(), TestSession().Damaged(), TestSession().QuitSave(), TestLink().Ports(), SettingsAccess::Write));
    // Numbers go in, out, keyboard; names go in, keyboard, out.
    EXPECT_EQ(Read(appDir + "zeltdsimphx.ini"),
              Lines({"1", "2", "-1", "Rerez a4 \xC3\xA9in", "Keys", "Rerez a4 out", "on", "off", "on", "off"}));

    TestLink().Ports().InPortName.clear();
    // Each switch is set to the opposite of what was written, so a read that skipped the switch
    // lines would be noticed.
    TestLink().Ports().ClockOn = TestLink().Ports().VsysexOn = false;
    TestLink().Ports().RealTmCnt = true;
    RunState::ReadWriteMIDI(TestSession().Profile(), TestSession().Damaged(), TestSession().QuitSave(), TestLink().Ports(), SettingsAccess::Read);
    EXPECT_EQ(TestLink().Ports().InPortName, "Rerez a4 \xC3\xA9in");
    EXPECT_EQ(TestLink().Ports().KeyboardPortNumber, -1);
    EXPECT_TRUE(TestLink().Ports().ClockOn);
    EXPECT_FALSE(TestLink().Ports().RealTmCnt);
    EXPECT_TRUE(TestLink().Ports().VsysexOn);
}

TEST_F(Settings, MidiFileSwitchDefaults)
{
    RunState::ReadWriteMIDI(TestSession().Profile(), TestSession().Damaged(), TestSession().QuitSave(), TestLink().Ports(), SettingsAccess::Read); // no file
    // Off without a file, yet on below when the file is there but ends before this switch's line:
    // a missing file and a missing line are not the same.
    EXPECT_FALSE(TestLink().Ports().RealTmCnt);

    // Six lines: the real-time update switches on, the others stay off.
    Write(appDir + "zeltdsimphx.ini", Lines({"0", "1", "2", "in", "kbd", "out"}));
    RunState::ReadWriteMIDI(TestSession().Profile(), TestSession().Damaged(), TestSession().QuitSave(), TestLink().Ports(), SettingsAccess::Read);
    // This switch goes off only for the word "off", so a missing line turns it on; the other three
    // need the word "on".
    EXPECT_TRUE(TestLink().Ports().RealTmCnt);
    EXPECT_FALSE(TestLink().Ports().ClockOn);
    EXPECT_FALSE(TestLink().Ports().VsysexOn);
    EXPECT_FALSE(TestLink().Ports().SysexOneBlock);
    EXPECT_EQ(TestLink().Ports().OutPortName, "out");

    // Capitals count; any other word is not "on", and for line 7 not "off".
    std::vector<std::string> l = {"0", "1", "2", "in", "kbd", "out", "ON", "maybe", "yes", "On"};
    for (int i = 0; i < 50; ++i)
        l.push_back("extra"); // more lines than the buffer are ignored
    Write(appDir + "zeltdsimphx.ini", Lines(l));
    RunState::ReadWriteMIDI(TestSession().Profile(), TestSession().Damaged(), TestSession().QuitSave(), TestLink().Ports(), SettingsAccess::Read);
    // Traced from index 6: "ON" sets ClockOn, "maybe" is not "off" and leaves RealTmCnt on, "yes"
    // is not "on" and leaves VsysexOn off, "On" sets SysexOneBlock.
    EXPECT_TRUE(TestLink().Ports().ClockOn);
    EXPECT_TRUE(TestLink().Ports().RealTmCnt);
    EXPECT_FALSE(TestLink().Ports().VsysexOn);
    EXPECT_TRUE(TestLink().Ports().SysexOneBlock);
}

TEST_F(Settings, PreferencesFile)
{
    // No file: defaults stand; the first write gives six empty lines, 1, twenty 0s.
    TestSession().Prefs().ControlPrefs[0] = 1;
    EditorPrefs::ReadWritePref(TestSession(), SettingsAccess::Read);
    EXPECT_EQ(TestSession().Prefs().ControlPrefs[0], 1);
    ASSERT_TRUE(EditorPrefs::ReadWritePref(TestSession(), SettingsAccess::Write));
    std::vector<std::string> expect(6, "");
    expect.push_back("1");
    for (int i = 0; i < 20; ++i)
        expect.push_back("0");
    EXPECT_EQ(Read(appDir + "zarara.ini"), Lines(expect));

    // Colours come back unchanged, numbers are cut toward zero, lines past 27 are dropped on write.
    std::vector<std::string> file = {"#FF0000", "blue", "", "x y", "1,2,3", "c6", "-1", "2.9", "1", "17"};
    // Fills indexes 10 to 26 with their own index, which makes 27 lines: six colours, then 21
    // numbers. ControlPrefs[n] is therefore line n + 6, so entry 3 reads the "17" at index 9 and
    // entry 20 reads 26.
    for (int i = 10; i < 27; ++i)
        file.push_back(std::to_string(i));
    file.push_back("line 28");
    Write(appDir + "zarara.ini", Lines(file));
    EditorPrefs::ReadWritePref(TestSession(), SettingsAccess::Read);
    EXPECT_EQ(TestSession().Prefs().ControlPrefs[0], -1);
    EXPECT_EQ(TestSession().Prefs().ControlPrefs[1], 2);
    EXPECT_EQ(TestSession().Prefs().ControlPrefs[3], 17);
    EXPECT_EQ(TestSession().Prefs().ControlPrefs[20], 26);
    EditorPrefs::ReadWritePref(TestSession(), SettingsAccess::Write);
    // The expected text is the input without its 28th line, and with "2.9" written back as the 2
    // it was cut to.
    file.pop_back();
    file[7] = "2";
    EXPECT_EQ(Read(appDir + "zarara.ini"), Lines(file));

    // A short file: missing numbers read as 0, missing colours as empty text.
    Write(appDir + "zarara.ini", Lines({"red"}));
    EditorPrefs::ReadWritePref(TestSession(), SettingsAccess::Read);
    EXPECT_EQ(TestSession().Prefs().ControlPrefs[0], 0);
    EXPECT_EQ(TestSession().Prefs().PrefColor[0], std::optional<std::string>("red"));
    // The colour is present but empty, which is not the same as an optional without a value.
    EXPECT_EQ(TestSession().Prefs().PrefColor[5], std::optional<std::string>(""));
}
