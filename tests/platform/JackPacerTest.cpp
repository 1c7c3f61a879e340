/*
 * Checks the pacer that spreads outgoing MIDI over the audio periods so that the port buffer is
 * not overfilled. The pacer gets its clock and its sleep as functions, so the tests run on
 * simulated time and can measure waits exactly. Admit() is tested for how much it lets through and
 * how long it waits, Send() for how it cuts long messages.
 */
#include "platform/JackPacer.h"
#include <gtest/gtest.h>
#include <deque>

namespace {

// A pacer on a clock that only moves when the pacer sleeps (or the test says so).
struct FakeTime {
    double now = 100.0;
    // The pacer's functions hold a pointer to this object, so it must outlive the pacer and stay
    // where it is.
    platform::JackPacer Make(platform::JackPacer::Timing t)
    {
        return platform::JackPacer(t, [this] { return now; }, [this](double s) { now += s; });
    }
};

// 256 frames at 48 kHz make a period of about 5.33 ms; the port buffer is 32768 bytes.
constexpr platform::JackPacer::Timing timing{256.0 / 48000.0, 32768};

TEST(JackPacer, NoPeriodCarriesMoreThanHalfThePortBufferYetTheFloodKeepsMoving)
{
    struct Case {
        const char* name;
        size_t messageBytes;
    };
    const Case cases[] = {{"one-byte real-time messages", 1}, {"program changes", 2}, {"NRPN controllers", 3}, {"program dumps", 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTime clock;
        auto pacer = clock.Make(timing);
        std::deque<std::pair<double, size_t>> window; // (time, room) of the last period
        size_t inWindow = 0, worst = 0, total = 0;
        const double start = clock.now;
        for (int i = 0; i < 40000; ++i) {
            pacer.Admit(c.messageBytes);
            // Counts the room a message takes by Cost(), not by its bare byte count.
            const size_t room = platform::JackPacer::Cost(c.messageBytes);
            window.emplace_back(clock.now, room);
            inWindow += room;
            total += room;
            // Entries exactly one period old drop out. The one just added is newer than that, so
            // the queue can't run empty here.
            while (window.front().first <= clock.now - timing.PeriodSeconds) {
                inWindow -= window.front().second;
                window.pop_front();
            }
            worst = std::max(worst, inWindow);
        }
        EXPECT_LE(worst, timing.BufferBytes / 2);
        // ... and it does not wait longer than the budget asks.
        const double periods = (clock.now - start) / timing.PeriodSeconds;
        // The extra 1 allows for a period that is only partly used.
        EXPECT_LE(periods, double(total) / double(pacer.PeriodBudget()) + 1);
    }
}

TEST(JackPacer, AMessageAfterAQuietSpellGoesAtOnce)
{
    FakeTime clock;
    auto pacer = clock.Make(timing);
    for (int i = 0; i < 2000; ++i)
        pacer.Admit(3);
    // One second is more than 187 periods, ample to recover from the 2000 messages above.
    clock.now += 1.0;
    const double before = clock.now;
    pacer.Admit(300);
    EXPECT_EQ(clock.now, before);
}

TEST(JackPacer, ASleepShorterThanAskedNeverHangsTheSender)
{
    double now = 5.0;
    int sleeps = 0;
    // This clock stands still however often the pacer sleeps, so a wait that looped until time had
    // passed would never end.
    platform::JackPacer pacer(timing, [&] { return now; }, [&](double) { ++sleeps; });
    for (int i = 0; i < 5000; ++i)
        pacer.Admit(3);
    EXPECT_GT(sleeps, 0);
    EXPECT_LE(sleeps, 5000);
}

TEST(JackPacer, LongSysExIsCutIntoPiecesThatEachFitOneEvent)
{
    FakeTime clock;
    auto pacer = clock.Make(timing);
    for (size_t length : {size_t(300), pacer.LongestPiece(), pacer.LongestPiece() + 1, size_t(40000)}) {
        Bytes sysex(length, 0x11);
        sysex.front() = 0xF0;
        sysex.back() = 0xF7;
        std::vector<Bytes> pieces;
        pacer.Send(sysex, [&](const Bytes& p) { pieces.push_back(p); });
        Bytes joined;
        for (const Bytes& p : pieces) {
            EXPECT_LE(p.size(), pacer.LongestPiece());
            joined.insert(joined.end(), p.begin(), p.end());
        }
        // The pieces joined must equal the original, so no F0 or F7 may be added at the cuts.
        EXPECT_EQ(joined, sysex) << length;
        // Division rounded up: a message of exactly the longest piece gives 1, one byte more gives
        // 2.
        EXPECT_EQ(pieces.size(), (length + pacer.LongestPiece() - 1) / pacer.LongestPiece()) << length;
    }
}

TEST(JackPacer, ASmallServerBufferGetsASmallerBudget)
{
    FakeTime clock;
    auto small = clock.Make({256.0 / 48000.0, 1024});
    auto large = clock.Make(timing);
    // The budget is a quarter of the buffer, 1024 / 4 = 256, so two full budgets still fill only
    // half of it.
    EXPECT_EQ(small.PeriodBudget(), 256u);
    EXPECT_EQ(large.PeriodBudget(), 8192u);
    EXPECT_LT(small.LongestPiece(), small.PeriodBudget());
}

} // namespace
