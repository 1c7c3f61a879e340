#include "AppFixture.h"
#include "support/ProgramFixtures.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/Program.h"
#include <array>

namespace {
Bytes program(int bank, int p)
{
    Bytes b(256);
    for (int i = 0; i < 256; ++i)
        b[size_t(i)] = uint8_t((bank * 31 + p * 7 + i) & 0x7F);
    return b;
}

// A factory file in the all-banks format with a recognisable byte per bank.
Bytes FactoryFile(bool withX4 = true)
{
    Bytes out = ToBytes(DataFiles::StartMarker);
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < DataFiles::BankBytes; ++i)
            out.push_back(uint8_t(0x40 + b));
    const Bytes e = ToBytes(DataFiles::EndMarker);
    out.insert(out.end(), e.begin(), e.end());
    if (withX4) {
        const Bytes s4 = ToBytes(DataFiles::BankDStartMarker), e4 = ToBytes(DataFiles::BankDEndMarker);
        out.insert(out.end(), s4.begin(), s4.end());
        out.insert(out.end(), size_t(DataFiles::BankBytes), uint8_t(0x43));
        out.insert(out.end(), e4.begin(), e4.end());
    }
    return out;
}

void FillUserBanks()
{
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p) {
            auto prg = std::make_shared<Program>();
            prg->SetBlock(std::make_shared<Bytes>(program(b, p)));
            TestSession().SetSlot(b, p, prg);
        }
}

Bytes DataOf(int b, int p) { return *TestSession().Slot(b, p)->Data(); }
}

class AllBanks : public AppFiles {
protected:
    void SetUp() override
    {
        ProgramFixtures::GiveFactoryBanks(factory);
        AppFiles::SetUp();
    }
    // The factory banks of the session's model.
    Bytes factory = FactoryFile();
};

// A model without factory banks: a file read wrongly has nothing to fall back on.
class AllBanksWithoutFactoryBanks : public AllBanks {
protected:
    AllBanksWithoutFactoryBanks() { factory.clear(); }
};

TEST_F(AllBanks, WholeDataLayoutAndRoundTrip)
{
    FillUserBanks();
    const Bytes all = DataFiles::CollectAllData(TestSession());
    ASSERT_EQ(all.size(), 131124u);
    auto at = [&](size_t off) { return std::string(all.begin() + ptrdiff_t(off), all.begin() + ptrdiff_t(off + 13)); };
    EXPECT_EQ(at(0), "Virir  Data >");
    EXPECT_EQ(at(98317), "< Virir  Data");
    EXPECT_EQ(at(98330), "Rereza4Data >");
    EXPECT_EQ(at(131111), "< Rereza4Data");
    EXPECT_EQ(Bytes(all.begin() + 34061, all.begin() + 34317), program(1, 5));
    EXPECT_EQ(Bytes(all.begin() + 98343 + 256 * 127, all.begin() + 98343 + 256 * 128), program(3, 127));
    EXPECT_EQ(DataFiles::SaveVirirAllBanks(TestSession()), all);

    // Written at quit through the per-model folder, read back at the next start.
    DataFiles::PreSaveApp(TestSession());
    EXPECT_EQ(Read(configDir + "Rerez A4/dunmere_x4.dat"), ToString(all));
    for (int b = 0; b < 4; ++b)
        TestSession().ClearBank(b);
    DataFiles::LoadVirirAll(TestSession(), all);
    for (int b = 0; b < 4; ++b)
        for (int p : {0, 64, 127})
            EXPECT_EQ(DataOf(b, p), program(b, p));
}

TEST_F(AllBanks, StartUpWithoutWholeDataGivesFactoryBanks)
{
    for (const Bytes& state : {Bytes{}, Bytes(99, 'x'), ToBytes(std::string(500, 'z'))}) {
        DataFiles::PreLoadApp(TestSession(), state); // missing, under 100 bytes, corrupt (no markers)
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(DataOf(b, 0), DataOf(b + 4, 0));
            EXPECT_EQ(DataOf(b, 127), Bytes(256, uint8_t(0x40 + b)));
        }
    }
}

