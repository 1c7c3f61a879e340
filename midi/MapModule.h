#pragma once
#include <array>
#include <cstdint>

// NRPN number -> program parameter index (the byte of the program).
namespace MapModule {
inline constexpr int MapBound = 300;
extern std::array<int64_t, MapBound + 1> PAMP;

// Fills the Keyboard / x4 numbers (entries 0..116).
void ZidPamKB();
// True when NRPN number n is a program parameter the map pairs with an index.
bool Pairs(int64_t n);
}
