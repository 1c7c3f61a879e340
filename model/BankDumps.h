#pragma once
#include "base/Bytes.h"
#include "model/EditSession.h"
#include <vector>

class BankWindows;
class Program;
class UserQuestions;

// Bank dumps and the entry points of bank transmits.
namespace BankDumps {

// Appends the program dump (for the model byte) of the program for (bank, program) to the queue
// (program dumps in sending order).
void FormatProgramSet(int model, const Program& program, int bank, int programNumber,
                        std::vector<Bytes>& queue);
// Appends the 128 dumps (for the model byte) of the programs of bank memory bank (its slots);
// reset empties the queue first.
void FormatProgramBank(int model, const EditSession::Bank& programs, int bank, std::vector<Bytes>& queue, bool reset);

// Ask "Send to <synth> Bank <letter>?" and on Yes open the bank transmit window for that bank.
void TransmitBank(UserQuestions& questions, BankWindows& windows, int bank);
// Ask first; on Yes open the transmit window with the shown Phantom bank's programs (shown: its
// programs 0..127, null where there is none; none at all when no bank is shown). A program
// goes into the bank memory only when it is sent: No, a Close before Start or a stop half-way
// leave the rest of the bank as it was.
void TransmitPhantomBank(EditSession& session, int bank, const std::vector<const Program*>& shown);
// Ask "Send All Banks to <synth>?" and on Yes open the transmit window for all banks (100).
void TransmitAllBanks(UserQuestions& questions, BankWindows& windows);

}
