/*
 * Checks the entry lists that GeneratorEngine builds for the session's model, and its filter
 * buffers. An entry number indexes three parallel lists: the program byte, the group and the
 * description. The model's own entries come first, then 64 sequencer steps from byte 120 and 16
 * name characters from byte 184. An engine keeps the list it was built with, so a test sets the
 * model before it makes the engine.
 */
#include "GenFixture.h"
#include "ForwardingGenerators.h"
#include "model/GeneratorList.h"
#include "support/TestSession.h"
#include "model/EditSession.h"

#include "models/DesktopParamTable.h"

#include <set>
#include "support/TestModels.h"
#include "models/KeyboardModel.h"
#include "models/DesktopModel.h"

namespace {
class EntryList : public GenTest {};
}

TEST_F(EntryList, NewX4EngineHasTheFullListAndEmptyFilters)
{
    auto e = NewEngine();
    // The last sequencer step: 105 model entries and 64 steps take indexes 0 to 168, and the name
    // characters follow at 169 to 184.
    EXPECT_EQ(e->LastUsableEntry(), 168);
    EXPECT_EQ(e->LastEntry(), 184);
    ASSERT_EQ(e->EntryParameter().size(), 185u);
    ASSERT_EQ(e->EntryDescription().size(), 185u);
    ASSERT_EQ(e->EntryGroup().size(), 185u);
    // The filter buffers have a fixed size that does not follow the number of entries.
    EXPECT_EQ(e->ExcludedEntries(), Bytes(1000, 0));
    EXPECT_EQ(e->GroupBoxes(), Bytes(1000, 0));
    EXPECT_EQ(e->PadRecord(), Bytes(100, 0));
    EXPECT_EQ(e->ParentsRecord(), Bytes(100, 0));
    EXPECT_FALSE(e->LayerSwitches()[0]);
    EXPECT_FALSE(e->LayerSwitches()[1]);
    EXPECT_FALSE(e->SettingsTried());
    EXPECT_FALSE(e->MorphA());
    EXPECT_FALSE(e->MorphB());
}

// Entries are ordered by group, not by byte: Pan Spread is entry 34 on byte 40, while VCA Env
// Delay comes later as entry 36 on byte 35. Descriptions must match to the last character,
// including the space that ends "Env 3 Repeat Mode ".
TEST_F(EntryList, SpotChecksOfTheX4Table)
{
    auto e = NewEngine();
    struct Row { int entry; int byte; int group; const char* desc; };
    const Row rows[] = {
        {0, 0, 0, "Osc 1 Freq"},       {2, 2, 0, "Osc 1 Shape/PW"},   {11, 11, 1, "Osc 2 Sub"},
        {13, 13, 2, "Glide Mode"},     {15, 16, 2, "Mix"},            {24, 25, 3, "LPF Amount"},
        {33, 34, 5, "VCA Velocity"},   {34, 40, 5, "Pan Spread"},     {36, 35, 6, "VCA Env Delay"},
        {40, 39, 6, "Release"},        {41, 62, 7, "Env 3 Destination"}, {46, 67, 7, "Decay"},
        {47, 68, 7, "Sustain"},        {49, 70, 7, "Env 3 Repeat Mode "}, {50, 42, 8, "LFO 1 Frequency"},
        {70, 83, 12, "Mod Wheel Amount"}, {80, 71, 13, "Mod 1 Source"}, {82, 73, 13, "Mod 1 Dest"},
        {92, 103, 14, "Arp Mode"},     {100, 101, 20, "BPM Tempo"},  {101, 102, 20, "Clock Divide"},
        {102, 93, 21, "Unison Mode"},  {104, 95, 21, "Unison ON/OFF"}, {105, 120, 16, "Seq 1 Step 1"},
        {168, 183, 19, "Seq 4 Step 16"}, {169, 184, 100, "Name Char 1"}, {184, 199, 100, "Name Char 16"},
    };
    for (const Row& r : rows) {
        // The rows share the same three expectations, so the trace tells which entry failed.
        SCOPED_TRACE(r.entry);
        EXPECT_EQ(e->EntryParameter()[size_t(r.entry)], r.byte);
        EXPECT_EQ(e->EntryGroup()[size_t(r.entry)], r.group);
        EXPECT_EQ(e->EntryDescription()[size_t(r.entry)], r.desc);
    }
}

