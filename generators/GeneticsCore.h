#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GeneratorEngine;
class GeneratorServices;
class Program;

// What the genetics panel does, without its widgets: the run, the choice and audition of
// parents, kids and Top Offspring entries, the arrow, drops and Clear. generators/view/
// GeneticsPanel feeds it the lists' and grids' events and shows what it answers.
class GeneticsCore {
public:
    explicit GeneticsCore(GeneratorServices& links) : links_(links) {}

    // A (bank, program) slot chosen in a parent grid.
    struct Slot {
        int64_t Bank = 0;
        int64_t Program = 0;
    };

    int64_t KidRow() const { return kidRow_; }       // child chosen last in the kids list (index into BredChildren)
    int64_t TopKidRow() const { return topKidRow_; } // Top Offspring entry chosen last (index into TopKids)
    // True while the panel itself sends a program to the edit buffer.
    bool SendingOwnProgram() const { return sendingOwnProgram_; }
    // "Auto Audition", copied from the panel's check box before each choice.
    void SetAutoA(bool on) { autoA_ = on; }

    static constexpr const char* NoParents = "Please select Parent 1 and 2!";

    // A run with function code 0..3 on the engine of the panel's filter panel (its
    // exclusions): without both parents shows the message and answers false; otherwise
    // breeds 128 children into BredChildren and answers true. Sends nothing.
    bool Generate(GeneratorEngine& engine, int64_t function, std::optional<Slot> mother, std::optional<Slot> father);
    // The rows of the kids list after a run: "01".."128" and each child's name.
    std::vector<std::pair<std::string, std::string>> KidsRows() const;
    // Column 0 of Top Offspring row i: "001", ..., "999", "1000".
    static std::string TopNumber(int64_t index);

    // A parent chosen in a grid: sent when Auto Audition is on. True when sent.
    bool ParentChosen(const std::shared_ptr<Program>& program);
    // The kids list's selection changed (selected: its lowest selected row or -1, count: rows,
    // column0: that row's first cell). True when a child was sent.
    bool KidsChange(int selected, int count, const std::string& column0);
    // The Top Offspring list's selection changed. True when an entry was sent.
    bool TopListChange(int selected, int count);

    // Appends a copy of the program to TopKids. True when added (the view then adds the row);
    // false for a program that is not whole or a full list.
    bool AddToTopOf(const Program& program);
    // The arrow: adds child kdrow. True when added.
    bool AddKidToTopList();
    // Clear: empties the list (the copies stay beyond the count until overwritten).
    void ButCtChanged();

private:
    bool Audition(const Program& program);
    GeneratorServices& links_;
    int64_t kidRow_ = 0;
    int64_t topKidRow_ = 0;
    bool sendingOwnProgram_ = false;
    bool autoA_ = true;
};
