#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TQ_Program;
class WinPrgSend;

// The bank window's write commands, which fill the write spool and run it modally, and the
// list view mode shared by its program lists.
namespace NewLibrary_Module1 {
struct State {
    int RowsHeight = 48; // 48 expanded, 20 name only, 32 name and category
};
extern State state;
inline int& RowsHeight = state.RowsHeight;

struct Hooks {
    // Creates the spool window, lets fill queue into it, shows it modally and returns when
    // it has closed. Empty: nothing is queued or sent.
    std::function<void(const std::function<void(WinPrgSend&)>& fill)> RunSpool;
    // Applies a new row height to the bank window's open lists. Empty: no window.
    std::function<void(int mode)> ApplyListViewMode;
};
Hooks& hooks();

void Change_List_View_Mode(int mode);
// Initial program into each listed slot of bank; 500 ms after the spool closes the
// instrument is set back to the current bank and program.
void EXE_Initialize_Programs_In_Bank(int bank, const std::string& line1, const std::string& line2,
                                     const std::vector<int>& targets);
// The programs of copy into the targets first..last of bank.
void EXE_PasteToProgramBank(int bank, int first, int last, const std::string& line1, const std::string& line2,
                            const std::vector<std::shared_ptr<TQ_Program>>& copy);
// The queue line of one entry: "Transmitting... " + slot + "  " + trimmed name.
std::string EntryText(int bank, int slot, const TQ_Program& program);
}
