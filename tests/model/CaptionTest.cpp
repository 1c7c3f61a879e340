/*
 * Pins the exact texts that ValueCaptions gives for values, notes, destinations and parameter
 * names. Most checks run from tables of input and expected text, with the last valid value often
 * followed by the first one outside the range. Texts that depend on the model take a ModelProfile
 * from a fresh session made for a model byte; the note and parameter name functions need no
 * session.
 */
#include "model/ValueCaptions.h"
#include "support/TestSession.h"
#include "support/FreshSession.h"
#include "model/EditSession.h"

#include "edit/ParameterPaths.h"

#include <gtest/gtest.h>
#include "support/TestModels.h"

using namespace ValueCaptions;

namespace {

// A fresh session made with the model of a byte.
const EditSession& SessionOf(int modelByte) { return FreshSession(TestModels::Of(modelByte)); }

// One input and its expected text. The tests that call a single caption function ignore kind and
// pass only value.
struct Case {
    int64_t kind, value;
    const char* text;
};

}

TEST(Caption, ValueTextsByCaptionKind)
{
    const ModelProfile& x4 = SessionOf(0x29).Profile();
    const Case cases[] = {
        // notes
        {0, 0, "C0"}, {0, 60, "C5"}, {0, 120, "C10"}, {111, 61, "C#5"},
        // offsets
        {1, 0, "-50"}, {1, 50, "0"}, {1, 100, "50"},
        {20, 0, "-127"}, {20, 127, "0"}, {20, 254, "127"},
        {66, 0, "-127"}, {81, 200, "73"},
        // oscillator shape and pulse width
        {2, 0, "OFF"}, {2, 3, "SAW/TRI"}, {2, 4, "PW 00"}, {2, 13, "PW 09"}, {2, 14, "PW 10"},
        {2, 103, "PW 99"}, {2, 104, "PW 100"},
        // glide mode
        {11, 0, "Fixed Rate"}, {11, 3, "Fixed Time Auto"}, {11, 4, "*/*"}, {11, -1, "*/*"},
        // LFO frequency
        {37, 0, "0"}, {37, 150, "150"}, {37, 151, "32 st"}, {37, 158, "1.5 st"},
        {37, 166, "1/16 st"}, {37, 167, "167"},
        {38, 0, "Triangle"}, {38, 3, "Pulse (square)"}, {38, 4, "Random"}, {38, 5, "*/*"},
        {65, 0, "OFF"}, {65, 20, "Noise"}, {65, 22, "Peak Hold"}, {65, 23, "*/*"},
        {91, 120, "120 bpm"}, {91, 30, "30 bpm"},
        {92, 0, "Half Note"}, {92, 3, "8th N 1/2S"}, {92, 12, "64th N T"}, {92, 13, "*/*"},
        {93, 2, "Range   2"}, {93, 12, "Range   12"},
        {94, 4, "Key Step"}, {94, 5, "Audio In"}, {94, 6, "*/*"},
        {95, 0, "Low Note "}, {95, 2, "High Note "}, {95, 5, "Last Note Hit RT"},
        {96, 2, "8 voice detune1"}, {96, 5, "*/*"},
        {97, 0, "Up"}, {97, 7, "2 Oct Up/Down"}, {97, 14, "3 Oct Random"}, {97, 15, "*/*"},
        {105, 1, "OSC1 Fine Tune"},
        {113, 1, "TOGGLE"}, {113, 2, "AUDIO 1"}, {113, 3, "*/*"},
        {119, 2, "Split"}, {119, 3, "*/*"},
        {120, 0, "*/*"}, {120, 60, "*/*"}, {120, 125, "*/*"}, {120, 126, "REST"}, {120, 127, "RESET"},
        {184, 0, "Name Character 1"}, {184, 77, "Name Character 1"},
        {500, 2, "All Detune  1"}, {500, 3, "All Detune 2"}, {500, 4, "All Detune  3"}, {500, 5, "*/*"},
        {501, 0, "Low Note"}, {501, 5, "Last Retrig"}, {501, 6, "*/*"},
        {999, 0, "Internal"}, {999, 3, "External-Sent"}, {999, 4, ""},
        // destinations
        {400, 0, "OFF"}, {400, 44, "Feedback Amount"}, {400, 47, "Feedback Gain"}, {400, 48, "Seq Slew"},
        {401, 48, "Seq 1 Slew"}, {403, 48, "Seq 3 Slew"}, {40, 13, "Output Pan"},
        {441, 47, "Sequencer 1 Slew"}, {442, 48, "Sequencer 3 Slew"}, {400, 49, ""},
        // kinds without a rule: the plain decimal
        {3, 64, "64"}, {222, 127, "127"}, {29, -5, "-5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueText(x4, c.kind, c.value), c.text) << "kind " << c.kind << " value " << c.value;
}

TEST(Caption, NoteNames)
{
    // Twelve values make an octave: 69 = 5 * 12 + 9, the tenth note of octave 5, which is A5. Of
    // the negative values tried, -12 falls on a whole octave and has a name, while -1 and -13 give
    // an empty text.
    const Case col[] = {{0, 0, "C0"}, {0, 59, "B4"}, {0, 60, "C5"}, {0, 61, "C#5"}, {0, 69, "A5"},
                        {0, 127, "G10"}, {0, -12, "C-1"}, {0, -1, ""}, {0, -13, ""}};
    for (const Case& c : col)
        EXPECT_EQ(KeyListCol(c.value), c.text) << c.value;
    // Here an octave has 24 values, and "+" marks the half step between two semitones. So 60 = 2 *
    // 24 + 12 is F#2, not C5 as above, and 127 = 5 * 24 + 7 is D#+5.
    const Case cap[] = {{0, 0, "C0"}, {0, 1, "C+0"}, {0, 2, "C#0"}, {0, 23, "B+0"}, {0, 24, "C1"},
                        {0, 60, "F#2"}, {0, 120, "C5"}, {0, 127, "D#+5"}, {0, -24, "C-1"}, {0, -1, ""}};
    for (const Case& c : cap)
        EXPECT_EQ(KeyListCap(c.value), c.text) << c.value;
}

TEST(Caption, DestinationListsNameEveryValueAndFollowTheModel)
{
    using Fn = std::string (*)(const ModelProfile&, int64_t);
    // The five functions share one signature, so the same checks can run over each of them. Their
    // texts differ at the slew entries, which is why those are tested one by one.
    const Fn lists[] = {DestinationCaption, Seq1DestinationCaption, Seq3DestinationCaption, Seq1SlewDestinationCaption, Seq3SlewDestinationCaption};
    {
        const ModelProfile& x4 = SessionOf(0x29).Profile();
        for (Fn f : lists) {
            EXPECT_EQ(f(x4, 0), "OFF");
            EXPECT_EQ(f(x4, -1), "");
            EXPECT_EQ(f(x4, 49), "");
            EXPECT_EQ(f(x4, 44), "Feedback Amount");
            EXPECT_EQ(f(x4, 45), "Sub Osc 1");
            EXPECT_EQ(f(x4, 46), "Sub Osc 2");
            for (int v = 0; v <= 48; ++v) {
                EXPECT_NE(f(x4, v), "") << v;
                EXPECT_NE(f(x4, v), "*/*") << v;
            }
        }
        EXPECT_EQ(DestinationCaption(x4, 27), "Env All Amounts");
        EXPECT_EQ(DestinationCaption(x4, 39), "Env All Releases");
        EXPECT_EQ(Seq1SlewDestinationCaption(x4, 48), "Sequencer 1 Slew");
    }
    // The same value 44 is "Feedback Amount" on model byte 0x29, so the lists must ask the profile
    // and cannot be fixed tables.
    const ModelProfile& other = SessionOf(0x27).Profile();
    for (Fn f : lists)
        EXPECT_EQ(f(other, 44), "Audio In Vol");
}

TEST(Caption, ParameterNames)
{
    // From 120 on come four sequences of 16 steps, then 16 name characters. Index 167 is 47 past
    // the start, and 47 = 2 * 16 + 15, so it is step 16 of sequence 3. Indexes 200 and -1 lie
    // outside and give an empty name.
    const Case cases[] = {
        {105, 0, "OSC1 FREQ"},         {105, 15, "P-Bend Range"},       {105, 44, "LFO 1 Mod  Destin"},
        {105, 83, "Mod Wheel  Dest"},  {105, 85, "Pressure  Dest"},     {105, 87, "Breath  Destin"},
        {105, 95, "BMP Tempo"},        {105, 108, "Knob 4"},            {105, 109, "  Reserved"},
        {105, 119, "  Reserved"},      {105, 120, "Seq 1 Step 1"},      {105, 135, "Seq 1 Step 16"},
        {105, 136, "Seq 2 Step 1"},    {105, 167, "Seq 3 Step 16"},     {105, 168, "Seq 4 Step 1"},
        {105, 183, "Seq 4 Step 16"},   {105, 184, "Name Character 1"},  {105, 199, "Name Character 16"},
        {105, 200, ""},                {105, -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParameterNameCaption(c.value), c.text) << c.value;
    // The argument is the parameter index, not the position in the name: 184 is character 1.
    EXPECT_EQ(NameCharacterCaption(184), "Name Character 1");
    EXPECT_EQ(NameCharacterCaption(199), "Name Character 16");
    EXPECT_EQ(MainParDes(3, 17), "17");
}