TEST_F(EntryList, BytesAreUniqueUnnamedOnesAreLeftOutAndGroupsMatchTheParameterTable)
{
    auto e = NewEngine();
    std::set<int64_t> named;
    for (size_t j = 0; j < e->EntryParameter().size(); ++j) {
        const int64_t b = e->EntryParameter()[j];
        // insert() reports false when the byte is already in the set, which catches a byte listed
        // under two entries.
        EXPECT_TRUE(named.insert(b).second) << "byte named twice: " << b;
        // The bar graph colours by the table's group; the filter boxes by the list's.
        EXPECT_EQ(TestSession().Controls()[size_t(b)]->Group(), e->EntryGroup()[j]) << "entry " << j;
    }
    std::set<int64_t> missing;
    for (int64_t b = 0; b < 200; ++b)
        if (!named.count(b))
            missing.insert(b);
    // These 15 bytes and the 185 entries make up the 200 bytes looked at. An entry added to the
    // list has to leave this set.
    EXPECT_EQ(missing, (std::set<int64_t>{15, 96, 97, 98, 99, 100, 111, 112, 113, 114, 115, 116, 117, 118, 119}));
}

TEST_F(EntryList, KeyboardModelSharesTheListWithItsOwnDescriptions)
{
    // Made before the model changes; it keeps the X4 list, which the keyboard's list is then
    // compared with.
    auto x4 = NewEngine();
    TestSession().SetModel(std::make_shared<KeyboardModel>());
    auto kb = NewEngine();
    EXPECT_EQ(kb->EntryParameter(), x4->EntryParameter());
    EXPECT_EQ(kb->EntryGroup(), x4->EntryGroup());
    EXPECT_EQ(kb->LastUsableEntry(), 168);
    EXPECT_EQ(kb->LastEntry(), 184);
    std::set<size_t> differ;
    for (size_t j = 0; j < 185; ++j)
        if (kb->EntryDescription()[j] != x4->EntryDescription()[j])
            differ.insert(j);
    // Entry numbers whose text differs. Bytes and groups are equal, so these are differences of
    // wording and spacing alone.
    EXPECT_EQ(differ, (std::set<size_t>{11, 13, 24, 40, 46, 47, 80, 82, 85, 87, 88, 91}));
    EXPECT_EQ(kb->EntryDescription()[2], "Osc 1 Shape/PW");
    EXPECT_EQ(kb->EntryDescription()[80], "Mod 1  Source");
    EXPECT_EQ(kb->EntryDescription()[87], "Mod 3Amount");
    EXPECT_EQ(kb->EntryDescription()[24], "LPF Env Amount");
}

// The Desktop has 100 entries of its own, five fewer than the X4, so its steps start at entry 100
// and its name characters at 164. The bytes of that tail, 120 to 199, are the same.
TEST_F(EntryList, DesktopHasItsOwnOrderAndBytesAndTheSameTail)
{
    TestSession().SetModel(std::make_shared<DesktopModel>());
    auto e = NewEngine();
    EXPECT_EQ(e->LastUsableEntry(), 163);
    EXPECT_EQ(e->LastEntry(), 179);
    ASSERT_EQ(e->EntryParameter().size(), 180u);
    ASSERT_EQ(e->EntryDescription().size(), 180u);
    ASSERT_EQ(e->EntryGroup().size(), 180u);
    struct Row { int entry; int byte; int group; const char* desc; };
    const Row rows[] = {
        {0, 0, 0, "Osc 1 Freq"},          {13, 13, 2, "Osc Glide Mode"}, {15, 17, 2, "Osc Mix"},
        {17, 19, 2, "Ext In Volume"},     {32, 34, 5, "VCA Velocity"},   {33, 40, 5, "Volume"},
        {34, 35, 6, "VCA Env Delay"},     {39, 61, 7, "Env 3 Destination"}, {47, 69, 7, "Env 3 Repeat Mode "},
        {48, 41, 8, "LFO 1 Frequency"},   {67, 60, 11, "LFO 4 Sync"},    {68, 82, 12, "Mod Wheel Amount"},
        {78, 70, 13, "Mod 1 Source"},     {89, 81, 13, "Mod 4 Dest"},    {91, 98, 14, "Arp On/Off"},
        {92, 99, 15, "Sequencer Trigger"}, {97, 104, 15, "Sequence 4 Dest"}, {98, 95, 20, "BPM Tempo"},
        {99, 96, 20, "Clock Divide"},     {100, 120, 16, "Seq 1 Step 1"}, {163, 183, 19, "Seq 4 Step 16"},
        {164, 184, 100, "Name Char 1"},   {179, 199, 100, "Name Char 16"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.entry);
        EXPECT_EQ(e->EntryParameter()[size_t(r.entry)], r.byte);
        EXPECT_EQ(e->EntryGroup()[size_t(r.entry)], r.group);
        EXPECT_EQ(e->EntryDescription()[size_t(r.entry)], r.desc);
    }
    // Every byte once; the ones left out; the groups of the Desktop table's rows.
    std::set<int64_t> named;
    for (size_t j = 0; j < e->EntryParameter().size(); ++j) {
        const int64_t b = e->EntryParameter()[j];
        EXPECT_TRUE(named.insert(b).second) << "byte named twice: " << b;
        // The table comparison covers the model's own entries, 0 to 99, and stops before the steps
        // and the name.
        if (j < 100) {
            EXPECT_EQ(DesktopParamTable::Rows()[size_t(b)].Group, e->EntryGroup()[j]) << "entry " << j;
        }
        // Group 21 holds the unison entries in the X4 list; no Desktop entry may fall into it.
        EXPECT_NE(e->EntryGroup()[j], 21) << "entry " << j;
    }
    std::set<int64_t> missing;
    for (int64_t b = 0; b < 200; ++b)
        if (!named.count(b))
            missing.insert(b);
    // Twenty bytes are left out here, which with the 180 entries again makes 200.
    EXPECT_EQ(missing, (std::set<int64_t>{15, 16, 92, 93, 94, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115,
                                          116, 117, 118, 119}));
}

