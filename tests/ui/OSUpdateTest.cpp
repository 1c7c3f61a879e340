/*
 * Tests sending an OS update: the pacing arithmetic, the check of a file, and the transfer from
 * its opening to its report. The arithmetic and the check are run over tables. The transfer runs
 * against a simulated instrument, with a fake window that logs timer requests instead of starting
 * timers. The test therefore makes the timer steps itself, in the order EventOpen,
 * StartButtonAction, SendDelayElapsed, TimerEAction, EventClose.
 */
#include "model/ParameterPathsState.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "edit/ParameterPaths.h"
#include "midi/MidiSetup.h"
#include "midi/ClientBackEnd.h"
#include "model/LibrarySink.h"
#include "support/MidiTestSupport.h"
#include "support/SimLoopback.h"
#include "ui/OSUpdate.h"
#include "ui/OSUpdateTransfer.h"
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// An update file of n bytes made of messages for the Rerez a4 (the last one shorter).
Bytes UpdateFile(size_t n)
{
    Bytes out;
    while (out.size() < n) {
        // Cuts the file into messages of 256 bytes and a rest: 600 bytes become 256, 256 and 88.
        const size_t len = std::min<size_t>(n - out.size(), 256);
        // The filler is below 0x80, as data bytes inside a SysEx message must be.
        Bytes m(len, 0x11);
        m[0] = 0xF0;
        if (len > 1) m[1] = 0x01;
        if (len > 2) m[2] = 0x29;
        // Written last, so the end byte wins in a very short piece: three bytes give F0 01 F7,
        // without the model byte, and a single byte is just F7. Choose sizes whose last piece has
        // at least four bytes when the file must pass as an update.
        m[len - 1] = 0xF7;
        out.insert(out.end(), m.begin(), m.end());
    }
    return out;
}

// The window side of the transfer, recording what the engine asks of it.
struct FakeWindow : OSUpdateTransfer::Window {
    std::vector<std::string> log;
    std::string status = "---";
    // Kept out of the log, so that the log holds just the actions and their order can be compared
    // exactly.
    void SetStatus(const std::string& text) override { status = text; }
    void DisableStart() override { log.push_back("start off"); }
    void HideCancel() override { log.push_back("cancel hidden"); }
    void ArmSendDelay(int ms) override { log.push_back("timer1 " + std::to_string(ms)); }
    void ArmTimerE(int ms) override { log.push_back("timerE " + std::to_string(ms)); }
    void CloseWindow() override { log.push_back("close"); }
};

class OSUpdateFlow : public ::testing::Test {
protected:
    std::unique_ptr<SimLoopback> link;
    std::vector<std::string> messages;
    // Sixty ticks make a second, so this is the start of second 10. The tests leave it unchanged:
    // a send seems to take no time, and the pause after it is the full line time.
    int64_t now = 600; // ticks

    void SetUp() override
    {
        TestSession().Setup().OsUpdateData.clear();
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
        link = std::make_unique<SimLoopback>();
    }
    void TearDown() override
    {
        link.reset();
        // The function set in SetUp captures this fixture, and TestHooks() outlives it; left in
        // place, a later message would write into a destroyed object.
        TestHooks().Over().ShowMessage_ = nullptr;
    }
    // The test's tick clock: the transfer reads now.
    std::function<int64_t()> clock()
    {
        // Captures the fixture and not the value, so a change to now is seen at the next reading.
        return [this] { return now; };
    }
    // Hands over the packets sent since the last call and empties the list, so that a following
    // check sees new ones alone.
    std::vector<Bytes> Packets()
    {
        std::vector<Bytes> p = link->packets;
        link->packets.clear();
        return p;
    }
};
}

TEST(OSUpdatePacing, LineTimeInWholeSecondsByFileSize)
{
    // The rows fit 352 microseconds a byte, cut down to whole seconds: 2840 bytes take 999,680 and
    // count as 0, 2841 take 1,000,032 and count as 1.
    const struct { size_t bytes; int64_t seconds; } table[] = {
        {0, 0}, {1, 0}, {2840, 0}, {2841, 1}, {5681, 1}, {5682, 2}, {100000, 35}, {150000, 52}, {1000000, 352}};
    for (const auto& row : table)
        EXPECT_EQ(OSUpdate::NeededSeconds(row.bytes), row.seconds) << row.bytes;
}

