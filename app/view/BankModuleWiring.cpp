#include "app/view/BankModuleWiring.h"
#include "banks/BankLists.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/BankWindow.h"
#include "banks/view/BankWindowOwners.h"
#include "banks/view/WriteDialog.h"
#include "banks/view/BankWindowPanels.h"
#include "model/EditSession.h"
#include <QtCore/QTimer>

namespace {
constexpr const char* redrawTimerName = "bankListsRedraw";
constexpr const char* exchangeTimerName = "bankListsExchange";
}

// The session's exchange timer: one shot, 500 ms; a new exchange starts it again. Its end
// clears the mark in that session.
QTimer& BankExchangeTimer(EditSession& session)
{
    if (auto* timer = session.findChild<QTimer*>(exchangeTimerName, Qt::FindDirectChildrenOnly))
        return *timer;
    auto* timer = new QTimer(&session);
    timer->setObjectName(exchangeTimerName);
    timer->setSingleShot(true);
    timer->setInterval(500);
    QObject::connect(timer, &QTimer::timeout, &session, [&session] { session.Exchange().ExchangeJustDone = false; });
    return *timer;
}

namespace {

// The bank window's views and the write window, as the bank lists tell them.
class BankModuleLinks final : public QObject {
public:
    BankModuleLinks(EditSession& session, BankWindowPanels& panels, BankWindowOwners& owners)
        : session_(session), panels_(panels), owners_(owners)
    {
        BankWindows& told = session.BankViews();
        connect(&told, &BankWindows::ExchangeTimerStart, this, [this] { BankExchangeTimer(session_).start(); });
        connect(&told, &BankWindows::RefreshAll, this, &BankModuleLinks::RefreshAll);
        connect(&told, &BankWindows::PrgGridRefreshMe, this, &BankModuleLinks::PrgGridRefreshMe);
        connect(&told, &BankWindows::UpdateCaptions, this, &BankModuleLinks::UpdateCaptions);
        connect(&told, &BankWindows::WriteDialogSetCategory, this, &BankModuleLinks::WriteDialogSetCategory);
    }
    void RefreshAll() { panels_.BanksRefreshAll(); }
    void PrgGridRefreshMe() { panels_.LibrarianPrgGridRefreshMe(); }
    void UpdateCaptions()
    {
        if (BankWindow* w = owners_.Bank.Window())
            w->UpdateCaptions();
    }
    void WriteDialogSetCategory(int category)
    {
        if (WriteDialog* w = owners_.Write.Window())
            w->SetCategory(category);
    }

private:
    EditSession& session_;
    BankWindowPanels& panels_;
    BankWindowOwners& owners_;
};
}

void WireBankModule(EditSession& session)
{
    // The bank lists follow the bank memory. A whole bank received or loaded announces 128
    // slots: the lists are marked and redrawn once, when the event loop next turns.
    auto* redraw = session.findChild<QTimer*>(redrawTimerName, Qt::FindDirectChildrenOnly);
    if (!redraw) {
        redraw = new QTimer(&session);
        redraw->setObjectName(redrawTimerName);
        redraw->setSingleShot(true);
        redraw->setInterval(0);
        QObject::connect(redraw, &QTimer::timeout, redraw, [&session] { BankLists::DisplayBanks(session); });
    }
    QObject::connect(&session, &EditSession::BankSlotChanged, redraw, [redraw] {
        if (!redraw->isActive())
            redraw->start();
    });

    BankExchangeTimer(session);
}

std::unique_ptr<QObject> MakeBankModuleLinks(EditSession& session, BankWindowPanels& panels, BankWindowOwners& owners)
{
    return std::make_unique<BankModuleLinks>(session, panels, owners);
}
