#include "AppFixture.h"
#include "midi/MidiSetup.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/MidiLayerLink.h"
#include "midi/PortSetup.h"

// Values read from the settings files are checked against what their users can hold;
// out-of-range values take their start values.
using SettingsRange = AppFiles;

namespace {
std::string IniWith(const std::vector<std::pair<int, std::string>>& set)
{
    std::vector<std::string> l(50);
    for (const auto& [n, v] : set)
        l[size_t(n)] = v;
    std::string s;
    for (const auto& x : l)
        s += x + "\n";
    return s;
}
}

TEST_F(SettingsRange, IniValuesOutsideTheirRangeTakeStartValues)
{
    struct Case {
        int line;
        const char* text;
        int expect;
    };
    const Case cases[] = {
        // Channel 0..15, else 0.
        {29, "15", 15}, {29, "16", 0}, {29, "-4", 0}, {29, "2147483647", 0}, {29, "9223372036854775807", 0},
        {29, "99999999999999999999", 0},
        // Velocity 0..127, else 100.
        {32, "0", 0}, {32, "127", 127}, {32, "128", 100}, {32, "-1", 100}, {32, "4294967396", 100},
        // Port numbers: -1 (none) or a list index that fits an int, else 0.
        {2, "-1", -1}, {2, "2147483647", 2147483647}, {2, "-2", 0}, {2, "2147483648", 0}, {4, "-9223372036854775808", 0},
    };
    for (const Case& c : cases) {
        TestSession().SetChannel(0);
        TestSession().MidiLayer().SetNoteVelocity(100);
        Write(appDir + "tarnwick.ini", IniWith({{c.line, c.text}, {32, c.line == 32 ? c.text : "100"}}));
        RunState::ReadWriteIni(TestSession(), SettingsAccess::Read);
        const int got = c.line == 29 ? TestSession().Channel()
                      : c.line == 32 ? TestSession().MidiLayer().NoteVelocity()
                      : c.line == 2  ? TestLink().Ports().InPortNumber
                                     : TestLink().Ports().KeyboardPortNumber;
        EXPECT_EQ(got, c.expect) << "line " << c.line << ": " << c.text;
    }
}

// The fault as users met it: a bad channel line was shown by the MIDI setup model (made
// without any user action on the first NRPN from the instrument) and written back at quit.
TEST_F(SettingsRange, BadChannelIsNeitherShownNorWrittenBack)
{
    for (const char* bad : {"9223372036854775807", "-5"}) {
        Write(appDir + "tarnwick.ini", IniWith({{29, bad}, {32, "90"}}));
        RunState::ReadWriteIni(TestSession(), SettingsAccess::Read);
        PortSetup& io = TestApp().Setup().Instance();
        io.EventOpen();
        EXPECT_EQ(io.MChannel().Cap, "Channel 1") << bad;
        TestApp().Setup().Destroy();
        ASSERT_TRUE(RunState::ReadWriteIni(TestSession(), SettingsAccess::Write));
        EXPECT_EQ(Read(appDir + "tarnwick.ini"), IniWith({{2, "0"}, {3, "0"}, {4, "0"}, {29, "0"}, {32, "90"}, {49, "41"}})) << bad;
    }
}

TEST_F(SettingsRange, MidiFilePortOutOfRangeKeepsTheSettingsFileValue)
{
    TestLink().Ports().InPortNumber = 3;
    TestLink().Ports().OutPortNumber = 4;
    TestLink().Ports().KeyboardPortNumber = 5;
    Write(appDir + "zeltdsimphx.ini", "-7\n4294967296\n-1\nin\nkbd\nout\n");
    RunState::ReadWriteMIDI(TestSession().Profile(), TestSession().Damaged(), TestSession().QuitSave(), TestLink().Ports(), SettingsAccess::Read);
    EXPECT_EQ(TestLink().Ports().InPortNumber, 3);
    EXPECT_EQ(TestLink().Ports().OutPortNumber, 4);
    EXPECT_EQ(TestLink().Ports().KeyboardPortNumber, -1);
    EXPECT_EQ(TestLink().Ports().InPortName, "in");
}

TEST_F(SettingsRange, PreferenceSwitchesOutsideTheirRangeTakeStartValues)
{
    // Wheel step within the controls' bound, drag mode 0..2, sequencer method 0..1;
    // the reserved switches are only written back, so any number stands.
    const struct {
        size_t index;
        const char* text;
        int64_t expect;
    } cases[] = {
        {0, "-1", -1}, {0, "0", 0}, {0, "1000000", 1000000}, {0, "1000001", 1}, {0, "-9223372036854775808", 1},
        {1, "2", 2}, {1, "3", 0}, {1, "-1", 0}, {2, "1", 1}, {2, "2", 0}, {3, "-9000000000", -9000000000},
        {20, "9223372036854775807", INT64_MAX},
    };
    for (const auto& c : cases) {
        std::string text(6, '\n');
        for (size_t k = 0; k < 21; ++k)
            text += (k == c.index ? std::string(c.text) : std::string(k == 0 ? "1" : "0")) + "\n";
        Write(appDir + "zarara.ini", text);
        EditorPrefs::ReadWritePref(TestSession(), SettingsAccess::Read);
        EXPECT_EQ(TestSession().Prefs().ControlPrefs[c.index], c.expect) << c.index << ": " << c.text;
    }
}
