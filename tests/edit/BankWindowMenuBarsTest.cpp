/*
 * Pins down the fixed menu tables of the bank and librarian windows. Each test takes the shared
 * table, compares its top menus as name-and-caption strings, then lets one walk over the items
 * produce the totals to compare. Spot checks through Find follow, for captions, shortcuts and
 * array indexes. A change to either table has to be matched here in the totals as well as in the
 * list or lookup it touches.
 */
#include "edit/BankViewMenuBar.h"
#include "edit/LibrarianViewMenuBar.h"
#include <gtest/gtest.h>
#include <set>

namespace {
struct Counts {
    size_t items = 0, separators = 0, submenus = 0, arrayMembers = 0, distinctNames = 0;
};
// The top menus count as items too: the librarian bar's 58 is its children plus its eight
// headings.
Counts count(const MenuBarModel& bar)
{
    Counts c;
    std::set<std::string> names;
    const auto all = bar.AllItems();
    c.items = all.size();
    for (const auto& i : all) {
        // Members of an array share one name, so the set holds that name once.
        names.insert(i->Name);
        c.separators += i->IsSeparator();
        // An item outside the arrays carries index -1, so 0 already marks an array member.
        c.arrayMembers += i->Index >= 0;
        // A submenu item is a child of a top menu that holds children of its own.
        for (const auto& top : bar.Tops())
            for (const auto& child : top->Children)
                c.submenus += child == i && !child->Children.empty();
    }
    c.distinctNames = names.size();
    return c;
}
// Joins name and caption so that one comparison covers the order, the names and the "&" marks.
std::vector<std::string> tops(const MenuBarModel& bar)
{
    std::vector<std::string> r;
    for (const auto& t : bar.Tops())
        r.push_back(t->Name + " " + t->Text);
    return r;
}
}

TEST(BankViewMenuBar, ItemsArraysAndSubmenus)
{
    const BankViewMenuBar& bar = BankViewMenuBar::Table();
    EXPECT_EQ(&bar, &BankViewMenuBar::Table()); // built once
    EXPECT_EQ(tops(bar), (std::vector<std::string>{"FileMenu &File", "BankMenu &Bank", "MIDIMenu &MIDI",
                                                   "SoundGeneratorsMenu Sound &Generators", "Options &Options",
                                                   "ViewMenu &View", "HelpMenu &Help"}));
    // The totals hang together: 62 items less 16 array members plus their 4 shared names give the
    // 50 distinct names, so every item outside the arrays, separators included, needs a name of
    // its own.
    const Counts c = count(bar);
    EXPECT_EQ(c.items, 62u);
    EXPECT_EQ(c.arrayMembers, 16u);
    EXPECT_EQ(c.separators, 8u);
    EXPECT_EQ(c.submenus, 4u);
    // The names the window's item accessors look up, plus the four array names counted once.
    EXPECT_EQ(c.distinctNames, 50u);

    EXPECT_EQ(bar.Find("m_Banks_Load", 2)->Text, "Bank C");
    EXPECT_EQ(bar.Find("m_MIDI_Transmit_Banks", 1)->Text, "Bank B");
    // "All Banks" stands under the arrays but is not one of their members.
    const auto receive = bar.Find("m_MIDI_R");
    // Stops the test on a wrong count, since back() on an empty list is undefined.
    ASSERT_EQ(receive->Children.size(), 6u);
    EXPECT_EQ(receive->Children.back()->Name, "ReceiveBankAllBanks");
    EXPECT_EQ(receive->Children.back()->Index, -1);
    EXPECT_EQ(bar.Find("m_MIDITransmitCur")->Shortcut, "");
    EXPECT_EQ(bar.Find("m_File_Quit")->Shortcut, "Cmd+W");
    EXPECT_EQ(bar.Find("Help_About")->Type, MenuBarModel::Kind::ApplicationMenu);
    EXPECT_EQ(bar.Find("Help_HelpOnLine")->Text, "On-Line  Help");
}

TEST(LibrarianViewMenuBar, ItemsWithoutArraysOrSubmenus)
{
    const LibrarianViewMenuBar& bar = LibrarianViewMenuBar::Table();
    EXPECT_EQ(&bar, &LibrarianViewMenuBar::Table()); // built once
    EXPECT_EQ(tops(bar), (std::vector<std::string>{"FileMenu &File", "BankMenu &Bank", "LibrarianMenu &Librarian",
                                                   "MIDIMenu &MIDI", "SoundGeneratorsMenu Sound &Generators",
                                                   "Options &Options", "ViewMenu &View", "HelpMenu &Help"}));
    const Counts c = count(bar);
    EXPECT_EQ(c.items, 58u);
    EXPECT_EQ(c.separators, 10u);
    EXPECT_EQ(c.arrayMembers, 0u);
    EXPECT_EQ(c.submenus, 0u);
    // Items per top menu with the heading itself counted, hence the + 1 below; the eight numbers
    // add up to the 58 above.
    const size_t perMenu[] = {9, 13, 17, 6, 3, 3, 4, 3};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(bar.Tops()[i]->Children.size() + 1, perMenu[i]) << bar.Tops()[i]->Name;
    // Close is Cmd+Q in this bar only.
    EXPECT_EQ(bar.Find("m_File_Quit")->Shortcut, "Cmd+Q");
    EXPECT_EQ(bar.Find("Librarian_Copy")->Shortcut, "Cmd+Shift+Option+C");
    for (const char* none : {"m_Bank_NewBank", "Librarian_New", "Librarian_ClearCategory", "Librarian_LoadFile",
                             "Librarian_Save", "Librarian_LoadFromUserBank", "Librarian_AddTopOffspring", "ViewExpanded"})
        EXPECT_EQ(bar.Find(none)->Shortcut, "") << none;
    EXPECT_EQ(bar.Find("m_MIDI_TransmitBank")->Shortcut, "Cmd+T");
}
