#include "support/TestToolWindows.h"
#include "app/view/AppView.h"
#include "edit/EditorLinks.h"
#include "support/TestSession.h"
#include "support/TestBankWindows.h"
#include "support/TestProgramHooks.h"
#include "banks/BankWriteCommands.h"
#include "midi/BankSelection.h"
#include "banks/view/WriteDialog.h"
#include "support/ModuleState.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "model/LibrarySink.h"
#include <gtest/gtest.h>

// The shipped start-up connects the bank write spool, the receive and transmit windows and
// the write dialog to every hook through which the editor reaches them.
TEST(BanksWiring, StartUpSetsEveryHookOfTheBankDialogs)
{
    ModuleState::ResetAll();
    ASSERT_EQ(TestApp().Wiring(), nullptr);

    WiredSession();

    EXPECT_TRUE(TestApp().Wiring());

    // The write window opens from the hook the edit-buffer dump calls.
    emit TestSession().BankViews().ShowWriteWindow();
    ASSERT_TRUE(ShippedBanks().Write.Window());
    EXPECT_TRUE(ShippedBanks().Write.Window()->isVisible());
    delete ShippedBanks().Write.Window();
}
