#pragma once
#include "library/ProgramDragTargets.h"
#include "model/Program.h"
#include <cstdint>
#include <functional>
#include <string>
#include <memory>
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


    int64_t BankA = -1, ProgramA = -1, BankB = -1, ProgramB = -1;
    int64_t DragCount = 0;
    std::vector<Program> Dragged;

    // Without a library it works on the run's library.
    ProgramDrag(EditSession& session, ProgramDragTargets& targets) : session_(session), targets_(targets) {}
    ProgramDrag(EditSession& session, ProgramLibrary& library, ProgramDragTargets& targets)
        : session_(session), targets_(targets), lib_(&library)
    {
    }
    virtual ~ProgramDrag() = default;

    void SourceA(int64_t bank, int64_t row);
    void SourceB(int64_t bank, int64_t row);
    void Clear();

    // Drag starts: the rows selected in the source list. True when a drag starts; text is
    // the drag text to give the drag item.
    bool DragRowPrg(const std::vector<int64_t>& selected, std::string& text, int64_t bank, int64_t row);
    bool DragRowLiblist(const std::vector<int64_t>& selected, std::string& text, int64_t category, int64_t row);
    bool DragRowTopkids(const std::vector<int64_t>& selected, std::string& text);
    bool DragRowKids(const std::vector<int64_t>& selected, std::string& text);
    bool DragRowPhan(const std::vector<int64_t>& selected, std::string& text, int64_t row);

    // Drops.
    void DropToBanks(const std::string& dragText, int64_t bank, const std::string& ownText);
    void DropToLibList(const std::string& dragText, int64_t category, const std::string& ownText);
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
    void DragEndLib(int64_t category);
    void AddToPhantom();
    void DragEndPhan();
    // The library given, else the library of the run.
    ProgramLibrary* Library() const;
    EditSession& session_;
    ProgramDragTargets& targets_;
    ProgramLibrary* lib_ = nullptr;
};

// The session's controller (the start-up makes it first, for the App's session).
namespace SessionProgramDrag {
struct State {
    std::shared_ptr<ProgramDrag> DragController;
};
State& Of(EditSession& session);
}
