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
    // Receive window: a program of the bank receive stored in (bank, program), with the status
    // text; the receive asks for the next one or ends.
    void ReceiveProgress(int bank, int program, const std::string& text);
    // Transmit window: prepare it for a bank (0..BankCount) or all banks (100) and show it. The
    // bank memory's programs go out, or, when given, these 128 in their place: each reaches its
    // slot of the bank memory only as it is sent.
    void ShowTransmit(int bank, const std::vector<Program>& programs);
    // The write window.
    void ShowWriteWindow();

    // The routes into the windows: the receive window in front, receiving kind (a bank's number
    // plus one, 7 for all banks); the bank window switched to its bank, library or Phantom view
    // first.
    void ShowReceive(int kind);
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