TEST(OSUpdatePacing, PauseCountsFromTheWholeSecondTheSendBegan)
{
    // Start and end are each cut to whole seconds before they are subtracted. From 630 to 700 is
    // second 10 to second 11, so one of the two needed seconds is left. The result stops at 0: in
    // the last row ten seconds have passed where one was needed.
    const struct { int64_t needed, start, end, pause; } table[] = {
        {0, 600, 600, 0},   // nothing needed
        {1, 600, 659, 1},   // returned within the start second
        {1, 659, 660, 0},   // one tick later, but in the next second
        {2, 630, 700, 1},   // one second counted
        {35, 600, 600, 35}, // 100,000 bytes sent at once
        {1, 600, 1200, 0},  // the send took longer than needed
    };
    for (const auto& r : table)
        EXPECT_EQ(OSUpdate::PauseSeconds(r.needed, r.start, r.end), r.pause) << r.needed << " " << r.start << " " << r.end;
}

TEST(OSUpdateFile, OnlyWholeMessagesForThisInstrumentPass)
{
    // An empty text means the file is accepted. Otherwise it is a fragment the refusal must
    // contain, so the wording around it is free to change. The broken row has a status byte, 0x90,
    // inside a message; the row with 0x25 is well formed but carries another model's byte.
    const struct { Bytes file; const char* why; } table[] = {
        {UpdateFile(600), ""},
        {{0xF0, 0x01, 0x29, 0xF7}, ""},
        {{0x00, 0xF0, 0x01, 0x29, 0xF7}, "outside SysEx messages"},
        {{0xF0, 0x01, 0x29, 0x05, 0xF7, 0x7F}, "outside SysEx messages"},
        {{0xF0, 0x01, 0x29, 0x05}, "has no end"},
        {{0xF0, 0x01, 0x29, 0x90, 0x40, 0xF7}, "broken"},
        {{0xF0, 0x01, 0x25, 0x05, 0xF7}, "another device"},
        {{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}, "another device"},
        {{0xF0, 0xF7}, "another device"},
    };
    for (const auto& row : table) {
        const std::string why = OSUpdate::Refusal(TestSession().Model(), row.file);
        if (*row.why == 0)
            EXPECT_EQ(why, "") << Bytes(row.file).size();
        else
            EXPECT_NE(why.find(row.why), std::string::npos) << why;
    }
}

TEST_F(OSUpdateFlow, FileRoadTakesAnUpdateAndReportsWhatItRefuses)
{
    const Bytes earlier = UpdateFile(10);
    TestSession().Setup().OsUpdateData = earlier;
    OSUpdate::Chosen next;
    // Holds next by reference, so each assignment below decides what the following LoadFile call
    // is given.
    const OSUpdate::OpenUpdate open = [&] { return next; };

    // An empty buffer is refused silently, whereas a null one with a path is reported. That is why
    // three refusals leave two messages.
    next = {std::make_shared<Bytes>(), ""}; // cancel, or an empty file
    EXPECT_FALSE(OSUpdate::LoadFile(TestSession(), open));
    next = {nullptr, "/tmp/locked.syx"};    // could not be read
    EXPECT_FALSE(OSUpdate::LoadFile(TestSession(), open));
    next = {std::make_shared<Bytes>(Bytes{'M', 'T', 'h', 'd'}), "/tmp/song.syx"};
    EXPECT_FALSE(OSUpdate::LoadFile(TestSession(), open));
    // A refused file leaves the update loaded before it untouched.
    EXPECT_EQ(TestSession().Setup().OsUpdateData, earlier);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "The file could not be read:\n/tmp/locked.syx");
    EXPECT_NE(messages[1].find("not an OS update"), std::string::npos);

    const Bytes update = UpdateFile(700);
    next = {std::make_shared<Bytes>(update), "/tmp/os.syx"};
    EXPECT_TRUE(OSUpdate::LoadFile(TestSession(), open));
    EXPECT_EQ(TestSession().Setup().OsUpdateData, update);
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(OSUpdateFlow, NothingLoadedClosesWithoutSending)
{
    FakeWindow w;
    OSUpdateTransfer t(TestSession(), w, clock());
    // False tells the caller not to go on; the message and the request to close have already been
    // made by then.
    EXPECT_FALSE(t.EventOpen());
    EXPECT_EQ(messages, std::vector<std::string>{"Nothing loaded..."});
    EXPECT_EQ(w.log, std::vector<std::string>{"close"});
    EXPECT_TRUE(Packets().empty());
}

