/*
 * Checks the parameter rows of the models as plain data, without a session or controls. The x4
 * rows are compared with a table written out here, so a slip in the model's own table cannot
 * confirm itself. The keyboard is then measured against the x4, and an unknown model byte must
 * leave the sound rows undefined. Other tests cover the NRPN numbers as a set, the sequencer and
 * name rows, and the group names.
 */
#include "model/ParameterTable.h"
#include "support/TestModels.h"
#include "models/RerezA4Model.h"
#include "models/KeyboardModel.h"

#include <gtest/gtest.h>

#include <set>

using namespace ParameterTable;

namespace {

// The rows below fill these fields by position, so a changed order here would silently shift their
// meaning.
struct Expected {
    int index, min, max, group, nrpn, type;
};

// Range, group, NRPN number and control type of every x4 row, as the
// instrument's parameter list gives them.
const Expected kRows[] = {
    {0, 0, 120, 0, 0, 3}, {1, 0, 100, 0, 1, 3}, {2, 0, 103, 0, 2, 3}, {3, 0, 127, 0, 3, 3},
    {4, 0, 1, 0, 4, 101}, {5, 0, 127, 0, 114, 3}, {6, 0, 120, 1, 5, 3}, {7, 0, 100, 1, 6, 3},
    {8, 0, 103, 1, 7, 3}, {9, 0, 127, 1, 8, 3}, {10, 0, 1, 1, 9, 101}, {11, 0, 127, 1, 115, 3},
    {12, 0, 1, 2, 10, 1}, {13, 0, 3, 2, 11, 0}, {14, 0, 5, 2, 12, 3}, {15, 0, 12, 23, 93, 0},
    {16, 0, 127, 2, 13, 3}, {17, 0, 127, 2, 14, 3}, {18, 0, 127, 2, 116, 3}, {19, 0, 127, 2, 110, 3},
    {20, 0, 164, 3, 15, 3}, {21, 0, 127, 3, 16, 3}, {22, 0, 127, 3, 17, 3}, {23, 0, 127, 3, 18, 3},
    {24, 0, 1, 3, 19, 101}, {25, 0, 254, 3, 20, 3}, {26, 0, 127, 3, 21, 3}, {27, 0, 127, 4, 22, 3},
    {28, 0, 127, 4, 23, 3}, {29, 0, 127, 4, 24, 3}, {30, 0, 127, 4, 25, 3}, {31, 0, 127, 4, 26, 3},
    {32, 0, 127, 5, 27, 3}, {33, 0, 127, 5, 30, 3}, {34, 0, 127, 5, 31, 3}, {35, 0, 127, 6, 32, 3},
    {36, 0, 127, 6, 33, 3}, {37, 0, 127, 6, 34, 3}, {38, 0, 127, 6, 35, 3}, {39, 0, 127, 6, 36, 3},
    {40, 0, 127, 5, 28, -1}, {41, 0, 127, 5, 29, 3}, {42, 0, 166, 8, 37, 3}, {43, 0, 4, 8, 38, 0},
    {44, 0, 127, 8, 39, 3}, {45, 0, 47, 8, 40, 0}, {46, 0, 1, 8, 41, 1}, {47, 0, 166, 9, 42, 3},
    {48, 0, 4, 9, 43, 0}, {49, 0, 127, 9, 44, 3}, {50, 0, 47, 9, 45, 0}, {51, 0, 1, 9, 46, 1},
    {52, 0, 166, 10, 47, 3}, {53, 0, 4, 10, 48, 0}, {54, 0, 127, 10, 49, 3}, {55, 0, 47, 10, 50, 0},
    {56, 0, 1, 10, 51, 1}, {57, 0, 166, 11, 52, 3}, {58, 0, 4, 11, 53, 0}, {59, 0, 127, 11, 54, 3},
    {60, 0, 47, 11, 55, 0}, {61, 0, 1, 11, 56, 1}, {62, 0, 47, 7, 57, 0}, {63, 0, 254, 7, 58, 3},
    {64, 0, 127, 7, 59, 3}, {65, 0, 127, 7, 60, 3}, {66, 0, 127, 7, 61, 3}, {67, 0, 127, 7, 62, 3},
    {68, 0, 127, 7, 63, 3}, {69, 0, 127, 7, 64, 3}, {70, 0, 1, 7, 98, 101}, {71, 0, 20, 13, 65, 0},
    {72, 0, 254, 13, 66, 3}, {73, 0, 47, 13, 67, 0}, {74, 0, 20, 13, 68, 0}, {75, 0, 254, 13, 69, 3},
    {76, 0, 47, 13, 70, 0}, {77, 0, 20, 13, 71, 0}, {78, 0, 254, 13, 72, 3}, {79, 0, 47, 13, 73, 0},
    {80, 0, 20, 13, 74, 0}, {81, 0, 254, 13, 75, 3}, {82, 0, 47, 13, 76, 0}, {83, 0, 254, 12, 81, 3},
    {84, 0, 47, 12, 82, 0}, {85, 0, 254, 12, 83, 3}, {86, 0, 47, 12, 84, 0}, {87, 0, 254, 12, 85, 3},
    {88, 0, 47, 12, 86, 0}, {89, 0, 254, 12, 87, 3}, {90, 0, 47, 12, 88, 0}, {91, 0, 254, 12, 89, 3},
    {92, 0, 47, 12, 90, 0}, {93, 0, 4, 21, 95, 0}, {94, 0, 5, 21, 96, 0}, {95, 0, 1, 21, 99, 1},
    {96, 0, 127, 23, 111, 0}, {97, 0, 127, 23, 112, 3}, {98, 0, 1, 23, 113, 0}, {101, 30, 250, 20, 91, 3},
    {102, 0, 12, 20, 92, 0}, {103, 0, 14, 14, 97, 0}, {104, 0, 1, 14, 100, 1}, {105, 0, 4, 15, 94, 0},
    {106, 0, 1, 15, 101, 1}, {107, 0, 47, 15, 77, 0}, {108, 0, 48, 15, 78, 0}, {109, 0, 47, 15, 79, 0},
    {110, 0, 48, 15, 80, 0},
};

}

