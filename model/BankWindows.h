#pragma once
#include "model/Program.h"
#include <QObject>
#include <string>
#include <vector>

// What the program model and the bank lists tell the bank window and its receive, transmit and
// write windows. The session has one; the wiring that makes the windows connects to it, so a
// session without windows tells no one.
class BankWindows : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Marks (bank, program) in the bank lists and the librarian program list (only while the
    // window is open: the window checks that itself); with onlyIfMade, not at all before the
    // session's bank window has been made.
    void SelectInBankWindow(int bank, int program, bool onlyIfMade);
    // The current bank changed: the librarian's bank buttons and program list show it.
    void ShowCurrentBank(int bank);
    // Receive window: progress bar value and status text.
    void ReceiveProgress(int value, const std::string& text);
    // Receive window: the next request, after the window's pause and with its watchdog (sent at
    // once while no receive window is open).
    void RequestNextDump(int kind, int bank, int program);
    // Receive window: close it (the model also ends the receive itself).
    void CloseReceive();
    // Transmit window: prepare it for a bank (0..BankCount) or all banks (100) and show it. The
    // bank memory's programs go out, or, when given, these 128 in their place: each reaches its
    // slot of the bank memory only as it is sent.
    void ShowTransmit(int bank, const std::vector<Program>& programs);
    // The write window.
    void ShowWriteWindow();

    // The routes into the windows: the receive window in front; the bank window switched to
    // its bank, library or Phantom view first.
    void ShowReceive();
    void ShowBanks();
    void ShowLibrary();
    void ShowPhantoms();

    // The bank lists: the one-shot 500 ms exchange timer (its end clears ExchangeJustDone);
    // repaint every list of the bank view; repaint the librarian's list of the current bank;
    // mark the current bank on the librarian's bank buttons.
    void ExchangeTimerStart();
    void RefreshAll();
    void PrgGridRefreshMe();
    void UpdateCaptions();
    // The write window takes category as the one it will give the edit program.
    void WriteDialogSetCategory(int category);
};
