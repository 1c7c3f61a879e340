#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the sequencer functions window and its neighbours share for the whole run:
// the chosen track, the step range and the undo list of the functions.
namespace SeqShared {
// One undo record: the track, then the values of its 16 steps before the change.
using UndoRecord = std::array<uint8_t, 17>;

struct State {
    int SeqFunSeq = 0;  // track 0..3
    int SeqFunFrom = 0; // first step of the range, 0-based
    int SeqFunTo = 0;   // last step of the range; 0 until the window's first activation
    std::optional<std::vector<UndoRecord>> SeqFunUndo; // absent until first used
    std::optional<std::vector<std::string>> SEQ_COL;    // the sequence-template list
};
extern State state;
inline int& SeqFunSeq = state.SeqFunSeq;
inline int& SeqFunFrom = state.SeqFunFrom;
inline int& SeqFunTo = state.SeqFunTo;
inline std::optional<std::vector<UndoRecord>>& SeqFunUndo = state.SeqFunUndo;
inline std::optional<std::vector<std::string>>& SEQ_COL = state.SEQ_COL;
}
