/*
 * Checks how sequence templates are made from a program, written to a file image and read back. A
 * template is a name with 66 data bytes and becomes an 82-byte record; a file is a 13-byte start
 * marker, the records in order and a 13-byte end marker. The list lives in the shared session, so
 * the fixture resets the module state first, and it collects messages instead of showing them.
 */
#include "support/ModuleState.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "sequencer/SequenceTemplates.h"
#include "support/ProgramFixtures.h"

#include <gtest/gtest.h>

namespace {

class SeqTemplates : public ::testing::Test {
protected:
    void SetUp() override
    {
        ModuleState::ResetAll();
        TestHooks().Over().ShowMessage_ = [this](const std::string& t) { messages.push_back(t); };
    }
    // The hook captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { TestHooks().Over().ShowMessage_ = nullptr; }
    static Bytes Framed(const Bytes& body)
    {
        Bytes f = ToBytes("Virir  Data >");
        f.insert(f.end(), body.begin(), body.end());
        const Bytes e = ToBytes("< Virir  Data");
        f.insert(f.end(), e.begin(), e.end());
        return f;
    }
    std::vector<std::string> messages;
};

TEST_F(SeqTemplates, RecordHoldsPaddedNameStepsTempoAndClockDivide)
{
    Program p;
    p.SetData(ProgramFixtures::SampleData(7, "Bell"));
    const Bytes d = p.GetData();
    const SeqShared::Template t = SeqShared::MakeTemplate(TestSession().Profile(), p);
    EXPECT_EQ(t.Name, "Bell");
    const Bytes r = SeqShared::Record(t.Name, t.Data);
    // 16 name bytes, 64 steps, tempo and clock divide make 82. The steps are program bytes 120 to
    // 183, and a shorter name is filled up with spaces.
    ASSERT_EQ(r.size(), 82u);
    EXPECT_EQ(std::string(r.begin(), r.begin() + 16), "Bell            ");
    EXPECT_EQ(Bytes(r.begin() + 16, r.begin() + 80), Bytes(d.begin() + 120, d.begin() + 184));
    EXPECT_EQ(r[80], d[Program::OffTempo]);
    EXPECT_EQ(r[81], d[92]);
}

TEST_F(SeqTemplates, FileRoundTripKeepsRecordsInOrder)
{
    std::vector<Bytes> records;
    for (unsigned i = 1; i <= 3; ++i) {
        Program p;
        p.SetData(ProgramFixtures::SampleData(i, "T" + std::to_string(i)));
        const auto t = SeqShared::MakeTemplate(TestSession().Profile(), p);
        // No NewList comes before this: Append starts the list itself when there is none.
        SeqShared::Append(TestSession().Sequencer(), t.Name, t.Data);
        records.push_back(SeqShared::Record(t.Name, t.Data));
    }
    const Bytes file = SeqShared::SaveSequenceTemplates(TestSession());
    ASSERT_EQ(file.size(), 26u + 82u * 3u);
    EXPECT_EQ(Bytes(file.begin() + 13, file.end() - 13), [&] {
        Bytes b;
        for (const auto& r : records)
            b.insert(b.end(), r.begin(), r.end());
        return b;
    }());
    EXPECT_EQ(SeqShared::ReadFile(file), records);

    // A trailing part record is dropped; markers back to back hold nothing.
    Bytes body(file.begin() + 13, file.end() - 13);
    // 40 bytes are fewer than a record's 82, so they are dropped without costing the three whole
    // records.
    body.resize(body.size() + 40, 0x33);
    EXPECT_EQ(SeqShared::ReadFile(Framed(body)), records);
    EXPECT_TRUE(SeqShared::ReadFile(Framed({})).empty());
    // With its first byte gone the start marker no longer matches, and nothing is read.
    EXPECT_TRUE(SeqShared::ReadFile(Bytes(file.begin() + 1, file.end())).empty());
    EXPECT_TRUE(messages.empty());
}

// A template whose name or steps spell a marker reads back whole, and so do the ones after it.
TEST_F(SeqTemplates, RecordsSpellingAMarkerReadBackWhole)
{
    Bytes stepsSpellEnd = ToBytes("< Virir  Data");
    stepsSpellEnd.resize(66, 5);
    const struct {
        const char* what;
        std::string name;
        Bytes data;
    } cases[] = {
        {"name is the end marker", "< Virir  Data", Bytes(66, 9)},
        {"name is the start marker", "Virir  Data >", Bytes(66, 9)},
        {"end marker inside the name", "x< Virir  Data", Bytes(66, 9)},
        {"steps spell the end marker", "Steps", stepsSpellEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the list, so a case holds just its own three records. A reader that stopped at
        // the first end marker it met would lose the middle record and "After".
        SeqShared::NewList(TestSession().Sequencer());
        SeqShared::Append(TestSession().Sequencer(), "Before", Bytes(66, 1));
        SeqShared::Append(TestSession().Sequencer(), c.name, c.data);
        SeqShared::Append(TestSession().Sequencer(), "After", Bytes(66, 2));
        const std::vector<Bytes> records = *TestSession().Sequencer().Templates;
        EXPECT_EQ(SeqShared::ReadFile(SeqShared::SaveSequenceTemplates(TestSession())), records);
    }
}

// No list and an empty list differ: both save as empty bytes, but only the empty list brings a
// message.
TEST_F(SeqTemplates, SavingWithoutTemplates)
{
    EXPECT_TRUE(SeqShared::SaveSequenceTemplates(TestSession()).empty()); // no list yet: silent
    EXPECT_TRUE(messages.empty());
    SeqShared::NewList(TestSession().Sequencer());
    EXPECT_TRUE(SeqShared::SaveSequenceTemplates(TestSession()).empty());
    EXPECT_EQ(messages, std::vector<std::string>{"Nothing to save."});
}

} // namespace
