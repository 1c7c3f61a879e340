/*
 * Checks the phantom view's menu table: its size, top menus, separators, and the texts and
 * shortcut found by item name.
 */
#include "edit/PhantomViewMenuBar.h"
#include <gtest/gtest.h>

TEST(PhantomViewMenuBar, ItemsArraysAndSubmenus)
{
    const PhantomViewMenuBar& bar = PhantomViewMenuBar::Table();
    // Repeated calls must return the same table object, not a new copy.
    EXPECT_EQ(&bar, &PhantomViewMenuBar::Table());
    const auto all = bar.AllItems();
    EXPECT_EQ(all.size(), 40u);
    ASSERT_EQ(bar.Tops().size(), 3u);
    EXPECT_EQ(bar.Tops()[2]->Text, "MIDI");
    int separators = 0;
    for (const auto& i : all)
        separators += i->IsSeparator();
    EXPECT_EQ(separators, 6);
    // Several items share one name and the index picks among them from zero: 0 is Bank A, 2 is
    // Bank C.
    EXPECT_EQ(bar.Find("ph_UserBankBank", 2)->Text, "Bank C");
    EXPECT_EQ(bar.Find("ph_DumptoUserBank", 3)->Text, "Bank D");
    EXPECT_EQ(bar.Find("ph_ExportBankSyx", 0)->Text, "Bank A");
    const auto load = bar.Find("FileLoadBankFrom");
    ASSERT_EQ(load->Children.size(), 9u);
    EXPECT_EQ(load->Children.back()->Name, "UntitledMenu7");
    EXPECT_EQ(load->Children.back()->Text, "");
    EXPECT_EQ(bar.Find("m_File_PhantomBanks")->Shortcut, "F4");
    EXPECT_EQ(bar.Find("FileExportBankasSysExFile")->Text, "Export Bank as SysEx File ");
}