// Each size of the pacing table through the whole transfer: the file reaches the instrument
// unchanged, the pause after it is the line time, and the inquiry follows 2000 ms later.
TEST_F(OSUpdateFlow, TransferPacesByLineTimeThenAsksTheInstrument)
{
    const struct { size_t bytes; long long pauseSeconds; } table[] = {{2840, 0}, {2841, 1}, {5682, 2}, {100000, 35}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.bytes);
        TestSession().Setup().OsUpdateData = UpdateFile(row.bytes);
        messages.clear();
        FakeWindow w;
        OSUpdateTransfer t(TestSession(), w, clock());
        ASSERT_TRUE(t.EventOpen());
        EXPECT_FALSE(TestSession().PathFlags().Updating);
        t.StartButtonAction();
        // The second press must add nothing, which the exact log comparison below proves.
        t.StartButtonAction(); // once per showing
        EXPECT_TRUE(TestSession().PathFlags().Updating); // from the start until the window closes
        EXPECT_EQ(w.status, "Transmitting OS... DO NOT TURN OFF POWER! ");
        EXPECT_EQ(w.log, (std::vector<std::string>{"start off", "cancel hidden", "timer1 500"}));
        EXPECT_TRUE(Packets().empty());

        link->pauses.clear();
        t.SendDelayElapsed();
        Bytes sent;
        // The update may leave in several packets, so they are joined before the comparison with
        // the file.
        for (const Bytes& p : Packets())
            sent.insert(sent.end(), p.begin(), p.end());
        EXPECT_EQ(sent, TestSession().Setup().OsUpdateData);
        // The sender's own pauses after pieces, then the line time.
        ASSERT_FALSE(link->pauses.empty());
        // With the clock standing still nothing is taken off the line time: 100,000 bytes pause
        // for 35 seconds. When it is 0, the last pause recorded is the sender's own 50 ms.
        if (row.pauseSeconds > 0)
            EXPECT_EQ(link->pauses.back(), std::chrono::microseconds(row.pauseSeconds * 1000000));
        else
            EXPECT_EQ(link->pauses.back(), 50ms);
        EXPECT_EQ(t.LastPause(), row.pauseSeconds);
        EXPECT_EQ(w.log.back(), "timerE 2000");
        EXPECT_TRUE(messages.empty());

        // Drops the update from what the simulated instrument has received, so the check below can
        // be met just by the inquiry.
        link->sim.Received.clear();
        t.TimerEAction();
        ASSERT_FALSE(link->sim.Received.empty());
        // The universal SysEx identity request, addressed to all devices by 0x7F.
        EXPECT_EQ(link->sim.Received.back(), (Bytes{0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
        EXPECT_EQ(w.log.back(), "close");
        // The fake window merely logs the request to close, so the test makes this call itself;
        // Updating must be off after it.
        t.EventClose();
        EXPECT_FALSE(TestSession().PathFlags().Updating);
        // The window closes on time; the report is kept for after the windows have gone.
        EXPECT_TRUE(messages.empty());
        EXPECT_NE(t.Outcome().find("has been sent (" + std::to_string(row.bytes) + " bytes)"), std::string::npos);
        // The instrument's answer reaches the MIDI setup window's status.
        link->Deliver();
        // Throws away what is still on the link, since the next row expects no packets before its
        // send begins.
        Packets();
    }
}

TEST_F(OSUpdateFlow, WithoutAnOutputPortTheReportSaysNothingWasSent)
{
    TestLink().Ports().OutPortNumber = -1; // the user chose no output
    TestLink().ActivateOut();
    TestSession().Setup().OsUpdateData = UpdateFile(300);
    FakeWindow w;
    OSUpdateTransfer t(TestSession(), w, clock());
    ASSERT_TRUE(t.EventOpen());
    t.StartButtonAction();
    t.SendDelayElapsed();
    // The steps run through to the end without a port too; the difference shows in the report.
    t.TimerEAction();
    EXPECT_TRUE(Packets().empty());
    EXPECT_EQ(t.Outcome(), "The OS update was not sent: no MIDI output port is open.");
}

TEST_F(OSUpdateFlow, CancelClosesWithoutSending)
{
    TestSession().Setup().OsUpdateData = UpdateFile(300);
    FakeWindow w;
    OSUpdateTransfer t(TestSession(), w, clock());
    ASSERT_TRUE(t.EventOpen());
    t.CancelClicked();
    // No start entries here: cancelling before the start leaves the close request as the sole
    // action, and the report stays empty.
    EXPECT_EQ(w.log, std::vector<std::string>{"close"});
    EXPECT_TRUE(Packets().empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(t.Outcome().empty());
}
