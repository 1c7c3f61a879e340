#include "app/view/AppView.h"
#include "banks/NewLibrary_Module1.h"
#include "midi/BankSelection.h"
#include "banks/view/ListBox_Prog_Class.h"
#include "banks/view/writesnd.h"
#include "base/ModuleState.h"
#include "edit/EditXActions.h"
#include "edit/ModPop.h"
#include "model/Program_Hooks.h"
#include <gtest/gtest.h>

// The shipped start-up connects the bank write spool, the receive and transmit windows and
// the write dialog to every hook through which the editor reaches them.
TEST(BanksWiring, StartUpSetsEveryHookOfTheBankDialogs)
{
    ModuleState::ResetAll();
    BankSelection::hooks() = {};
    NewLibrary_Module1::Disconnect();
    ListBox_Prog_Class::hooks() = {};
    Program_Hooks::FireReq = nullptr;
    Program_Hooks::ReceiveProgress = nullptr;
    Program_Hooks::CloseReceive = nullptr;
    Program_Hooks::ShowTransmit = nullptr;
    Program_Hooks::ShowWriteWindow = nullptr;
    ModPop::Disconnect();
    writesnd::CategoryMenu = nullptr;

    AppView::InstallHooks();

    EXPECT_TRUE(BankSelection::hooks().ShowReceive);
    EXPECT_TRUE(NewLibrary_Module1::Views());
    EXPECT_TRUE(ListBox_Prog_Class::hooks().PopMenu);
    EXPECT_TRUE(ListBox_Prog_Class::hooks().Rename);
    EXPECT_TRUE(Program_Hooks::FireReq);
    EXPECT_TRUE(Program_Hooks::ReceiveProgress);
    EXPECT_TRUE(Program_Hooks::CloseReceive);
    EXPECT_TRUE(Program_Hooks::ShowTransmit);
    EXPECT_TRUE(Program_Hooks::ShowWriteWindow);
    EXPECT_TRUE(ModPop::Connected());
    EXPECT_TRUE(writesnd::CategoryMenu);

    // The write window opens from the hook the edit-buffer dump calls.
    Program_Hooks::ShowWriteWindow();
    ASSERT_TRUE(writesnd::Existing());
    EXPECT_TRUE(writesnd::Existing()->isVisible());
    delete writesnd::Existing();
}
