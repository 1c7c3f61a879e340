/*
 * Checks the rules behind the library panel: where its parts go at a given height, how names are
 * cut, which menu and arrow texts come out, and where programs copied from a bank land. The plain
 * tests hand values to LibraryPanelRules and compare what comes back. The copy cases share the
 * LibraryPanelCopy fixture, which fills slots of the test session and hooks the yes/no/cancel
 * question. AddFromBankToLib reads those slots, may ask through the hook, and adds to the
 * fixture's ProgramLibrary, which the expectations then inspect. The session and the hook outlive
 * a single test, so the fixture resets them before and after.
 */
#include "support/ModuleState.h"
#include "support/TestLibraryHooks.h"
#include "support/TestSession.h"
#include "model/EditSession.h"
#include "library/LibraryPanelRules.h"
#include "library/ProgramLibrary.h"
#include "library/LibraryCommands.h"
#include "model/RunState.h"
#include "model/Program.h"
#include "support/ProgramFixtures.h"
#include <QtCore/QString>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using ProgramFixtures::SampleData;

namespace {

TEST(LibraryPanel_Layout, EveryCategoryBoxFitsThePanelAtAnyHeightTheBankWindowAllows)
{
    // 566: the bank window's smallest height less its tool bar; 718: its first height less the
    // tool bar; 706: the librarian panel's design height.
    for (int h : {566, 578, 600, 680, 690, 691, 701, 706, 718, 721, 722, 900}) {
        const auto p = LibraryPanelRules::Place(h, 6, 352, 34);
        EXPECT_EQ(p.ArrowsLeft, 374) << h;
        // A line of the box's text (12 pixels) keeps its room.
        EXPECT_GE(p.BoxHeight, 16) << h;
        EXPECT_LE(p.BoxHeight, LibraryPanelRules::BoxHeight) << h;
        for (int i = 0; i < 32; ++i) {
            EXPECT_EQ(p.BoxLeft[size_t(i)], 424) << h; // one column, right of the bank side
            EXPECT_LE(p.BoxTop[size_t(i)] + p.BoxHeight, h) << "box " << i << " at height " << h;
            // Strictly greater, so at least one pixel stays free between the bottom of a box and
            // the top of the next.
            if (i > 0) {
                EXPECT_GT(p.BoxTop[size_t(i)], p.BoxTop[size_t(i - 1)] + p.BoxHeight) << "boxes " << i - 1 << ", " << i << " at " << h;
            }
        }
        // The library side keeps its place: the bank window puts the Phantom panel beside it.
        EXPECT_EQ(p.LibLeft, 678) << h;
    }
}

TEST(LibraryPanel_Layout, TheColumnKeepsItsPitchWhenTallEnoughAndClosesUpBelow)
{
    // pitch is the distance between the tops of two neighbouring boxes, so it must stay larger
    // than boxHeight.
    struct Case {
        int height, pitch, boxHeight;
    };
    // The last of the 32 boxes starts at 20 + 31 * pitch. With pitch 22 and 20 pixel boxes it ends
    // at 702 + 20 = 722, the smallest height for the full pitch. With pitch 21 it ends at 691, so
    // 690 is one pixel short and drops to pitch 20 with boxes of 19.
    for (const Case c : {Case{722, 22, 20}, Case{900, 22, 20}, Case{718, 21, 20}, Case{691, 21, 20}, Case{690, 20, 19},
                         Case{578, 17, 16}}) {
        const auto p = LibraryPanelRules::Place(c.height, 6, 352, 34);
        EXPECT_EQ(p.BoxTop[0], 20) << c.height;
        EXPECT_EQ(p.BoxTop[1] - p.BoxTop[0], c.pitch) << c.height;
        EXPECT_EQ(p.BoxHeight, c.boxHeight) << c.height;
    }
}

TEST(LibraryPanel_Layout, BankListShowsWholeRows)
{
    struct Case {
        int row, height;
    };
    // The results fit 680 - 15 - 78 = 587 pixels rounded down to whole rows: 12 rows of 48 and 18
    // rows of 32 both make 576, and 29 rows of 20 make 580.
    for (const Case c : {Case{48, 576}, Case{32, 576}, Case{20, 580}})
        EXPECT_EQ(LibraryPanelRules::PrgGridHeight(680, 15, 78, c.row), c.height) << c.row;
    // 50 is less than 15 + 78, and the height must stop at 0 instead of going negative.
    EXPECT_EQ(LibraryPanelRules::PrgGridHeight(50, 15, 78, 48), 0);
}

TEST(LibraryPanel_Rename, NamesUnderTwoBytesChangeNothingLongOnesAreCutAtTwentyBytes)
{
    EXPECT_EQ(LibraryPanelRules::CategoryName(""), "");
    // An empty result stands for "change nothing", so a caller has to tell it apart from a new
    // name.
    EXPECT_EQ(LibraryPanelRules::CategoryName("A"), "");
    EXPECT_EQ(LibraryPanelRules::CategoryName("AB"), "AB");
    EXPECT_EQ(LibraryPanelRules::CategoryName(std::string(20, 'x')), std::string(20, 'x'));
    EXPECT_EQ(LibraryPanelRules::CategoryName("abcdefghijklmnopqrstuvwxy"), "abcdefghijklmnopqrst");
    // A cut inside a two-byte character keeps the bytes as they are.
    const std::string umlauts = std::string(19, 'a') + "\xC3\xBC";
    // 19 + 2 bytes make 21, so the cut at 20 falls between the two bytes of the last character and
    // keeps the first of them alone.
    EXPECT_EQ(LibraryPanelRules::CategoryName(umlauts), std::string(19, 'a') + "\xC3");
}

TEST(LibraryPanel_CatMenu, OffersPasteClearAndResetOnlyWhenTheyApply)
{
    ProgramLibrary lib{TestApp().Session(), TestLibrary(), TestLibrary()};
    // Category 0 is empty and nothing has been copied yet, so the entries for paste (1), clear (2)
    // and reset (7) stay blank while rename (6) is offered.
    auto t = LibraryPanelRules::CatMenuTexts(lib, 0);
    ASSERT_EQ(t.size(), 9u);
    for (int k : {0, 1, 2, 3, 4, 5, 7, 8})
        EXPECT_EQ(t[size_t(k)], "") << k;
    EXPECT_EQ(t[6], "Rename -- Not Assigned -- Category");

    // Each step switches on one entry: the item in category 5 brings clear, the copied program
    // brings paste, and the changed label brings reset.
    Bytes r = SampleData(1, "Pad One", 5);
    lib.AddItem(r, 5);
    lib.CopyAddOneProgram([&] {
        Program p;
        p.SetData(SampleData(2, "Bass Two", 8));
        return p;
    }(), true);
    lib.SetCategoryLabel(5, "My Pads");
    t = LibraryPanelRules::CatMenuTexts(lib, 5);
    EXPECT_EQ(t[1], "Paste: Bass Two");
    EXPECT_EQ(t[2], "Clear My Pads Category");
    EXPECT_EQ(t[6], "Rename -My Pads- Category");
    EXPECT_EQ(t[7], "Reset Category Name to -" + ProgramLibrary::DefaultCategory(5) + "-");
}

// Runs copies from bank 1 of the test session into a library of its own. The question's texts
// collect in asked, and answer is what the user is taken to press: 1 yes, 2 no, 0 cancel.
class LibraryPanelCopy : public ::testing::Test {
protected:
    ProgramLibrary lib{TestApp().Session(), TestLibrary(), TestLibrary()};
    std::vector<std::string> asked;
    int answer = 1;
    void SetUp() override
    {
        ModuleState::ResetAll();
        TestLibrary().Reset();
        // Bank B: rows 3, 7, 9 of categories 5, 40 (none of the library's) and 12.
        const int cats[] = {5, 40, 12};
        const int rows[] = {3, 7, 9};
        for (int k = 0; k < 3; ++k) {
            auto p = std::make_shared<Program>();
            // The sample is made with category 0 and byte 117 is overwritten afterwards, which
            // also lets in 40, a value outside the library's 0 to 31.
            p->SetData(SampleData(unsigned(10 + k), "Prog " + std::to_string(rows[k]), 0));
            (*p->Data())[117] = uint8_t(cats[k]);
            TestSession().SetSlot(1, rows[k], p);
        }
        TestLibrary().AskYesNoCancel_ = [this](const std::string& q) {
            asked.push_back(q);
            return answer;
        };
        // 20 is none of the target categories, so a test can tell whether a copy moved the current
        // category.
        lib.SetCurrentCategory(20);
    }
    void TearDown() override
    {
        // The hook captured this fixture's pointer, which dangles once the test is over.
        TestLibrary().AskYesNoCancel_ = nullptr;
        ModuleState::ResetAll();
    }
    // The category must hold at least one program, as an empty one would give index -1.
    std::string LastName(int cat) { return lib.GetName(cat, lib.GetCatSize(cat) - 1); }
};

TEST_F(LibraryPanelCopy, OneProgramGoesToItsOwnCategoryWithoutAQuestion)
{
    EXPECT_TRUE(LibraryPanelRules::AddFromBankToLib(TestSession(), lib, 1, {9}));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(lib.GetCatSize(12), 1);
    EXPECT_EQ(lib.CurrentCategory(), 12);
    // A program of no library category lands in the first, never outside the 32.
    EXPECT_TRUE(LibraryPanelRules::AddFromBankToLib(TestSession(), lib, 1, {7}));
    // Category 40 is replaced by 0 in the stored program too, not just in the choice of where it
    // goes.
    EXPECT_EQ(lib.GetCatSize(0), 1);
    EXPECT_EQ(lib.GetCat(0, 0), 0);
}

TEST_F(LibraryPanelCopy, SeveralFollowTheAnswer)
{
    answer = 1; // Yes: each to its own
    EXPECT_TRUE(LibraryPanelRules::AddFromBankToLib(TestSession(), lib, 1, {3, 7, 9}));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Sort programs into corresponding library categories?");
    EXPECT_EQ(lib.GetCatSize(5), 1);
    EXPECT_EQ(lib.GetCatSize(0), 1);
    EXPECT_EQ(lib.GetCatSize(12), 1);
    // Unlike the copy of a single program, a sorted copy of several leaves the current category
    // where it was.
    EXPECT_EQ(lib.CurrentCategory(), 20);

    answer = 2; // No: all into the first, in row order
    EXPECT_TRUE(LibraryPanelRules::AddFromBankToLib(TestSession(), lib, 1, {3, 7, 9}));
    // One program was already there from the sorted copy (row 7, category 40), and three more make
    // 4. Index 1 is therefore the first of the new ones.
    ASSERT_EQ(lib.GetCatSize(0), 4);
    EXPECT_EQ(lib.GetName(0, 1).substr(0, 6), "Prog 3");
    EXPECT_EQ(LastName(0).substr(0, 6), "Prog 9");

    answer = 0; // Cancel
    EXPECT_FALSE(LibraryPanelRules::AddFromBankToLib(TestSession(), lib, 1, {3, 7, 9}));
    // Three from the yes and three from the no make 6, so the cancelled copy added nothing.
    EXPECT_EQ(lib.TotalCount(), 6);
}

TEST_F(LibraryPanelCopy, ArrowTagNamesTheCategoryTheProgramsGoTo)
{
    lib.SetCategoryLabel(5, "Warm Pads");
    EXPECT_EQ(LibraryPanelRules::ToLibTag(TestSession(), lib, 1, {}), "Copy Presets from Bank to Library. No presets selected.");
    EXPECT_EQ(LibraryPanelRules::ToLibTag(TestSession(), lib, 1, {3}), "Copy selected Presets from Bank to WARM PADS category.");
    EXPECT_EQ(LibraryPanelRules::ToLibTag(TestSession(), lib, 1, {7}),
              "Copy selected Presets from Bank to " + QString::fromStdString(lib.CategoryLabel(0)).toUpper().toStdString() +
                  " category.");
    // With several rows the user has yet to be asked, so the tag names both possible outcomes.
    EXPECT_EQ(LibraryPanelRules::ToLibTag(TestSession(), lib, 1, {3, 9}),
              "Copy selected Presets from Bank to their own categories or to " +
                  QString::fromStdString(lib.CategoryLabel(0)).toUpper().toStdString() + " category.");
    // Rows with no program in them.
    EXPECT_EQ(LibraryPanelRules::ToLibTag(TestSession(), lib, 1, {100}), "Copy Presets from Bank to Library. ");
    // Bank indexes start at 0, so 3 is shown as D and 0 as A.
    EXPECT_EQ(LibraryPanelRules::ToBankTag(3, true), "Copy selected Library Presets to D category.");
    EXPECT_EQ(LibraryPanelRules::ToBankTag(0, false), "Copy selected Library Presets to A - no Presets selected.");
    EXPECT_EQ(LibraryPanelRules::RecvTag(3, "Rerez a4"), "Receive D from Rerez a4");
    EXPECT_EQ(LibraryPanelRules::TransTag(0, "Rerez a4"), "Transmit A to Rerez a4");
}
}
