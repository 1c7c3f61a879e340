#pragma once
#include <string>

class EditSession;

// Texts that name banks, programs and ranges of them, and file names made from them.
namespace BankNaming {
// The bank's letter: the character 65 + bank.
std::string FormatBank(int bank);
// One program, two neighbours (" and ") or a range ("... to "), each with its trimmed name.
std::string StringProgramRange(const EditSession& session, int bank1, int program1, int bank2, int program2);
}