TEST(ParamTable, EveryX4RowHasItsRangeGroupAndNrpn)
{
    const auto& t = TestModels::Rows(RerezA4Model());
    // Collects the indexes that kRows covers; what is left over up to 119 must have no definition.
    std::set<int> withRow;
    for (const Expected& e : kRows) {
        SCOPED_TRACE(e.index);
        const ParamRow& r = t[e.index];
        EXPECT_EQ(r.Kind, RowKind::Full);
        EXPECT_EQ(r.Min, e.min);
        EXPECT_EQ(r.Max, e.max);
        EXPECT_EQ(r.Group, e.group);
        EXPECT_EQ(r.Nrpn, e.nrpn);
        EXPECT_EQ(r.CntType, e.type);
        withRow.insert(e.index);
    }
    // This leaves 99, 100 and 111 to 119. A row missing from kRows by mistake would fail here too,
    // as its kind would not be None.
    for (int i = 0; i <= 119; ++i) {
        if (withRow.count(i))
            continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(t[i].Kind, RowKind::None);
        EXPECT_EQ(t[i].Caption, "");
        EXPECT_EQ(t[i].Max, 0);
        EXPECT_EQ(t[i].Nrpn, 0);
    }
}

TEST(ParamTable, NrpnNumbersAreUniqueAndCoverTheMapRange)
{
    std::set<int> seen;
    for (const ParamRow& r : TestModels::Rows(RerezA4Model())) {
        if (r.Kind == RowKind::Full) {
            // insert reports false in second when the number is already in the set, which is how a
            // duplicate is caught.
            EXPECT_TRUE(seen.insert(r.Nrpn).second) << "NRPN " << r.Nrpn << " twice";
        }
    }
    std::set<int> want;
    // Numbers 0 to 101 and 110 to 116 are wanted, 102 + 7 = 109 in all, one for each full row.
    // Comparing whole sets finds a missing number as well as an extra one.
    for (int n = 0; n <= 116; ++n)
        if (n < 102 || n > 109)
            want.insert(n);
    EXPECT_EQ(seen, want);
}

TEST(ParamTable, RowsThatNeedAWord)
{
    const auto& t = TestModels::Rows(RerezA4Model());
    EXPECT_EQ(t[0].Caption, "Osc 1 Freq");
    EXPECT_EQ(t[0].Left, 20);
    EXPECT_EQ(t[0].Top, 42);
    // StandingTop is 16 less than Top for this row: 42 - 16 = 26. It is the value that the built
    // control uses as its top.
    EXPECT_EQ(t[0].StandingTop(), 26);
    EXPECT_EQ(t[0].Width, 65);
    EXPECT_EQ(t[0].Height, 64);
    EXPECT_EQ(t[15].Caption, "Pitch Bend Range");
    EXPECT_EQ(t[15].CntType, 0);
    EXPECT_EQ(t[15].Param, 93);
    EXPECT_EQ(t[40].CntType, -1);
    // Row 40 has control type -1 but shares its caption kind with row 41, so its value still reads
    // the same way.
    EXPECT_EQ(t[40].Param, t[41].Param);
    // The space at the end belongs to the caption.
    EXPECT_EQ(t[70].Caption, "Repeat Mode ");
    // Rows 96 and 104 are full rows with a range and an NRPN number but no caption, so an empty
    // caption does not mean an undefined row. Kind is what tells them apart.
    EXPECT_EQ(t[96].Caption, "");
    EXPECT_EQ(t[104].Caption, "");
    EXPECT_EQ(t[107].StandingTop(), -2016);
    // Kinds 401 and 403 name value 48 as the slew of sequence 1 and 3. Rows 108 and 110
    // accordingly reach 48, where 107 and 109 stop at 47.
    EXPECT_EQ(t[108].Param, 401);
    EXPECT_EQ(t[110].Param, 403);
    // Kind 222 has no text rule of its own, so these two rows show the plain number.
    EXPECT_EQ(t[18].Param, 222);
    EXPECT_EQ(t[19].Param, 222);
}

