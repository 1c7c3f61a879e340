#include "app/view/Wire_BankModule.h"
#include "banks/BankLists.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/BankWindow.h"
#include "banks/view/WriteDialog.h"
#include "edit/EditorCommands.h"
#include "library/ProgramLibrary.h"
#include "midi/RunLibrary.h"
#include "model/EditSession.h"
#include <QtCore/QTimer>

namespace {
constexpr const char* redrawTimerName = "bankListsRedraw";

}

// The bank lists' exchange timer: one shot, 500 ms; a new exchange starts it again.
QTimer& BankExchangeTimer()
{
    static QTimer* t = [] {
        auto* timer = new QTimer();
        timer->setSingleShot(true);
        timer->setInterval(500);
        return timer;
    }();
    return *t;
}

namespace {

// The bank window's views and the library, editor and write window behind the bank lists.
class BankModuleLinks final : public BankModuleServices {
public:
    // The session of the wiring run that last connected these links.
    EditSession* session = nullptr;
    void TimerExStart() override { BankExchangeTimer().start(); }
    void RefreshAll() override
    {
        BankWindow* w = session ? BankWindow::ExistingFor(*session) : nullptr;
        if (auto* c = w ? dynamic_cast<BankViewPanel*>(w->Banks()) : nullptr; c && c->BankHolder())
            c->BankHolder()->RefreshAll();
    }
    void PrgGridRefreshMe() override
    {
        if (BankWindow::Existing() && !(session && BankWindow::ExistingFor(*session)))
            return; // the window of an earlier session
        if (BankWindowPanels* p = session ? BankWindow::Panels(*session) : nullptr)
            p->LibrarianPrgGridRefreshMe();
    }
    void UpdateCaptions() override
    {
        if (BankWindow* w = session ? BankWindow::ExistingFor(*session) : nullptr)
            w->UpdateCaptions();
    }
    void ProgramListMenu(int code, int bank, int slot) override { EditorCommands::ProgramListMenu(*session, code, bank, slot); }
    std::string CopyRangeString(bool all) override
    {
        return RunLibrary::Of(*session).PLIB ? RunLibrary::Of(*session).PLIB->Copy_RangeString(all) : std::string();
    }
    void WriteDialogSetCategory(int category) override
    {
        if (WriteDialog* w = WriteDialog::Existing())
            w->SetCategory(category);
    }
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

    // The end of an exchange's mark clears it in the session wired last; the connection goes
    // with that session.
    QTimer& exchange = BankExchangeTimer();
    QObject::disconnect(&exchange, &QTimer::timeout, nullptr, nullptr);
    QObject::connect(&exchange, &QTimer::timeout, &session, [&session] { BankLists::Of(session).EXCH_ENA = false; });

    static BankModuleLinks links;

    links.session = &session;
    BankLists::Connect(session, links);
    // The write window's category label opens the bank category menu.
}
