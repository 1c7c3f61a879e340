#pragma once
#include <memory>

class BankWindowOwners;
class BankWindowPanels;
class EditSession;
class QObject;
class QTimer;

// Connects the bank memory's program exchange (the program grids' row gestures and the
// bank lists' row menu), the bank refresh and the bank lists' pop-up menus to the services
// they use. The bank window's own lists are connected where that window is wired.
void WireBankModule(EditSession& session);

// What the bank lists of session tell the bank window's panels and views and the write window
// (the windows of owners), connected while the object returned lives.
std::unique_ptr<QObject> MakeBankModuleLinks(EditSession& session, BankWindowPanels& panels, BankWindowOwners& owners);

// The bank lists' exchange timer of session (one shot, 500 ms): an exchange marks its slots until it ends.
QTimer& BankExchangeTimer(EditSession& session);
