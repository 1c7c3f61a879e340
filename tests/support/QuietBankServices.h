#pragma once
#include "banks/BankModuleServices.h"

// The bank lists' services with no bank window behind them: nothing is refreshed or started,
// and the copy buffer holds nothing. QuietHosts links one to every test's session.
struct QuietBankServices final : BankModuleServices {
    void TimerExStart() override {}
    void RefreshAll() override {}
    void PrgGridRefreshMe() override {}
    void UpdateCaptions() override {}
    void ProgramListMenu(int, int, int) override {}
    std::string CopyRangeString(bool) override { return {}; }
    void WriteDialogSetCategory(int) override {}
};
