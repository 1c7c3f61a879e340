#pragma once
#include "banks/view/BankWindowOwners.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankTransmitWindow.h"
#include "banks/view/BankWindow.h"
#include "banks/view/ProgramSearchWindow.h"
#include "banks/view/WriteDialog.h"
#include "banks/view/WriteSpoolWindow.h"
#include "app/view/ToolWindows.h"
#include "app/App.h"
#include "app/AppParts.h"
#include "support/TestApp.h"
#include "support/TestShippedParts.h"
#include <QApplication>

// The bank windows' owners of the test application's parts; empty ones (no window) when its
// parts hold no tool windows.
inline BankWindowOwners& ShippedBanks()
{
    static BankWindowOwners none;
    return TestShippedParts::Made() ? TestShippedParts::Made()->Tools().Banks : none;
}

// The bank window's panels as the test application's parts keep them.
inline BankPanelViews& ShippedBankPanels()
{
    static BankWindowOwners noWindows;
    static BankPanelViews none(noWindows.Bank);
    return TestShippedParts::Made() ? TestShippedParts::Made()->Tools().BankPanels : none;
}

// The write spool's window on screen while it runs, whoever holds it (the library's writes
// hold theirs only while they run).
inline WriteSpoolWindow* ShownWriteSpool()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* spool = dynamic_cast<WriteSpoolWindow*>(widget))
            return spool;
    return nullptr;
}
