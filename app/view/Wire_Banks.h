#pragma once

class EditSession;

// Installs the bank window, its receive and transmit windows and the write dialog as the
// program model reaches them (Program_Hooks::BankWindows).
void WireBanks(EditSession& session);
