#pragma once
#include "base/Bytes.h"
#include "model/GeneratorResults.h"
#include "model/ValueCaptions.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class GeneratorList;
class Program;
struct ModelProfile;

// What the generator engine and its panels need from the rest of the editor. The application
// implements it (app/view/GeneratorsWiring); the engines and panels are made with it.
class GeneratorServices {
public:
    // Range and group of the parameter at one program byte (the parameter table's control).
    struct ParamLimits {
        int64_t Min = 0;
        int64_t Max = 255;
        int64_t Group = 0;
    };

    virtual ~GeneratorServices() = default;

    // The served instrument's profile.
    virtual const ModelProfile& Profile() = 0;
    // The served instrument's generator entries.
    virtual const GeneratorList& Generators() = 0;
    // Where the breeding runs, the morphs and the Top Offspring list leave their programs.
    virtual GeneratorResults::State& Results() = 0;
    // Range and group of parameter byte 0..199; 0..255, group 0 for any other byte.
    virtual ParamLimits Limits(int64_t byte) = 0;
    // The program in a slot of the bank memory (bank 0..8, program 0..127), or null.
    virtual std::shared_ptr<Program> BankProgram(int64_t bank, int64_t program) = 0;
    // Puts a program into a slot of the bank memory ("From Kids" fills bank 8).
    virtual void SetBankProgram(int64_t bank, int64_t program, std::shared_ptr<Program> p) = 0;
    // Whole content of a file in the preferences folder; nullopt when it could not be read.
    virtual std::optional<Bytes> PrefLoadBin(const std::string& name) = 0;
    // Makes a file in the preferences folder hold exactly these bytes; failures are swallowed.
    virtual void PrefSaveBin(const std::string& name, const Bytes& bytes) = 0;
    // Pops a menu up at the mouse and waits: the chosen item's tag, nullopt when dismissed.
    virtual std::optional<int64_t> PopupEntryMenu(const ValueCaptions::MenuItem& root) = 0;
    // Pops up a menu of (text, tag) items at the mouse and waits: the chosen tag, nullopt when
    // dismissed.
    virtual std::optional<int64_t> PopupTagMenu(const std::vector<std::pair<std::string, int64_t>>& items) = 0;
    // Sends a program to the instrument's edit buffer and makes it the edit program, shown in
    // the editor (auditioning). May throw when the send fails.
    virtual void SendEditProgram(const Program& p) = 0;
    // The edit program, or null.
    virtual std::shared_ptr<Program> EditProgram() = 0;
    // Asks the instrument for its edit buffer so that it can be written to a slot.
    virtual void RequestWriteDump() = 0;
    // A message box with one OK button.
    virtual void ShowMessage(const std::string& text) = 0;

    // The program library, as the generator panels use it.
    // Name of library category 0..31; empty text for none.
    virtual std::string LibraryCategoryName(int64_t category) = 0;
    // Appends a 256-byte program block to a library category 0..31 (the library writes the
    // category into byte 117).
    virtual void LibraryAddItem(const Bytes& block, int64_t category) = 0;

    // Program drags of the kids and Top Offspring lists go through the editor's one program
    // drag controller, which the bank, library and Phantom lists share.
    // Starts a drag of the selected rows of the kids list: the drag text, nullopt when no drag
    // starts.
    virtual std::optional<std::string> DragKids(const std::vector<int>& rows) = 0;
    // The same for the selected rows of the Top Offspring list.
    virtual std::optional<std::string> DragTopKids(const std::vector<int>& rows) = 0;
    // A drag dropped on the Top Offspring list, with its text.
    virtual void DropOnTopKids(const std::string& text) = 0;
    // The names the picture of the drag under way shows.
    virtual std::vector<std::string> DragNames() = 0;
};
