#pragma once
#include "base/Bytes.h"
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What the sequencer functions window and the sequencer panels share: the step range and the
// undo list of the functions, and the draw mode.
// The range outlives the window (closing it keeps the range), so the session keeps it; so does
// the template list.
struct SequencerState {
    // One undo record: the track, then the values of its 16 steps before the change.
    using UndoRecord = std::array<uint8_t, 17>;

    int SeqFunFrom = 0; // first step of the range, 0-based
    int SeqFunTo = 0;   // last step of the range; 0 until the window's first activation
    std::optional<std::vector<UndoRecord>> SeqFunUndo; // absent until first used
    int GrMode = 0;     // sequencer draw mode last chosen: 0 sliders, 1 pen
    // The sequence templates (records of SeqShared::RecordBytes); no list until the template
    // window first opens.
    std::optional<std::vector<Bytes>> Templates;
};
