#include "app/view/ShippedAppParts.h"
#include "midi/ClientBackEnd.h"
#include "midi/MidiRelay.h"
#include "support/TestFileDialogs.h"
#include <gtest/gtest.h>

// Each connection the editor makes is on a client back end of its own; making one reaches no
// MIDI system: the start-up's opening does.
TEST(ShippedAppParts, EachConnectionIsOnItsOwnClientBackEndNotStarted)
{
    ShippedAppParts parts(TestDialogs());
    MidiRelay feeds;
    const std::unique_ptr<MidiBackEnd> first = parts.MakeBackEnd(feeds);
    const std::unique_ptr<MidiBackEnd> second = parts.MakeBackEnd(feeds);
    const auto* client = dynamic_cast<const ClientBackEnd*>(first.get());
    ASSERT_NE(client, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(client->Client(), nullptr);
    EXPECT_FALSE(client->HasMidiSystem());
    EXPECT_FALSE(client->OutputOpen());
}
