/*
 * Holds the Desktop's parameter rows, its NRPN map and the controls built from the rows to one
 * another. The first test inverts the NRPN column against the map, the second builds the session's
 * controls and compares them row by row, and the third feeds numbers into the session and records
 * which parameters come out. Module state is reset before and after each test, since the session
 * lives outside the fixture.
 */
#include "models/DesktopParamTable.h"
#include "support/TestSession.h"
#include "support/FreshSession.h"
#include "model/EditSession.h"

#include "support/ModuleState.h"
#include "model/GeneratorResults.h"
#include "model/ParameterControl.h"
#include "edit/ParameterPaths.h"
#include "models/NrpnMap.h"
#include "model/RunState.h"
#include "model/ParameterTable.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>
#include "models/DesktopModel.h"

namespace {

class DesktopTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModuleState::ResetAll();
    }
    void TearDown() override
    {
        ModuleState::ResetAll();
    }
};

// DesktopNumbers[NRPN(i)] = i for every row that carries a number, and every number the
// map fills belongs to the row it names.
TEST_F(DesktopTable, MapIsTheInverseOfTheNrpnColumn)
{
    const auto& rows = DesktopParamTable::Rows();
    std::set<int> numbers;
    for (int i = 0; i <= 108; ++i) {
        const int n = rows[size_t(i)].Nrpn;
        // The number indexes the map below, so one out of range has to end the test here.
        ASSERT_TRUE(n >= 0 && n <= 116) << i;
        EXPECT_TRUE(numbers.insert(n).second) << "NRPN " << n << " twice";
        EXPECT_EQ(NrpnMap::DesktopNumbers[size_t(n)], i) << "NRPN " << n;
        EXPECT_TRUE(NrpnMap::DesktopPairs(n)) << n;
    }
    // 109 distinct numbers out of the 117 from 0 to 116 leave eight without a row, the same eight
    // the last test sends.
    EXPECT_EQ(numbers.size(), 109u);
    for (int n = 0; n <= 116; ++n) {
        if (!numbers.count(n)) {
            // A 0 in the map is ambiguous, because NRPN 0 really leads to parameter 0; only
            // DesktopPairs tells a gap from that pair.
            EXPECT_FALSE(NrpnMap::DesktopPairs(n)) << n;
            EXPECT_EQ(NrpnMap::DesktopNumbers[size_t(n)], 0) << n;
            continue;
        }
        EXPECT_EQ(rows[size_t(NrpnMap::DesktopNumbers[size_t(n)])].Nrpn, n) << n;
    }
    for (int n = 117; n <= NrpnMap::MapBound; ++n)
        ASSERT_EQ(NrpnMap::DesktopNumbers[size_t(n)], 0) << n;

    // Each pair is an NRPN and its parameter index: {114, 5} says NRPN 114 sets parameter 5. Being
    // literals, they also catch a change made to rows and map alike.
    const std::pair<int, int> spots[] = {{114, 5}, {115, 11}, {116, 19}, {77, 101}, {80, 104}, {91, 95},
                                         {92, 96},  {94, 99},   {100, 98}, {101, 100}, {93, 15}, {96, 16},
                                         {105, 105}, {108, 108}, {111, 92}, {113, 94}, {29, 40}, {98, 69}};
    for (auto [n, index] : spots)
        EXPECT_EQ(NrpnMap::DesktopNumbers[size_t(n)], index) << n;
    // These two rows share 0 with row 0, so taking them into the first loop would fail its
    // duplicate check.
    EXPECT_EQ(rows[109].Nrpn, 0);
    EXPECT_EQ(rows[110].Nrpn, 0);
}

// The Desktop panel is built when the session holds the Desktop object.
TEST_F(DesktopTable, ConstructionAtTheDesktopByteTakesItsRows)
{
    FreshSession(std::make_shared<DesktopModel>());
    // The controls are built from the session's instrument, so the Desktop session has to exist
    // first.
    ParameterTable::BuildControls(TestSession().Controls(), TestSession().Instrument(), TestSession().Run());
    const auto& ParV = TestSession().Controls();
    const auto& rows = DesktopParamTable::Rows();
    for (int i = 0; i <= 110; ++i) {
        const ParameterControl& c = *ParV[size_t(i)];
        EXPECT_EQ(c.Caption(), rows[size_t(i)].Caption) << i;
        EXPECT_EQ(c.Min(), rows[size_t(i)].Min) << i;
        EXPECT_EQ(c.Max(), rows[size_t(i)].Max) << i;
        EXPECT_EQ(c.Nrpn(), rows[size_t(i)].Nrpn) << i;
        EXPECT_EQ(TestSession().Run().ValueMaxima[size_t(i)], rows[size_t(i)].Max) << i;
    }
    EXPECT_EQ(ParV[5]->Caption(), "Sub Osc 1");
    EXPECT_EQ(ParV[5]->Nrpn(), 114);
    EXPECT_EQ(ParV[95]->Min(), 30);
    EXPECT_EQ(ParV[95]->Max(), 250);
    EXPECT_EQ(ParV[101]->UnscaledTop(), -2016.f);
    EXPECT_EQ(ParV[109]->UnscaledLeft(), -1017.f);
    EXPECT_EQ(ParV[109]->Group(), -1);
    EXPECT_EQ(ParV[109]->Nrpn(), 0);
    EXPECT_EQ(ParV[98]->Caption(), "");
}

// Numbers the Desktop map leaves unpaired read 0 there; they must not reach
// parameter 0 ("Osc 1 Freq").
TEST_F(DesktopTable, ReceivedUnpairedNumbersAreIgnored)
{
    FreshSession(std::make_shared<DesktopModel>());
    std::vector<std::pair<int64_t, int64_t>> got;
    QObject::disconnect(&TestSession(), &EditSession::ParameterReceived, nullptr, nullptr); // one receiver, as a set hook had
    QObject::connect(&TestSession(), &EditSession::ParameterReceived, [&](int64_t index, int64_t value) { got.emplace_back(index, value); });
    for (int n : {28, 95, 99, 102, 103, 104, 109, 110})
        TestSession().ReceiveNrpn(n, 64);
    EXPECT_TRUE(got.empty());
    TestSession().ReceiveNrpn(114, 64);
    TestSession().ReceiveNrpn(0, 12);
    TestSession().ReceiveNrpn(105, 3); // paired on the Desktop, not on the x4
    // The order counts, and 114 arrives as index 5 with its value 64 unchanged.
    const std::vector<std::pair<int64_t, int64_t>> expect = {{5, 64}, {0, 12}, {105, 3}};
    EXPECT_EQ(got, expect);
}

}
