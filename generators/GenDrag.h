#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQ_Program;

// The program drag as the genetics lists use it: the copies carried by the drag under way
// and its text, which names the list it left. The library's program lists use the same
// buffer for their drags, so that their programs can be dropped on the Top Offspring list.
namespace GenDrag {
inline constexpr const char* KidsText = "drag kid  prg";
inline constexpr const char* TopText = "drag top  prg";
inline constexpr const char* LibText = "drag lib  prg";
inline constexpr const char* BankText = "drag bank prg";
inline constexpr const char* PhantomText = "drag phan prg";
inline constexpr int64_t DragBound = 1000; // at most 1,001 programs in one drag

struct State {
    std::vector<std::shared_ptr<TQ_Program>> DRAG; // copies, in drag order
    int64_t DRAG_COUNT = 0;
};
extern State state;
inline std::vector<std::shared_ptr<TQ_Program>>& DRAG = state.DRAG;
inline int64_t& DRAG_COUNT = state.DRAG_COUNT;

void reset();
// Appends a copy; false (nothing changed) once the drag holds 1,001 programs.
bool add_Program(const TQ_Program& p, bool restart);
// True when a receiver whose own drag text is `own` ignores a drop carrying `text`.
bool DRAG_CANCEL(const std::string& text, const std::string& own);
// The names the drag picture shows: the first program, and "... " + the last when several.
std::vector<std::string> PictureLines();
}
