#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace RunState {
struct State;
}

namespace StartValues {
// Start-up label loading: the sequencer step maxima in the run's ValueMaxima (127 for track 1,
// 126 for tracks 2 to 4).
void LoadLabels(RunState::State& run);
// Note names of the sequencer step values 0..127.
extern const std::array<std::string, 128> KeyListSeq;
// This build runs on the client back end's platform: the start-up opens the connection to the
// instrument on the client back end.
inline constexpr bool UseClientBackEnd = true;

}
