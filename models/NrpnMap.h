#pragma once
#include "model/InstrumentModel.h"
#include <cstdint>

// NRPN number -> program parameter index (the byte of the program). The session's model
// object hands out its map; these are the tables behind them.
namespace NrpnMap {
inline constexpr int MapBound = 300;
// Parameter index by NRPN number; numbers no parameter carries read 0.
using Map = InstrumentModel::NrpnIndexes;
// The Keyboard / x4 numbers (entries 0..116).
extern const Map KeyboardNumbers;
// The Desktop numbers: 109 of the entries 0..116.
extern const Map DesktopNumbers;
// True when NRPN number n is a program parameter the Keyboard / x4 map (or the Desktop's)
// pairs with an index (unpaired entries read 0, like the real entry of NRPN 0).
bool KeyboardPairs(int64_t n);
bool DesktopPairs(int64_t n);
}