// The model's entries come first, in its order; every list ends with the steps and the name.
TEST_F(EntryList, TheModelsEntriesComeFirstThenTheStepsAndTheName)
{
    // Serves as both the services and the list: Generators() returns the object itself, and the
    // other calls go on to the shipped services.
    struct TwoEntries : ForwardingGenerators, GeneratorList {
        const GeneratorList& Generators() override { return *this; }
        std::vector<Entry> GeneratorEntries() const override { return {{40, 5, "Volume"}, {3, 0, "Glide"}}; }
    } services;
    GeneratorEngine e(services);
    // 2 + 64 + 16 entries: the steps take 2 to 65 and the name characters 66 to 81.
    ASSERT_EQ(e.EntryParameter().size(), 82u);
    EXPECT_EQ(e.LastUsableEntry(), 65);
    EXPECT_EQ(e.LastEntry(), 81);
    EXPECT_EQ(e.EntryDescription()[0], "Volume");
    EXPECT_EQ(e.EntryParameter()[1], 3);
    EXPECT_EQ(e.EntryGroup()[1], 0);
    EXPECT_EQ(e.EntryDescription()[2], "Seq 1 Step 1");
    EXPECT_EQ(e.EntryParameter()[2], 120);
    EXPECT_EQ(e.EntryDescription()[66], "Name Char 1");
    EXPECT_EQ(e.EntryParameter()[81], 199);
}

// With no entries from the model, the steps and the name are left out too.
TEST_F(EntryList, OtherModelBytesBuildNoList)
{
    for (int model : {0x00, 0x30}) {
        TestSession().SetModel(TestModels::Of(model));
        auto e = NewEngine();
        EXPECT_TRUE(e->EntryParameter().empty()) << model;
        // Zero is also what a list of one entry would give, so code that loops up to and including
        // LastEntry() must check for an empty list first.
        EXPECT_EQ(e->LastEntry(), 0);
        EXPECT_EQ(e->LastUsableEntry(), 0);
        EXPECT_EQ(e->ExcludedEntries().size(), 1000u);
    }
}

TEST_F(EntryList, FilterSettersWriteOneByteAndEnginesStaySeparate)
{
    auto gen = NewEngine();
    auto morph = NewEngine();
    gen->SetParFilter(5, true);
    // Set twice on purpose: the byte must stay 1, neither counting up nor switching back.
    gen->SetParFilter(5, true);
    Bytes expect(1000, 0);
    expect[5] = 1;
    EXPECT_EQ(gen->ExcludedEntries(), expect);
    // Each engine has its own buffers, so a filter set for generating does not reach the morpher.
    EXPECT_EQ(morph->ExcludedEntries(), Bytes(1000, 0));
    gen->SetParFilter(5, false);
    EXPECT_EQ(gen->ExcludedEntries(), Bytes(1000, 0));

    gen->SetButFilter(100, true);
    EXPECT_EQ(gen->GroupBoxes()[100], 1);
    EXPECT_EQ(gen->ExcludedEntries(), Bytes(1000, 0)); // the group's entries are the panel's business

    gen->SetLayerFilter(1, true);
    EXPECT_FALSE(gen->LayerSwitches()[0]);
    EXPECT_TRUE(gen->LayerSwitches()[1]);

    // Out-of-range indexes are ignored rather than written past the buffers.
    gen->SetParFilter(1000, true);
    // One index is tried just outside each buffer: 1000 for the entries, -1 for the groups and 2
    // for the two layer switches.
    gen->SetButFilter(-1, true);
    gen->SetLayerFilter(2, true);
    EXPECT_EQ(gen->ExcludedEntries().size(), 1000u);
}
