#pragma once
#include "library/ProgramDragTargets.h"
#include "model/Program.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EditSession;
class ProgramLibrary;

// Drag texts: each names the kind of list a program drag came from (three have two blanks).
namespace DragText {
inline const std::string Prx = "drag prx prg";    // the bank window's bank lists
inline const std::string Bank = "drag bank prg";  // the library window's bank list
inline const std::string Lib = "drag lib  prg";   // the library list
inline const std::string Phan = "drag phan prg";  // the Phantom program list
inline const std::string Top = "drag top  prg";   // the genetics top-offspring list
inline const std::string Kid = "drag kid  prg";   // the genetics children list
}

// The one program drag-and-drop controller: a drag start takes copies of the selected
// programs and records the source row; DragOver records the target row; a drop exchanges,
// replaces, adds or refuses by the drag text and the target's own text.
class ProgramDrag {
public:
    static constexpr int Capacity = 1001;

    // Where the drag started (A) and where it ended (B); -1 for none.
    int64_t BankA() const { return bankA_; }
    int64_t ProgramA() const { return programA_; }
    int64_t BankB() const { return bankB_; }
    int64_t ProgramB() const { return programB_; }
    // The programs held: entries 0..DragCount()-1 of Dragged().
    int64_t DragCount() const { return dragCount_; }
    const std::vector<Program>& Dragged() const { return dragged_; }

    // The library lists' drags and drops take the library from the list that calls them.
    ProgramDrag(EditSession& session, ProgramDragTargets& targets) : session_(session), targets_(targets) {}
    virtual ~ProgramDrag() = default;

    void SourceA(int64_t bank, int64_t row);
    void SourceB(int64_t bank, int64_t row);
    void Clear();

    // Drag starts: the rows selected in the source list. True when a drag starts; text is
    // the drag text to give the drag item.
    bool DragRowPrg(const std::vector<int64_t>& selected, std::string& text, int64_t bank, int64_t row);
    bool DragRowLiblist(ProgramLibrary& library, const std::vector<int64_t>& selected, std::string& text, int64_t category,
                        int64_t row);
    bool DragRowTopkids(const std::vector<int64_t>& selected, std::string& text);
    bool DragRowKids(const std::vector<int64_t>& selected, std::string& text);
    bool DragRowPhan(const std::vector<int64_t>& selected, std::string& text, int64_t row);

    // Drops.
    void DropToBanks(const std::string& dragText, int64_t bank, const std::string& ownText);
    void DropToLibList(ProgramLibrary& library, const std::string& dragText, int64_t category, const std::string& ownText);
    void DropToTopKids(const std::string& dragText);
    void DropToPhantom(const std::string& dragText);
    bool DragCancel(const std::string& dragText, const std::string& ownText);

    // Names for the drag picture: the first held program, and "... " + the last when several.
    std::vector<std::string> PictureLines() const;
    // Question of a range replacement of bank slots (empty for one program).
    std::string ReplaceQuestion(int64_t bank, int64_t first) const;

private:
    bool AddProgram(const Program& program, bool restart);
    void DragEnd();
    void DragEndLib(ProgramLibrary& library, int64_t category);
    void AddToPhantom();
    void DragEndPhan();
    int64_t bankA_ = -1, programA_ = -1, bankB_ = -1, programB_ = -1;
    int64_t dragCount_ = 0;
    std::vector<Program> dragged_;
    EditSession& session_;
    ProgramDragTargets& targets_;
};
