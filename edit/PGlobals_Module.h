#pragma once
#include "base/Bytes.h"
#include <array>
#include <cstdint>
#include <functional>

// The instrument's global settings.
namespace PGlobals_Module {
struct State {
    std::array<int64_t, 51> MAIN_PAR{};
};
extern State state;
// Raw values by global parameter index 0..50; a dump fills 0..20 (0..16 on the Desktop).
inline std::array<int64_t, 51>& MAIN_PAR = state.MAIN_PAR;

// Reads a received global parameter dump (F0 01 <model> 0F, value pairs low nibble first, F7)
// into MAIN_PAR, then refreshes the global settings window.
void Main_Dump(const Bytes& message);

// Refreshes the served model's global settings window (registered by it). Empty: nothing.
extern std::function<void()> RefreshWindow;

// Makes channel (0 = all channels, 1..16) the editor's MIDI channel and sends it
// to the instrument as its global MIDI channel.
void SetMidiChan(int channel);
}
