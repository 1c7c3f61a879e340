#pragma once
#include "banks/BankWriteViews.h"
#include <memory>
#include <string>
#include <vector>

class EditSession;
class Program;
class WriteSpool;
namespace RunState {
struct State;
}

// The bank window's write commands, which fill the write spool and run it modally, and the
// list view mode shared by its program lists (the session's, as its row height in the run state).
namespace BankWriteCommands {

// Each command is handed the spool window and the open lists it works through (views).
void ChangeListViewMode(RunState::State& run, BankWriteViews& views, int mode);
// Initial program into each listed slot of bank; 500 ms after the spool closes the
// instrument is set back to the current bank and program.
void ExeInitializeProgramsInBank(EditSession& session, BankWriteViews& views, int bank, const std::string& line1,
                                 const std::string& line2, const std::vector<int>& targets);
// The programs of copy into the targets first..last of bank.
void ExePasteToProgramBank(BankWriteViews& views, int bank, int first, int last, const std::string& line1,
                           const std::string& line2, const std::vector<std::shared_ptr<Program>>& copy);
// The queue line of one entry: "Transmitting... " + slot + "  " + trimmed name.
std::string EntryText(int bank, int slot, const Program& program);
}
