/*
 * Checks the text log of MIDI traffic, first on a MidiTrafficLog alone and then through the link
 * that owns one. The link logs only after LogTraffic(true), and a log it closed is replaced by a
 * new one when the next packet comes. The view set in TestLogViews() hears of each log's creation
 * and end, so the tests count those calls to see when logs change.
 */
#include "support/MidiTestSupport.h"
#include "support/TestSession.h"
#include "midi/TrafficLogView.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "midi/ProgramSend.h"
#include "edit/ParameterPaths.h"
#include "midi/MidiTrafficLog.h"
#include "midi/InstrumentLink.h"
#include "midi/MidiSetup.h"
#include "model/Program.h"
#include <gtest/gtest.h>

namespace {

class TrafficLogTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // A test's own view is gone by now: the log closes to the program's.
        TestLogViews().Reset();
        // Closing calls the view in place, so this has to follow Reset(). It also leaves no log
        // for a test that expects none at its start.
        TestLink().CloseTrafficLog();
    }
};

TEST_F(TrafficLogTest, LinesListEveryByteInHexWithoutLeadingZeros)
{
    struct Case {
        Bytes bytes;
        std::string rec;
    };
    // The count is decimal, and each byte is followed by a space, the last one too. 0x05 is
    // written as 5 and 0x00 as 0.
    const Case cases[] = {
        {{0x90, 0x3C, 0x64}, "REC (3) 90 3C 64 \r\n"},
        {{0xC0, 0x05}, "REC (2) C0 5 \r\n"},
        {{0x00, 0x0F, 0x10, 0xFF}, "REC (4) 0 F 10 FF \r\n"},
        {{}, "REC (0) \r\n"},
    };
    for (const auto& c : cases) {
        MidiTrafficLog d;
        d.PrintXR(c.bytes);
        EXPECT_EQ(d.CopyText(), c.rec);
        EXPECT_EQ(d.LogText(), c.rec);
        d.ClearD();
        d.PrintXS(c.bytes);
        EXPECT_EQ(d.CopyText(), "TRN" + c.rec.substr(3));
    }
}

TEST_F(TrafficLogTest, OnlyReceivedAndSentLinesReachTheCopiedLog)
{
    MidiTrafficLog d;
    d.PrintXR({0xF8});
    d.UserEdited("typed by the user");
    // Typing changes the shown text only; the copied log keeps the recorded line, from which the
    // next PrintXS rebuilds the shown text.
    EXPECT_EQ(d.LogText(), "typed by the user");
    EXPECT_EQ(d.CopyText(), "REC (1) F8 \r\n");
    d.PrintXS({0xB0, 0x07, 0x7F});
    EXPECT_EQ(d.LogText(), "REC (1) F8 \r\nTRN (3) B0 7 7F \r\n") << "the next line overwrites the rest";

    d.ClearD();
    EXPECT_TRUE(d.CopyText().empty());
    EXPECT_TRUE(d.LogText().empty());
    d.PrintXR({0xFE});
    EXPECT_EQ(d.CopyText(), "REC (1) FE \r\n");
}

TEST_F(TrafficLogTest, ReceivedPacketsAndBuiltEditDumpsAreLoggedOnlyWhileSwitchedOn)
{
    TestLink().Receive({0x90, 0x3C, 0x64});
    EXPECT_EQ(TestLink().ExistingTrafficLog(), nullptr);

    int created = 0;
    struct CountingView final : TrafficLogView {
        int& created;
        explicit CountingView(int& c) : created(c) {}
        void Created(MidiTrafficLog&) override { ++created; }
        void Closed(MidiTrafficLog&) override {}
    } view(created);
    // Set before logging is switched on, or the first Created call would go to another view.
    TestLogViews().to = &view;
    TestLink().LogTraffic(true);
    TestLink().Receive({0x90, 0x3C, 0x64});
    ASSERT_NE(TestLink().ExistingTrafficLog(), nullptr);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(TestLink().ExistingTrafficLog()->CopyText(), "REC (3) 90 3C 64 \r\n");

    Program p;
    p.Initialize(TestSession().Instrument());
    // Building the dump is enough to log it as TRN; nothing is sent in this test.
    const Bytes dump = ProgramSend::FormatProgramEdit(TestSession().Model(), TestSession().Out(), p);
    const std::string& log = TestLink().ExistingTrafficLog()->CopyText();
    const std::string trn = "TRN (298) F0 1 29 3 ";
    ASSERT_NE(log.find(trn), std::string::npos);
    // Compared to the end of the log, so the dump must be the last line and appear whole.
    EXPECT_EQ(log.substr(log.find(trn)), "TRN (298) " + MidiTrafficLog::Hex(dump) + "\r\n");

    // Closing discards the log; the next line starts a new one.
    TestLink().CloseTrafficLog();
    TestLink().Receive({0xF8});
    // Logging stayed on through the close, so one packet was enough for a second log.
    EXPECT_EQ(created, 2);
    EXPECT_EQ(TestLink().ExistingTrafficLog()->CopyText(), "REC (1) F8 \r\n");
}

} // namespace

// The log is its connection's: a new connection starts without one, and the old log's window
// is told it ends (it would otherwise keep drawing a log that is gone).
TEST_F(TrafficLogTest, TheLogEndsWithItsConnection)
{
    int created = 0, closed = 0;
    struct CountingView final : TrafficLogView {
        int& created;
        int& closed;
        CountingView(int& c, int& d) : created(c), closed(d) {}
        void Created(MidiTrafficLog&) override { ++created; }
        void Closed(MidiTrafficLog&) override { ++closed; }
    } view(created, closed);
    TestLogViews().to = &view;
    TestLink().LogTraffic(true);
    TestLink().Receive({0x90, 0x3C, 0x64});
    ASSERT_NE(TestLink().ExistingTrafficLog(), nullptr);

    // From here on TestLink() gives the new connection, so the checks below no longer see the old
    // log.
    TestApp().NewSession();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(TestLink().ExistingTrafficLog(), nullptr);
    TestLink().LogTraffic(true);
    TestLink().Receive({0xF8});
    EXPECT_EQ(created, 2) << "the new connection's log shows a window of its own";
    ASSERT_NE(TestLink().ExistingTrafficLog(), nullptr);
    EXPECT_EQ(TestLink().ExistingTrafficLog()->CopyText(), "REC (1) F8 \r\n");
    // Closed here, while the view still exists to count it; TearDown would be too late.
    TestLink().CloseTrafficLog();
    EXPECT_EQ(closed, 2);
    TestLink().LogTraffic(false);
}
