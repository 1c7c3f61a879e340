#include "app/view/Wire_BankModule.h"
#include "banks/Bank_Module.h"
#include "banks/view/writesnd.h"
#include "controls/GridDrag.h"
#include "edit/ModPop.h"
#include "library/Library_Class.h"
#include "midi/new_sup_module.h"
#include "model/Program_Hooks.h"
#include <QtCore/QTimer>

namespace {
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

    Program_Hooks::DisplayBanks = Bank_Module::Display_Banks;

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
