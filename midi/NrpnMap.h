#pragma once
#include <array>
#include "model/ModelProfile.h"
#include <cstdint>

// NRPN number -> program parameter index (the byte of the program).
namespace NrpnMap {
inline constexpr int MapBound = 300;
struct State {
    std::array<int64_t, MapBound + 1> PAMP{};
};
extern State state;
inline std::array<int64_t, MapBound + 1>& PAMP = state.PAMP;

// Fills the Keyboard / x4 numbers (entries 0..116).
void ZidPamKB();
// Fills the Desktop numbers: 109 of the entries 0..116.
void ZidPamDK();
// True when NRPN number n is a program parameter the map of that model byte
// pairs with an index (unpaired entries read 0, like the real entry of NRPN 0).
bool Pairs(int64_t n, int modelByte = ModelProfile::Served().Byte);
}
