#pragma once
#include <array>
#include "model/ModelProfile.h"
#include <cstdint>

// NRPN number -> program parameter index (the byte of the program).
namespace NrpnMap {
inline constexpr int MapBound = 300;
// Parameter index by NRPN number; numbers no parameter carries read 0.
using Map = std::array<int64_t, MapBound + 1>;
// The Keyboard / x4 numbers (entries 0..116).
extern const Map KB;
// The Desktop numbers: 109 of the entries 0..116.
extern const Map DK;
// The map of a model byte: the Desktop's, the Keyboard's (the x4 too), else one of zeros.
const Map& For(int modelByte);
// True when NRPN number n is a program parameter the map of that model byte
// pairs with an index (unpaired entries read 0, like the real entry of NRPN 0).
bool Pairs(int64_t n, int modelByte = ModelProfile::Served().Byte);
}
