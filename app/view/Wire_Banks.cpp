/*
 * Fills the hooks through which bank, program and librarian code reaches the receive, transmit,
 * write and rename windows. The hooks that open the receive or transmit window get it from
 * Instance; those that feed a running receive ask Existing and do nothing when it returns null.
 * Several hooks hold the session by reference, so it must outlive them or the wiring must run
 * again for its successor.
 */
#include "app/view/Wire_Banks.h"
#include "banks/BankWriteCommands.h"
#include "midi/BankSelection.h"
#include "banks/view/LibrarianBankList.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankTransmitWindow.h"
#include "banks/view/BankWriteCommands_PopMenu.h"
#include "banks/view/WriteDialog.h"
#include "edit/EditorWindowActions.h"
#include "edit/ModPop.h"
#include "edit/view/RenameWindow.h"
#include "model/Program_Hooks.h"

namespace {
void showReceive(EditSession& session)
{
    BankReceiveWindow* w = BankReceiveWindow::Instance(session);
    w->show();
    w->raise();
    w->activateWindow();
}
}

void Wire_Banks(EditSession& session)
{
    BankSelection::hooks().ShowReceive = [&session] { showReceive(session); };

    // The receive is driven from the program-dump handler while the window is open.
    Program_Hooks::FireReq = [](int kind, int bank, int program) {
        if (BankReceiveWindow* w = BankReceiveWindow::Existing())
            w->Receive.Fire_Req(kind, bank, program);
    };
    Program_Hooks::ReceiveProgress = [](int value, const std::string& text) {
        if (BankReceiveWindow* w = BankReceiveWindow::Existing())
            w->Receive.Progress(value, text);
    };
    Program_Hooks::CloseReceive = [] {
        if (BankReceiveWindow* w = BankReceiveWindow::Existing()) {
            // Finished runs while the window is still certain to exist; nothing touches w after
            // close.
            w->Receive.Finished();
            w->close();
        }
    };
    Program_Hooks::ShowTransmit = [&session](int bank) {
        BankTransmitWindow* w = BankTransmitWindow::Instance(session);
        // The bank is set before the window is shown.
        w->Transmit.ShowMe(bank);
        w->show();
        w->raise();
    };

    Program_Hooks::ShowWriteWindow = [&session] { WriteDialog::ShowIt(session); };
    LibrarianBankList::hooks().PopMenu = BankWriteCommands::PopMenu;
    LibrarianBankList::hooks().Rename = [&session](std::shared_ptr<TQ_Program> program, int bank, int slot) {
        RenameWindow::Set_Rename(session, std::move(program), bank, slot, "BN");
    };
}
