#pragma once
#include "banks/BankTransmitView.h"
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <string>

class EditSession;

// The bank transmit: the 128 programs of one bank (or of every user bank in turn) from the
// bank memory to the instrument, one program dump per tick. The window
// (banks/view/BankTransmitWindow) shows this object and forwards input.
class BankTransmit : public QObject {
public:
    BankTransmit(EditSession& session, BankTransmitView& view);

    int64_t BANKtoSEND = 0;
    int64_t BankCount = 0;
    int64_t ProgramCount = 0;
    QTimer TimerSend;
    int Delay = 1; // the slider's value in ms

    void ShowMe(int64_t bank);
    void DelTimeValueChanged(int value);
    void StartButtonClick();
    void TimerSendAction();
    void PushButton1Action();
    void EventClose();

private:
    void SendOne();
    void CloseWindow();
    EditSession& session_;
    BankTransmitView& view_;
    bool closed_ = false;
};
