#include "app/view/AppView.h"
#include "banks/BankWriteCommands.h"
#include "midi/BankSelection.h"
#include "banks/view/LibrarianBankList.h"
#include "banks/view/WriteDialog.h"
#include "base/ModuleState.h"
#include "edit/EditorWindowActions.h"
#include "edit/ModPop.h"
#include "model/Program_Hooks.h"
#include <gtest/gtest.h>

// The shipped start-up connects the bank write spool, the receive and transmit windows and
// the write dialog to every hook through which the editor reaches them.
TEST(BanksWiring, StartUpSetsEveryHookOfTheBankDialogs)
{
    ModuleState::ResetAll();
    BankSelection::hooks() = {};
    BankWriteCommands::Disconnect();
    LibrarianBankList::hooks() = {};
    Program_Hooks::FireReq = nullptr;
    Program_Hooks::ReceiveProgress = nullptr;
    Program_Hooks::CloseReceive = nullptr;
    Program_Hooks::ShowTransmit = nullptr;
    Program_Hooks::ShowWriteWindow = nullptr;
    ModPop::Disconnect();
    WriteDialog::CategoryMenu = nullptr;

    AppView::InstallHooks();

    EXPECT_TRUE(BankSelection::hooks().ShowReceive);
    EXPECT_TRUE(BankWriteCommands::Views());
    EXPECT_TRUE(LibrarianBankList::hooks().PopMenu);
    EXPECT_TRUE(LibrarianBankList::hooks().Rename);
    EXPECT_TRUE(Program_Hooks::FireReq);
    EXPECT_TRUE(Program_Hooks::ReceiveProgress);
    EXPECT_TRUE(Program_Hooks::CloseReceive);
    EXPECT_TRUE(Program_Hooks::ShowTransmit);
    EXPECT_TRUE(Program_Hooks::ShowWriteWindow);
    EXPECT_TRUE(ModPop::Connected());
    EXPECT_TRUE(WriteDialog::CategoryMenu);

    // The write window opens from the hook the edit-buffer dump calls.
    Program_Hooks::ShowWriteWindow();
    ASSERT_TRUE(WriteDialog::Existing());
    EXPECT_TRUE(WriteDialog::Existing()->isVisible());
    delete WriteDialog::Existing();
}
