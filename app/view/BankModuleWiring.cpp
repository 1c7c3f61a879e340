#include "app/view/BankModuleWiring.h"
#include "app/App.h"
#include "banks/BankLists.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/BankWindow.h"
#include "banks/view/BankWindowOwners.h"
#include "banks/view/WriteDialog.h"
#include "edit/EditorCommands.h"
#include "library/ProgramLibrary.h"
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

// The bank window's views and the library, editor and write window behind the bank lists.
class BankModuleLinks final : public BankModuleServices {
public:
    BankModuleLinks(App& app, BankWindowPanels& panels, BankWindowOwners& owners)
        : app_(app), session_(app.Session()), panels_(panels), owners_(owners)
    {
    }
    void TimerExStart() override { BankExchangeTimer(session_).start(); }
    void RefreshAll() override
    {
        BankWindow* w = owners_.Bank.Window();
        if (auto* c = w ? dynamic_cast<BankViewPanel*>(w->Banks()) : nullptr; c && c->BankHolder())
            c->BankHolder()->RefreshAll();
    }
    void PrgGridRefreshMe() override { panels_.LibrarianPrgGridRefreshMe(); }
    void UpdateCaptions() override
    {
        if (BankWindow* w = owners_.Bank.Window())
            w->UpdateCaptions();
    }
    void ProgramListMenu(int code, int bank, int slot) override { EditorCommands::ProgramListMenu(session_, code, bank, slot); }
    std::string CopyRangeString(bool all) override
    {
        return app_.Library() ? app_.Library()->CopyRangeString(all) : std::string();
    }
    void WriteDialogSetCategory(int category) override
    {
        if (WriteDialog* w = owners_.Write.Window())
            w->SetCategory(category);
    }

private:
    App& app_;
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

std::unique_ptr<BankModuleServices> MakeBankModuleLinks(App& app, BankWindowPanels& panels, BankWindowOwners& owners)
{
    return std::make_unique<BankModuleLinks>(app, panels, owners);
}
