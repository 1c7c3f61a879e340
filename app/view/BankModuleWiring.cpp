/*
 * Ties the session's bank signals to redraws in the bank and write windows. Slot changes go
 * through a zero-interval timer, so a burst ends in one DisplayBanks call; the BankWindows signals
 * are acted on directly. The two windows are looked up in owners at each signal and skipped if not
 * made.
 */
#include "app/view/BankModuleWiring.h"
#include "banks/BankLists.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/BankWindow.h"
#include "banks/view/BankWindowOwners.h"
#include "banks/view/BankWindowPanels.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/WriteDialog.h"
#include "model/EditSession.h"

BankModuleWiring::BankModuleWiring(EditSession& session, BankWindowPanels& panels, BankWindowOwners& owners)
    : session_(session), panels_(panels), owners_(owners)
{
    redraw_.setSingleShot(true);
    redraw_.setInterval(0);
    connect(&redraw_, &QTimer::timeout, this, [this] { BankLists::DisplayBanks(session_.BankViews()); });
    connect(&session, &EditSession::BankSlotChanged, this, [this] {
        // Of 128 slot changes in a row, the first starts the timer and the other 127 find it
        // active.
        if (!redraw_.isActive())
            redraw_.start();
    });
    // A new exchange starts the timer again; its end clears the mark.
    exchange_.setParent(this);
    // The timer is member and child at once: it is destroyed with the members and so leaves the
    // child list before QObject's destructor deletes children.
    exchange_.setObjectName("ExchangeTimer");
    exchange_.setSingleShot(true);
    exchange_.setInterval(500);
    connect(&exchange_, &QTimer::timeout, this, [this] { session_.Exchange().ExchangeJustDone = false; });

    BankWindows& told = session.BankViews();
    // There is no isActive check here: exchanges at 0 ms and 300 ms clear the mark at 800 ms.
    connect(&told, &BankWindows::ExchangeTimerStart, this, [this] { exchange_.start(); });
    connect(&told, &BankWindows::RefreshAll, this, &BankModuleWiring::RefreshAll);
    connect(&told, &BankWindows::PrgGridRefreshMe, this, [this] { panels_.LibrarianPrgGridRefreshMe(); });
    connect(&told, &BankWindows::UpdateCaptions, this, &BankModuleWiring::UpdateCaptions);
    connect(&told, &BankWindows::WriteDialogSetCategory, this, &BankModuleWiring::WriteDialogSetCategory);
}

void BankModuleWiring::RefreshAll()
{
    panels_.BanksRefreshAll();
}

void BankModuleWiring::UpdateCaptions()
{
    if (BankWindow* w = owners_.Bank.Window())
        w->UpdateCaptions();
}

void BankModuleWiring::WriteDialogSetCategory(int category)
{
    if (WriteDialog* w = owners_.Write.Window())
        w->SetCategory(category);
}