TEST_F(AllBanks, StartUpTakesEachSectionOnItsOwn)
{
    FillUserBanks();
    Bytes threeOnly = DataFiles::CollectAllData(TestSession());
    threeOnly.resize(98330); // no x4 section
    DataFiles::PreLoadApp(TestSession(), threeOnly);
    EXPECT_EQ(DataOf(2, 9), program(2, 9));
    EXPECT_EQ(DataOf(3, 9), Bytes(256, 0x43));
    EXPECT_EQ(DataOf(7, 9), Bytes(256, 0x43));
    EXPECT_EQ(DataOf(4, 0), Bytes(256, 0x40));

    // A section present but short: the programs it holds whole are used; one it holds only in
    // part and the rest of its banks come from the factory, each program whole (never half
    // the user's and half the factory's).
    Bytes shortState = ToBytes(DataFiles::StartMarker);
    const Bytes p0 = program(0, 0);
    shortState.insert(shortState.end(), p0.begin(), p0.end());
    shortState.insert(shortState.end(), 44, 0x11); // a partial second program
    const Bytes e = ToBytes(DataFiles::EndMarker);
    shortState.insert(shortState.end(), e.begin(), e.end());
    DataFiles::PreLoadApp(TestSession(), shortState);
    EXPECT_EQ(DataOf(0, 0), p0);
    EXPECT_EQ(DataOf(0, 1), Bytes(256, 0x40));
    EXPECT_EQ(DataOf(2, 127), Bytes(256, 0x42));
    for (int b = 0; b < 8; ++b)
        for (int p = 0; p < 128; ++p)
            ASSERT_EQ(TestSession().Slot(b, p)->Data()->size(), 256u);
}

// A whole-data file cut short keeps every program it holds whole; the rest come from the factory.
TEST_F(AllBanks, StartUpFromACutFileKeepsItsWholePrograms)
{
    FillUserBanks();
    const Bytes all = DataFiles::CollectAllData(TestSession());
    const struct {
        size_t length;
        int kept;
    } rows[] = {
        {all.size() / 2, 256},               // inside bank B's last program: banks A and B
        {13 + 256 * 300 + 100, 300},         // a program and a bit into bank C
        {98330 + 13 + 256 * 100 + 10, 484},  // the first section whole, 100 programs of bank D
        {13 + 100, 0},                       // too little to count as a section
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.length) + " bytes");
        int kept = -1;
        EXPECT_FALSE(DataFiles::PreLoadApp(TestSession(), Bytes(all.begin(), all.begin() + long(r.length)), &kept));
        EXPECT_EQ(kept, r.kept);
        for (int i : {0, r.kept - 1, r.kept, 511}) {
            if (i < 0)
                continue;
            const int b = i / 128, p = i % 128;
            EXPECT_EQ(DataOf(b, p), i < r.kept ? program(b, p) : Bytes(256, uint8_t(0x40 + b))) << b << ":" << p;
        }
    }
    int kept = -1;
    EXPECT_TRUE(DataFiles::PreLoadApp(TestSession(), all, &kept));
    EXPECT_EQ(kept, 512);
}

// A load fills the programs only the bank memory holds in place, but one held elsewhere too (the
// edit buffer, a window, a slot sharing its block) keeps its bytes; every slot is announced.
TEST_F(AllBanks, LoadsLeaveProgramsHeldElsewhereAsTheyWere)
{
    FillUserBanks();
    const Bytes all = DataFiles::CollectAllData(TestSession());
    for (const bool startUp : {true, false}) {
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p)
                TestSession().Slot(b, p)->SetBlock(std::make_shared<Bytes>(256, 0x55));
        const std::shared_ptr<Program> heldProgram = TestSession().Slot(1, 2);
        const MemoryBlock heldBlock = TestSession().Slot(2, 3)->Data();
        TestSession().Slot(3, 4)->SetBlock(std::make_shared<Bytes>(17, 0x66)); // an odd block
        TestSession().SetSlot(3, 5, nullptr);
        std::array<int, 4> announced{};
        const auto c = QObject::connect(&TestSession(), &EditSession::BankSlotChanged, [&](int bank, int) {
            if (bank < 4)
                ++announced[size_t(bank)];
        });
        if (startUp)
            DataFiles::PreLoadApp(TestSession(), all);
        else
            DataFiles::LoadVirirAll(TestSession(), all);
        QObject::disconnect(c);
        EXPECT_EQ(announced, (std::array<int, 4>{128, 128, 128, 128})) << startUp;
        EXPECT_EQ(*heldProgram->Data(), Bytes(256, 0x55)) << startUp;
        EXPECT_EQ(*heldBlock, Bytes(256, 0x55)) << startUp;
        for (const auto& [b, p] : {std::pair{1, 2}, {2, 3}, {3, 4}, {3, 5}, {0, 0}})
            EXPECT_EQ(DataOf(b, p), program(b, p)) << startUp << " " << b << ":" << p;
    }
}

