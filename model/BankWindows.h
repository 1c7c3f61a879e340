#pragma once
#include <string>

class EditSession;

// The bank window and its receive, transmit and write windows, as the program model reaches
// them through the session they are linked to.
class BankWindows {
public:
    virtual ~BankWindows() = default;
    static constexpr const char* Name = "BankWindows";
    // The one linked to session (a session wired without one stops the run).
    static BankWindows& Of(EditSession& session);

    // Marks (bank, program) in the bank lists and the librarian program list (only while the
    // window is open: the window checks that itself).
    virtual void SelectInBankWindow(int bank, int program) = 0;
    // The current bank changed: the librarian's bank buttons and program list show it.
    virtual void ShowCurrentBank(int bank) = 0;
    // Receive window: progress bar value and status text.
    virtual void ReceiveProgress(int value, const std::string& text) = 0;
    // Receive window: the next request, after the window's pause and with its watchdog.
    virtual void RequestNextDump(EditSession& session, int kind, int bank, int program) = 0;
    // Receive window: close it (the model also ends the receive itself).
    virtual void CloseReceive() = 0;
    // Transmit window: prepare it for a bank (0..BankCount) or all banks (100) and show it.
    virtual void ShowTransmit(int bank) = 0;
    // The write window.
    virtual void ShowWriteWindow() = 0;
};
