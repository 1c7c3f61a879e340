#pragma once
#include "base/Bytes.h"
#include <array>
#include <string>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace StartValues {
// Start-up label loading: the sequencer step maxima in RunState::sp_max
// (127 for track 1, 126 for tracks 2 to 4) and the step editor's note labels.
void LoadLabels();
struct State {
    std::array<std::string, 128> KeyListSeq;
    std::array<std::string, 101> ssA;
    Bytes QHEAD;
    bool UseClientBackEnd = false;
    std::array<std::string, 101> sss{};
    bool Debugon = false;
};
extern State state;
// Note names of the sequencer step values 0..127, filled by LoadLabels.
inline std::array<std::string, 128>& KeyListSeq = state.KeyListSeq;
// Lines of the older settings file; kept, read by nothing.
inline std::array<std::string, 101>& ssA = state.ssA;
// Splits text into lines (LF, CR LF or CR) and stores line n in entry n, never
// past the table's last entry; entries after the last line keep their text.
// An empty text gives an empty entry 0. Returns the number of entries written;
// *more is set when the text had lines beyond the table.
size_t ReadLines(std::string_view text, std::array<std::string, 101>& into, bool* more = nullptr);
// SysEx header: F0 01 <model byte>.
inline Bytes& QHEAD = state.QHEAD;
// Set at start-up (the client back end's platform); the start-up opens the connection to the
// instrument on the client back end when set, on the block-sending one otherwise.
inline bool& UseClientBackEnd = state.UseClientBackEnd;
// Line buffer of the settings file: lines 0, 1 and 48 are written back as read.
inline std::array<std::string, 101>& sss = state.sss;
// MIDI traffic log switch; nothing sets it.
inline bool& Debugon = state.Debugon;
}