TEST(ParamTable, SequencerStepAndNameRows)
{
    const auto& t = TestModels::Rows(RerezA4Model());
    struct Case { int index; const char* caption; int min, max, group; };
    // Samples from both ends of the blocks: steps start at 120 with 16 to a sequence, so sequence
    // 4 ends at 120 + 63 = 183 and the name starts at 184. Name characters start at 32, the space
    // in ASCII.
    const Case cases[] = {
        {120, "Seq 1 Step 1", 0, 127, 16},     {135, "Seq 1 Step 16", 0, 127, 16},
        {136, "Seq 2 Step 1", 0, 126, 17},     {167, "Seq 3 Step 16", 0, 126, 18},
        {183, "Seq 4 Step 16", 0, 126, 19},    {184, "Name Character 1", 32, 127, 100},
        {199, "Name Character 16", 32, 127, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(t[c.index].Kind, RowKind::Value);
        EXPECT_EQ(t[c.index].Caption, c.caption);
        EXPECT_EQ(t[c.index].Min, c.min);
        EXPECT_EQ(t[c.index].Max, c.max);
        EXPECT_EQ(t[c.index].Group, c.group);
        // These rows carry only a range, a caption and a group. Type, caption kind and width stay
        // 0, as they have no place on the panel.
        EXPECT_EQ(t[c.index].CntType, 0);
        EXPECT_EQ(t[c.index].Param, 0);
        EXPECT_EQ(t[c.index].Width, 0);
    }
}

TEST(ParamTable, KeyboardDiffersInSixMaximaOnly)
{
    const auto& x4 = TestModels::Rows(RerezA4Model());
    const auto& kb = TestModels::Rows(KeyboardModel());
    for (int i = 0; i < ParamCount; ++i) {
        SCOPED_TRACE(i);
        // The x4 maximum is the default, so a change there must also appear on the keyboard. Only
        // the exceptions below are fixed numbers: 22 instead of 20 for the four rows, 2 instead of
        // 1 for row 98, and 5 instead of 4 for row 105.
        int want = x4[i].Max;
        if (i == 71 || i == 74 || i == 77 || i == 80)
            want = 22;
        else if (i == 98)
            want = 2;
        else if (i == 105)
            want = 5;
        EXPECT_EQ(kb[i].Max, want);
        // A control built for either model must look the same and send under the same number, so
        // these columns may not differ.
        EXPECT_EQ(kb[i].Caption, x4[i].Caption);
        EXPECT_EQ(kb[i].Nrpn, x4[i].Nrpn);
        EXPECT_EQ(kb[i].Param, x4[i].Param);
        EXPECT_EQ(kb[i].Top, x4[i].Top);
    }
}

TEST(ParamTable, OtherModelBytesLeaveTheSoundRowsUndefined)
{
    // 0x11 has no sound rows of its own, yet the table still holds the sequencer steps.
    const auto& t = TestModels::Rows(UnknownModel(0x11));
    for (int i = 0; i <= 110; ++i)
        EXPECT_EQ(t[i].Kind, RowKind::None) << i;
    EXPECT_EQ(t[120].Caption, "Seq 1 Step 1");
}

TEST(ParamTable, GroupNames)
{
    EXPECT_EQ(GrpName[0], "OSCILLATOR 1");
    EXPECT_EQ(GrpName[3], "LOW PASS FILTER");
    EXPECT_EQ(GrpName[21], "UNISON");
    EXPECT_EQ(GrpName[22], "A-B MODE");
    EXPECT_EQ(GrpName[23], "MISC.");
    // Names past the last used group are empty strings, so a lookup there gives no text.
    for (int i = 24; i <= 30; ++i)
        EXPECT_EQ(GrpName[i], "") << i;
}
