#pragma once
#include "banks/BankTransmitView.h"
#include "model/Program.h"
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>

class EditSession;

// The bank transmit: the 128 programs of one bank (or of every user bank in turn) from the
// bank memory to the instrument, one program dump per tick; or 128 programs given in their place
// (a Phantom bank), each put into its slot of the bank memory as it goes out. The window
// (banks/view/BankTransmitWindow) shows this object and forwards input.
class BankTransmit : public QObject {
public:
    BankTransmit(EditSession& session, BankTransmitView& view);

    // programs: what goes out in place of the bank's own (none: the bank memory's).
    void ShowMe(int64_t bank, std::vector<Program> programs = {});
    void DelTimeValueChanged(int value);
    void StartButtonClick();
    void TimerSendAction();
    void CloseClicked();
    void EventClose();
    int64_t Bank() const { return bank_; } // the bank being sent

private:
    void SendOne();
    void CloseWindow();
    EditSession& session_;
    BankTransmitView& view_;
    bool closed_ = false;
    int64_t bankToSend_ = 0; // past the last bank when every bank is sent
    int64_t bank_ = 0;
    int64_t program_ = 0;
    std::vector<Program> programs_;
    QTimer sendTimer_;
    int delay_ = 1; // the slider's value in ms
};
