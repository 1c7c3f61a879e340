/*
 * Checks that the a4 parameter table and its NRPN receive map agree in both directions: each full
 * row's number leads back to its index, and each assigned number leads to a row that carries it.
 */
#include "model/ParameterTable.h"
#include "support/TestModels.h"

#include "models/NrpnMap.h"

#include <gtest/gtest.h>
#include "models/RerezA4Model.h"

// The descriptors' NRPN numbers and the receive map translate both ways.
TEST(ParamNrpnMap, TableAndMapAreExactInverses)
{
    const RerezA4Model a4;
    const NrpnMap::Map& map = a4.Nrpns();
    const auto& table = TestModels::Rows(RerezA4Model());

    int rows = 0;
    for (const ParameterTable::ParamRow& r : table) {
        if (r.Kind != ParameterTable::RowKind::Full)
            continue;
        ++rows;
        EXPECT_EQ(map[size_t(r.Nrpn)], r.Index) << "NRPN " << r.Nrpn;
    }
    // The numbers 0 to 116 are 117, less the eight unassigned ones.
    EXPECT_EQ(rows, 109);

    for (int n = 0; n <= 116; ++n) {
        // Unassigned numbers hold 0, which is also the true index for NRPN 0, so a 0 alone does
        // not tell the two apart.
        if (n >= 102 && n <= 109) {
            EXPECT_EQ(map[size_t(n)], 0) << n;
            continue;
        }
        const int64_t index = map[size_t(n)];
        ASSERT_TRUE(index >= 0 && index < ParameterTable::ParamCount) << n;
        EXPECT_EQ(table[size_t(index)].Kind, ParameterTable::RowKind::Full) << n;
        EXPECT_EQ(table[size_t(index)].Nrpn, n) << "index " << index;
    }
    for (int n = 117; n <= NrpnMap::MapBound; ++n)
        EXPECT_EQ(map[size_t(n)], 0) << n;
}
