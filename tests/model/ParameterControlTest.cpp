/*
 * Tests a single ParameterControl apart from the parameter table: its place and hit area, how it
 * limits and names values, and when it asks the session to send an edit. The fixture listens to
 * the session's EditRequested signal and records each request, so a test can tell a silent change
 * from a sent one. The last test covers the program number text of GeneratorResults.
 */
#include "model/GeneratorResults.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/ParameterControl.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The fields follow the order of the signal's arguments. The defaulted comparison lets a whole
// request be checked at once.
struct SentParam {
    int source, index, kind, nrpn, value;
    bool flag;
    bool operator==(const SentParam&) const = default;
};

// Records what reaches the send path.
class ParameterControlTest : public ::testing::Test {
protected:
    std::vector<SentParam> sent;

    void SetUp() override
    {
        // Null for the receiver and the method matches every connection of this signal, so a
        // request is recorded once.
        QObject::disconnect(&TestSession(), &EditSession::EditRequested, nullptr, nullptr); // one receiver, as a set hook had
        QObject::connect(&TestSession(), &EditSession::EditRequested, [this](int s, int i, int k, int n, int v, bool f) {
            sent.push_back({s, i, k, n, v, f});
        });
    }

    static ParameterControl knob(int min = 0, int max = 127, int captionKind = 0)
    {
        ParameterControl c;
        c.InitializeMe(0, "Osc 1 Freq", 20, 42, 65, 64, min, max, ParameterControl::TypeKnob, captionKind, 0, 0);
        return c;
    }
};

TEST_F(ParameterControlTest, DefinitionAndPlace)
{
    ParameterControl c = knob();
    EXPECT_FLOAT_EQ(c.UnscaledLeft(), 20.0f);
    EXPECT_FLOAT_EQ(c.UnscaledTop(), 26.0f);
    EXPECT_EQ(c.CurrentValue(), 0);
    EXPECT_EQ(c.Definitions(), 1u);
    // Placed at a scale as a panel places it: each edge truncated.
    const ParameterControl::Place p = c.At(1.5f);
    // With the scale 1.5 the width is 65 * 1.5 = 97.5, cut to 97. The top is 26 * 1.5 = 39, taken
    // from the standing top and not from 42.
    EXPECT_EQ(p.Left, 30);
    EXPECT_EQ(p.Top, 39);
    EXPECT_EQ(p.Width, 97);
    EXPECT_EQ(p.Height, 96);
    EXPECT_FALSE(p.Contains(30, 50)) << "strict on the left edge";
    EXPECT_TRUE(p.Contains(31, 50));
    // The far edges are outside as well: 30 + 97 = 127 and 39 + 96 = 135, so 126 and 134 are the
    // last points inside.
    EXPECT_TRUE(p.Contains(126, 134));
    EXPECT_FALSE(p.Contains(127, 50));

    ParameterControl d;
    d.InitializePAR(130, "Seq 1 Step 11", 0, 127, 16);
    EXPECT_EQ(d.CurrentValue(), -1);
    EXPECT_EQ(d.Group(), 16);
    EXPECT_EQ(d.ControlType(), 0);
    EXPECT_EQ(d.Definitions(), 0u) << "a value-only row has no place";
}

// The text is the session's value text of the value given, the value the range's.
TEST_F(ParameterControlTest, SetValueClampsButNamesTheValueGiven)
{
    ParameterControl c = knob(0, 127, 91); // the tempo's text
    // 300 is limited to 127 for the value, but the text is made from the 300 that was passed in.
    c.SetValue(TestSession(), 300, false);
    EXPECT_EQ(c.CurrentValue(), 127);
    EXPECT_EQ(c.ValueText(), "300 bpm");
    EXPECT_TRUE(sent.empty());

    c.SetNrpn(5);
    c.SetValue(TestSession(), -4, true);
    EXPECT_EQ(c.CurrentValue(), 0);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the -4 as given, although the control itself now holds 0.
    EXPECT_EQ(sent[0], (SentParam{1, 0, 91, 5, -4, true}));
    EXPECT_EQ(c.ValuesShown(), 2u);

    // This call takes a finished text and needs no session; it limits the value in the same way
    // and counts as a value shown.
    c.ValueChanging(200, "two hundred");
    EXPECT_EQ(c.CurrentValue(), 127);
    EXPECT_EQ(c.ValueText(), "two hundred");
    EXPECT_EQ(c.ValuesShown(), 3u);
}

TEST_F(ParameterControlTest, SendChangeOnlyWhenDifferent)
{
    ParameterControl c = knob();
    c.SetValue(TestSession(), 10, false);
    // RequestValue only notes the wish. SendChange compares it with the current value, so 10
    // against 10 sends nothing, while 500 is limited to 127, differs from 10 and is sent once.
    c.RequestValue(10);
    c.SendChange(TestSession());
    EXPECT_TRUE(sent.empty());
    c.RequestValue(500);
    c.SendChange(TestSession());
    EXPECT_EQ(c.RequestedValue(), 127);
    ASSERT_EQ(sent.size(), 1u);
    // The control waits for the send path to show the value.
    EXPECT_EQ(c.CurrentValue(), 10);
}

TEST(ModuleGenSupport, FormatPrg)
{
    // Bank and program count from 0. Banks 0 to 3 give a letter and three digits, so (1, 4) is "B:
    // 005"; for a bank outside that range the program number stands alone without padding, so (5,
    // 6) is "7".
    EXPECT_EQ(GeneratorResults::FormatPrg(0, 0), "A: 001");
    EXPECT_EQ(GeneratorResults::FormatPrg(1, 4), "B: 005");
    EXPECT_EQ(GeneratorResults::FormatPrg(3, 127), "D: 128");
    EXPECT_EQ(GeneratorResults::FormatPrg(5, 6), "7");
    EXPECT_EQ(GeneratorResults::FormatPrg(-1, 99), "100");
}

} // namespace
