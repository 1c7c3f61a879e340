#include "app/view/Wire_Banks.h"
#include "banks/NewLibrary_Module1.h"
#include "midi/BankSelection.h"
#include "banks/view/ListBox_Prog_Class.h"
#include "banks/view/M_RECWindow.h"
#include "banks/view/M_TRANWindow.h"
#include "banks/view/NewLibrary_Module1_PopMenu.h"
#include "banks/view/writesnd.h"
#include "edit/EditXActions.h"
#include "edit/ModPop.h"
#include "edit/view/renwin.h"
#include "model/Program_Hooks.h"

namespace {
void showReceive(EditSession& session)
{
    M_RECWindow* w = M_RECWindow::Instance(session);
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
        if (M_RECWindow* w = M_RECWindow::Existing())
            w->Receive.Fire_Req(kind, bank, program);
    };
    Program_Hooks::ReceiveProgress = [](int value, const std::string& text) {
        if (M_RECWindow* w = M_RECWindow::Existing())
            w->Receive.Progress(value, text);
    };
    Program_Hooks::CloseReceive = [] {
        if (M_RECWindow* w = M_RECWindow::Existing()) {
            w->Receive.Finished();
            w->close();
        }
    };
    Program_Hooks::ShowTransmit = [&session](int bank) {
        M_TRANWindow* w = M_TRANWindow::Instance(session);
        w->Transmit.ShowMe(bank);
        w->show();
        w->raise();
    };

    Program_Hooks::ShowWriteWindow = [&session] { writesnd::ShowIt(session); };
    ListBox_Prog_Class::hooks().PopMenu = NewLibrary_Module1::PopMenu;
    ListBox_Prog_Class::hooks().Rename = [&session](std::shared_ptr<TQ_Program> program, int bank, int slot) {
        renwin::Set_Rename(session, std::move(program), bank, slot, "BN");
    };
}
