#include "platform/MidiStreamSplitter.h"
#include <gtest/gtest.h>

namespace {

using platform::MidiStreamSplitter;

// A SysEx of `total` bytes, F0 and F7 included, fed in packets of three bytes as a
// keyboard controller's thru path delivers it.
std::vector<Bytes> FeedSysex(size_t total, const Bytes& after = {})
{
    std::vector<Bytes> got;
    MidiStreamSplitter s([&](const Bytes& m) { got.push_back(m); });
    s.Feed(Bytes{0xF0});
    Bytes piece{0x10, 0x20, 0x30};
    for (size_t left = total - 2; left > 0;) {
        const size_t n = std::min<size_t>(left, piece.size());
        s.Feed(piece.data(), n);
        left -= n;
    }
    s.Feed(Bytes{0xF7});
    s.Feed(after);
    return got;
}

TEST(MidiStreamSplitterLimit, SysexUpToTheLimitPassesLongerIsDroppedToItsEnd)
{
    const size_t limit = MidiStreamSplitter::MaxSysex;
    const auto whole = FeedSysex(limit);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].size(), limit);
    EXPECT_EQ(whole[0].back(), 0xF7);

    // One byte more: nothing of it goes out, and what follows its F7 is read as usual.
    const auto over = FeedSysex(limit + 1, {0x90, 0x3C, 0x40, 0xF0, 0x01, 0xF7});
    EXPECT_EQ(over, (std::vector<Bytes>{{0x90, 0x3C, 0x40}, {0xF0, 0x01, 0xF7}}));
}

TEST(MidiStreamSplitterLimit, DataAfterOneF0NeverPilesUp)
{
    // A source that sends F0 and then data without end: the splitter holds at most the
    // limit, and the F7 that finally comes sends nothing.
    std::vector<Bytes> got;
    MidiStreamSplitter s([&](const Bytes& m) { got.push_back(m); });
    s.Feed(Bytes{0xF0});
    const Bytes chunk(4096, 0x55);
    for (int i = 0; i < 3 * 256 + 7; ++i) // three megabytes and a bit
        s.Feed(chunk);
    s.Feed(Bytes{0xF8}); // real time still passes at once
    s.Feed(Bytes{0xF7});
    EXPECT_EQ(got, (std::vector<Bytes>{{0xF8}}));

    // A status byte also ends the dropped message without sending it.
    got.clear();
    s.Feed(Bytes{0xF0});
    for (int i = 0; i < 257; ++i)
        s.Feed(chunk);
    s.Feed(Bytes{0xC0, 0x05});
    EXPECT_EQ(got, (std::vector<Bytes>{{0xC0, 0x05}}));
}

} // namespace
