#include "app/view/Wire_BankModule.h"
#include "banks/Bank_Module.h"
#include "banks/view/writesnd.h"
#include "controls/GridDrag.h"
#include "edit/ModPop.h"
#include "library/Library_Class.h"
#include "midi/new_sup_module.h"
#include "app/App.h"
#include "model/EditSession.h"
#include <QtCore/QTimer>

namespace {
constexpr const char* redrawTimerName = "bankListsRedraw";

// The bank lists' exchange timer: one shot, 500 ms; a new exchange starts it again.
QTimer& exchangeTimer()
{
    static QTimer* t = [] {
        auto* timer = new QTimer();
        timer->setSingleShot(true);
        timer->setInterval(500);
        QObject::connect(timer, &QTimer::timeout, [] { Bank_Module::EXCH_ENA = false; });
        return timer;
    }();
    return *t;
}
}

void Wire_BankModule()
{
    GridDrag::Exchanger.SetSource_A = [](int64_t bank, int64_t program) {
        Bank_Module::Exchange_SetSource_A(int(bank), int(program));
    };
    GridDrag::Exchanger.SetSource_B = [](int64_t bank, int64_t program) {
        Bank_Module::Exchange_SetSource_B(int(bank), int(program));
    };
    GridDrag::Exchanger.Execute = Bank_Module::Exchange_Execute;

    // The bank lists follow the bank memory. A whole bank received or loaded announces 128
    // slots: the lists are marked and redrawn once, when the event loop next turns.
    EditSession& session = App::Instance().Session();
    auto* redraw = session.findChild<QTimer*>(redrawTimerName, Qt::FindDirectChildrenOnly);
    if (!redraw) {
        redraw = new QTimer(&session);
        redraw->setObjectName(redrawTimerName);
        redraw->setSingleShot(true);
        redraw->setInterval(0);
        QObject::connect(redraw, &QTimer::timeout, redraw, &Bank_Module::Display_Banks);
    }
    QObject::connect(&session, &EditSession::bankSlotChanged, redraw, [redraw] {
        if (!redraw->isActive())
            redraw->start();
    });

    Bank_Module::Hooks& h = Bank_Module::hooks();
    h.TimerEX_Start = [] { exchangeTimer().start(); };
    h.ProgramListMenu = ModPop::ProgramListMenu;
    h.Copy_RangeString = [](bool all) {
        return new_sup_module::PLIB ? new_sup_module::PLIB->Copy_RangeString(all) : std::string();
    };
    h.writesnd_SetCategory = [](int category) {
        if (writesnd* w = writesnd::Existing())
            w->SetCategory(category);
    };
    // The write window's category label opens the bank category menu.
    writesnd::CategoryMenu = [] { Bank_Module::PopCatMenu("WR", 0, 0); };
}
