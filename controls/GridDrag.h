#pragma once
#include <cstdint>
#include <memory>
#include <string>

// The row drag that the program grids made with one State share: a row dragged out of any of
// them may be dropped on any other, and one mouse means one drag at a time. Their owner (the
// window that holds them) keeps the State.
namespace GridDrag {

// Text of a program row dragged out of a grid.
inline constexpr const char* DragText = "Obj_Bank";

class Exchange;

// A drag under way: its text and where its picture starts, in the source grid's
// coordinates; Row is the row whose picture it shows.
struct DragItem {
    std::string Text;
    int64_t Left = 0, Top = 0, Width = 0, Height = 0;
    int64_t Row = -1;
    // The exchange of the set the drag left; null from a grid alone, whose drag completes none.
    const Exchange* Set = nullptr;
};

struct State {
    // A row drag has begun since the last press on any grid: tells a click from a drag
    // at the release of a style-0 grid.
    bool RowDragBegun = false;
    // The drag item of the row drag under way; empty once a grid has taken its drop.
    std::shared_ptr<DragItem> Dragged;
};

// The bank memory's program exchange that the grids of one set over the banks share; the
// set's owner makes its grids with it. A grid gives the first program at a style-0 click or
// a drag start, the second while a drag passes over it, and runs the exchange when it takes
// the drop. The exchange does nothing unless both are set (no negative value) and differ.
class Exchange {
public:
    virtual ~Exchange() = default;
    virtual void SetSourceA(int64_t bank, int64_t program) = 0;
    virtual void SetSourceB(int64_t bank, int64_t program) = 0;
    virtual void Execute() = 0;
};
}
