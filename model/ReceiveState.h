#pragma once
#include "model/SlotBounds.h"
#include <algorithm>

// Where the editor stands with the instrument: the current bank and program, whether a bank
// receive runs, and whether the instrument answers (cleared before each edit-buffer and global
// request, set by every program, edit-buffer or global dump that arrives).
class ReceiveState {
public:
    // The current slot: bank 0..8 (0 = A), program 0..127; a value outside is taken as the
    // nearest bound.
    int CurrentBank() const { return bank_; }
    int CurrentProgram() const { return program_; }
    void SetCurrentBank(int bank) { bank_ = std::clamp(bank, 0, RunState::BankBound); }
    void SetCurrentProgram(int program) { program_ = std::clamp(program, 0, RunState::ProgramBound); }
    bool BankReceiveRunning() const { return bankReceiveRunning_; }
    void SetBankReceiveRunning(bool running) { bankReceiveRunning_ = running; }
    bool OnLine() const { return onLine_; }
    void SetOnLine(bool answered) { onLine_ = answered; }

private:
    int bank_ = 0;
    int program_ = 0;
    bool bankReceiveRunning_ = false;
    bool onLine_ = false;
};
