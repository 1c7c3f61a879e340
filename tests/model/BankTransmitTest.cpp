/*
 * Checks that a bank transmit asks first and opens the transmit view only on a yes. The BankDumps
 * functions put their question through the session's hook, and a yes reaches the views as a
 * ShowTransmit signal carrying a bank number and its programs. The fixture replaces that hook,
 * records questions and opened banks, and fills a Phantom bank and the user's bank 0 with
 * different data. The Phantom tests also compare the user's bank byte for byte with a copy taken
 * before the call.
 */
#include "model/RunState.h"
#include "support/TestProgramHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "model/LibrarySink.h"
#include "model/Program.h"
#include "model/BankDumps.h"
#include "support/ProgramFixtures.h"
#include <gtest/gtest.h>

namespace {
class BankTransmitQuestions : public ::testing::Test {
protected:
    // Questions in the order asked; the hook adds to this list whatever the answer is.
    std::vector<std::string> questions;
    // Bank number from each ShowTransmit signal: 0 is bank A, and the transmit of all banks
    // reports 100.
    std::vector<int> opened;
    // The hook reads this when the question is asked, so a test can change it between two calls.
    bool answer = false;
    std::array<Program, 128> phantom;
    // The shown Phantom bank's programs, as its store hands them on.
    std::vector<const Program*> Shown() const
    {
        // The pointers lead into the fixture's own array, and their position in the list is the
        // program number.
        std::vector<const Program*> shown;
        for (const Program& p : phantom)
            shown.push_back(&p);
        return shown;
    }

    void SetUp() override
    {
        ProgramFixtures::BlankPrograms();
        TestHooks().Over().AskYesNo_ = [this](const std::string& q) {
            questions.push_back(q);
            return answer;
        };
        // Qt accepts a slot with fewer parameters than its signal, so the programs that follow the
        // bank are simply dropped here.
        QObject::connect(&TestSession().BankViews(), &BankWindows::ShowTransmit, [this](int bank) { opened.push_back(bank); });
        for (int p = 0; p < 128; ++p)
            phantom[size_t(p)].SetData(ProgramFixtures::SampleData(unsigned(1000 + p), "Phantom " + std::to_string(p)));
        for (int p = 0; p < 128; ++p)
            TestSession().Slot(0, p)->SetData(ProgramFixtures::SampleData(unsigned(p), "User " + std::to_string(p)));
    }
};
}

TEST_F(BankTransmitQuestions, QuestionsAndAnswers)
{
    // The answer is still No, so both calls ask their question but neither opens the transmit.
    BankDumps::TransmitBank(TestSession().Questions(), TestSession().BankViews(), 3);
    BankDumps::TransmitAllBanks(TestSession().Questions(), TestSession().BankViews());
    EXPECT_EQ(questions, (std::vector<std::string>{"Send to Rerez a4 Bank D?", "Send All Banks to Rerez a4?"}));
    EXPECT_TRUE(opened.empty());
    answer = true;
    BankDumps::TransmitBank(TestSession().Questions(), TestSession().BankViews(), 0);
    BankDumps::TransmitAllBanks(TestSession().Questions(), TestSession().BankViews());
    EXPECT_EQ(opened, (std::vector<int>{0, 100}));
    // No question box at all: answered No.
    TestHooks().Over().AskYesNo_ = nullptr;
    BankDumps::TransmitBank(TestSession().Questions(), TestSession().BankViews(), 1);
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(BankTransmitQuestions, PhantomBankAnsweredNoLeavesTheUserBankAlone)
{
    std::vector<Bytes> before;
    std::vector<Program*> objects;
    for (int p = 0; p < 128; ++p) {
        // Dereferencing copies the bytes, so a change made in place to the stored block would
        // still show in the comparison.
        before.push_back(*TestSession().Slot(0, p)->Data());
        objects.push_back(TestSession().Slot(0, p).get());
    }
    BankDumps::TransmitPhantomBank(TestSession(), 0, Shown());
    EXPECT_EQ(questions, (std::vector<std::string>{"Send to Rerez a4 Bank A?"}));
    EXPECT_TRUE(opened.empty());
    for (int p = 0; p < 128; ++p)
        EXPECT_EQ(*TestSession().Slot(0, p)->Data(), before[size_t(p)]) << p;
}

TEST_F(BankTransmitQuestions, PhantomBankAnsweredYesHandsItsProgramsToTheTransmit)
{
    std::vector<Bytes> before;
    for (int p = 0; p < 128; ++p)
        before.push_back(*TestSession().Slot(0, p)->Data());
    std::vector<Program> handed;
    // This receiver works beside the fixture's own one: a single signal fills both opened and
    // handed.
    QObject::connect(&TestSession().BankViews(), &BankWindows::ShowTransmit,
                     [&handed](int, const std::vector<Program>& programs) { handed = programs; });
    answer = true;
    BankDumps::TransmitPhantomBank(TestSession(), 0, Shown());
    EXPECT_EQ(opened, (std::vector<int>{0}));
    ASSERT_EQ(handed.size(), 128u);
    for (int p = 0; p < 128; ++p) {
        EXPECT_EQ(*handed[size_t(p)].Data(), *phantom[size_t(p)].Data()) << p;
        // Copies: the Phantom bank and the user's bank are left alone.
        EXPECT_NE(handed[size_t(p)].Data(), phantom[size_t(p)].Data());
        EXPECT_EQ(*TestSession().Slot(0, p)->Data(), before[size_t(p)]) << p;
    }
}

TEST_F(BankTransmitQuestions, PhantomBankWithMissingProgramsSendsNothing)
{
    std::vector<std::string> messages;
    TestHooks().Over().ShowMessage_ = [&](const std::string& m) { messages.push_back(m); };
    std::vector<Bytes> before;
    for (int p = 0; p < 128; ++p)
        before.push_back(*TestSession().Slot(0, p)->Data());
    answer = true;
    // Two ways to be missing: no block at all, and a block of only 100 bytes. Indexes 4 and 9
    // appear in the message as 5 and 10, because it counts programs from 1.
    phantom[4].SetBlock(nullptr);
    phantom[9].SetBlock(std::make_shared<Bytes>(100, 0));
    BankDumps::TransmitPhantomBank(TestSession(), 0, Shown());
    // No Phantom bank shown at all.
    BankDumps::TransmitPhantomBank(TestSession(), 0, {});

    EXPECT_TRUE(opened.empty());
    // The answer is set to Yes, so empty lists prove that the programs are checked before the
    // question is put.
    EXPECT_TRUE(questions.empty());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("5, 10"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("Nothing was sent"), std::string::npos);
    for (int p = 0; p < 128; ++p)
        EXPECT_EQ(*TestSession().Slot(0, p)->Data(), before[size_t(p)]) << p;
}
