#pragma once
#include "base/Bytes.h"
#include "model/CaptionModule.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TQ_Program;

// What the generator engine needs from the rest of the editor. The application connects
// these at start-up (app/view/Wire_Generators); an empty one reads as described below.
namespace GeneratorLinks {

// Range and group of the parameter at one program byte (the parameter table's control).
struct ParamLimits {
    int64_t Min = 0;
    int64_t Max = 255;
    int64_t Group = 0;
};

// Model byte of the served instrument. Empty: 0, so an engine builds no entry list.
extern std::function<int()> ModelByte;
// Range and group of parameter byte 0..199. Empty: 0..255, group 0 (nothing clamped).
extern std::function<ParamLimits(int64_t byte)> Limits;
// The program in a slot of the bank memory (bank 0..8, program 0..127), or null.
// Empty: no program, so breeding does nothing.
extern std::function<std::shared_ptr<TQ_Program>(int64_t bank, int64_t program)> BankProgram;
// Whole content of a file in the preferences folder; nullopt when it could not be read.
// Empty: nullopt.
extern std::function<std::optional<Bytes>(const std::string& name)> PrefLoadBin;
// Makes a file in the preferences folder hold exactly these bytes; failures are swallowed.
// Empty: nothing is written.
extern std::function<void(const std::string& name, const Bytes& bytes)> PrefSaveBin;
// Pops a menu up at the mouse and waits: the chosen item's tag, nullopt when dismissed.
// Empty: dismissed.
extern std::function<std::optional<int64_t>(const CaptionModule::MenuItem& root)> PopupEntryMenu;

// Puts a program into a slot of the bank memory ("From Kids" fills bank 8). Empty: nothing stored.
extern std::function<void(int64_t bank, int64_t program, std::shared_ptr<TQ_Program> p)> SetBankProgram;
// Sends a program to the instrument's edit buffer and makes it the edit program, shown in the
// editor (auditioning). May throw when the send fails. Empty: nothing is sent.
extern std::function<void(const TQ_Program& p)> SendEditProgram;
// The edit program (the EditSession's). Empty: none.
extern std::function<std::shared_ptr<TQ_Program>()> EditProgram;
// Asks the instrument for its edit buffer so that it can be written to a slot
// (Transmit_Support.req_DUMP_toWRITE). Empty: nothing is asked.
extern std::function<void()> RequestWriteDump;
// A message box with one OK button. Empty: not shown.
extern std::function<void(const std::string& text)> ShowMessage;

// The program library, as the generator panels use it.
// Name of library category 0..31; empty text for none. Empty hook: no library, no names.
extern std::function<std::string(int64_t category)> LibraryCategoryName;
// Appends a 256-byte program block to a library category 0..31 (the library writes the
// category into byte 117). Empty: nothing is added.
extern std::function<void(const Bytes& block, int64_t category)> LibraryAddItem;
// Pops up a menu of (text, tag) items at the mouse and waits: the chosen tag, nullopt when
// dismissed. Empty: dismissed.
extern std::function<std::optional<int64_t>(const std::vector<std::pair<std::string, int64_t>>& items)> PopupTagMenu;

// Program drags of the kids and Top Offspring lists go through the editor's one program drag
// controller, which the bank, library and Phantom lists share.
// Starts a drag of the selected rows of the kids list: the drag text, nullopt when no drag
// starts. Empty: no drag starts.
extern std::function<std::optional<std::string>(const std::vector<int>& rows)> DragKids;
// The same for the selected rows of the Top Offspring list.
extern std::function<std::optional<std::string>(const std::vector<int>& rows)> DragTopKids;
// A drag dropped on the Top Offspring list, with its text. Empty: the drop is ignored.
extern std::function<void(const std::string& text)> DropOnTopKids;
// The names the picture of the drag under way shows. Empty: no picture.
extern std::function<std::vector<std::string>()> DragNames;

ParamLimits LimitsOf(int64_t byte);
}
