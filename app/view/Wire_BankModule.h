#pragma once

class EditSession;

// Connects the bank memory's program exchange (the program grids' row gestures and the
// bank lists' row menu), the bank refresh and the bank lists' pop-up menus to the services
// they use. The bank window's own lists are connected where that window is wired.
void WireBankModule(EditSession& session);

class QTimer;
// The bank lists' exchange timer (one shot, 500 ms): an exchange marks its slots until it ends.
QTimer& BankExchangeTimer();
