#pragma once
#include "base/Bytes.h"
#include <cstdint>

class InstrumentOut;

// The one NRPN encoder: four control changes (99 number MSB, 98 number LSB, 6 value MSB,
// 38 value LSB) on one channel, for every sender and for the tests' expected bytes.
namespace Nrpn {

// MSB and LSB of an NRPN quantity; outside 0..511 both are 0.
int Msb(int64_t quantity);
int Lsb(int64_t quantity);

// The four control changes of number and value on channel (0..15), written at once.
void Send(InstrumentOut& out, int channel, int64_t number, int64_t value);
// Only the value half (controllers 6 and 38) on channel.
void SendValue(InstrumentOut& out, int channel, int64_t value);
// The same message as 12 bytes.
Bytes Message(int channel, int64_t number, int64_t value);

} // namespace Nrpn
