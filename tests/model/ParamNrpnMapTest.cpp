#include "model/New_Fun_Module.h"

#include "midi/MapModule.h"

#include <gtest/gtest.h>

// The descriptors' NRPN numbers and the receive map translate both ways.
TEST(ParamNrpnMap, TableAndMapAreExactInverses)
{
    const auto saved = MapModule::PAMP;
    MapModule::PAMP.fill(0);
    MapModule::ZidPamKB();
    const auto& table = New_Fun_Module::ParamTable(0x29);

    int rows = 0;
    for (const New_Fun_Module::ParamRow& r : table) {
        if (r.Kind != New_Fun_Module::RowKind::Full)
            continue;
        ++rows;
        EXPECT_EQ(MapModule::PAMP[size_t(r.NRPN)], r.Index) << "NRPN " << r.NRPN;
    }
    EXPECT_EQ(rows, 109);

    for (int n = 0; n <= 116; ++n) {
        if (n >= 102 && n <= 109) {
            EXPECT_EQ(MapModule::PAMP[size_t(n)], 0) << n;
            continue;
        }
        const int64_t index = MapModule::PAMP[size_t(n)];
        ASSERT_TRUE(index >= 0 && index < New_Fun_Module::ParamCount) << n;
        EXPECT_EQ(table[size_t(index)].Kind, New_Fun_Module::RowKind::Full) << n;
        EXPECT_EQ(table[size_t(index)].NRPN, n) << "index " << index;
    }
    for (int n = 117; n <= MapModule::MapBound; ++n)
        EXPECT_EQ(MapModule::PAMP[size_t(n)], 0) << n;
    MapModule::PAMP = saved;
}
