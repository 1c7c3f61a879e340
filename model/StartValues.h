#pragma once
#include <array>
#include <cstddef>
#include <string>

class EditSession;

namespace StartValues {
// Start-up label loading: the sequencer step maxima in the session's RunState ValueMaxima
// (127 for track 1, 126 for tracks 2 to 4).
void LoadLabels(EditSession& session);
// Note names of the sequencer step values 0..127.
extern const std::array<std::string, 128> KeyListSeq;
// This build runs on the client back end's platform: the start-up opens the connection to the
// instrument on the client back end.
inline constexpr bool UseClientBackEnd = true;

}
