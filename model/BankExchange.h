#pragma once
#include <memory>

class Program;

// The exchange of two programs of the bank memory: its two sources and the copies of the two
// programs it last exchanged.
struct BankExchange {
    int ExchangeBankA = -1; // exchange source A: set once both numbers are 0 or more
    int ExchangeProgramA = 0;
    int ExchangeBankB = -1; // exchange source B
    int ExchangeProgramB = 0;
    std::shared_ptr<Program> ExchangedProgramA; // copies of the two programs of the last exchange
    std::shared_ptr<Program> ExchangedProgramB;
    bool ExchangeJustDone = false; // an exchange wrote its slots less than 500 ms ago
};