TEST_F(AllBanksWithoutFactoryBanks, LoadAllIgnoresWrongSizedSections)
{
    FillUserBanks();
    Bytes all = DataFiles::CollectAllData(TestSession());
    const Bytes before = DataOf(1, 1);
    Bytes cut = all;
    cut.erase(cut.begin() + 100); // three-bank section of 98,303 bytes
    DataFiles::LoadVirirAll(TestSession(), cut);
    EXPECT_EQ(DataOf(1, 1), before);

    // A Desktop file (no x4 section) replaces banks 0 to 2 and leaves bank 3.
    for (int p = 0; p < 128; ++p)
        TestSession().Slot(3, p)->SetBlock(std::make_shared<Bytes>(256, 0x7F));
    Bytes desk = FactoryFile(false);
    DataFiles::LoadVirirAll(TestSession(), desk);
    EXPECT_EQ(DataOf(0, 3), Bytes(256, 0x40));
    EXPECT_EQ(DataOf(3, 3), Bytes(256, 0x7F));

    // The x4 section before the three-bank one reads the same.
    Bytes swapped(all.begin() + 98330, all.end());
    swapped.insert(swapped.end(), all.begin(), all.begin() + 98330);
    DataFiles::LoadVirirAll(TestSession(), swapped);
    EXPECT_EQ(DataOf(3, 3), program(3, 3));
    EXPECT_EQ(DataOf(0, 3), program(0, 3));
}

// Programs named like the markers, in a file in the usual order and in one with the x4
// section first: "Load All" takes every program from its place.
TEST_F(AllBanks, LoadAllTakesSectionsByTheirLengthWhateverTheProgramsAreNamed)
{
    static const char* names[] = {"< Virir  Data", "Rereza4Data >", "Virir  Data >", "< Rereza4Data"};
    FillUserBanks();
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 4; ++p)
            TestSession().Slot(b, p)->SetName(names[(p + b) % 4]);
    std::array<std::array<Bytes, 128>, 4> before;
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p)
            before[b][p] = DataOf(b, p);
    const Bytes all = DataFiles::SaveVirirAllBanks(TestSession());
    Bytes swapped(all.begin() + 98330, all.end());
    swapped.insert(swapped.end(), all.begin(), all.begin() + 98330);
    for (const Bytes* file : std::initializer_list<const Bytes*>{&all, &swapped}) {
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p)
                TestSession().Slot(b, p)->SetBlock(std::make_shared<Bytes>(256, 0));
        DataFiles::LoadVirirAll(TestSession(), *file);
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p)
                ASSERT_EQ(DataOf(b, p), before[b][p]) << (file == &all ? "usual" : "swapped") << " " << b << ":" << p;
    }
}

TEST(SectionExtractor, MarkersAndEdges)
{
    const Bytes s = ToBytes("<<"), e = ToBytes(">>");
    EXPECT_EQ(DataFiles::GetDataFromFile(s, e, ToBytes("xx<<0123456789abcdef>>")), ToBytes("0123456789abcdef"));
    // An end marker within the first 14 bytes is not seen.
    EXPECT_EQ(DataFiles::GetDataFromFile(s, e, ToBytes("<<abc>>")), Bytes{});
    // End marker before the start marker.
    EXPECT_EQ(DataFiles::GetDataFromFile(s, e, ToBytes("0123456789abcdef>><<x")), Bytes{});
    EXPECT_EQ(DataFiles::GetDataFromFile(s, e, Bytes{}), Bytes{});
}
