/*
 * Encodes NRPN numbers and values as control changes, sent through InstrumentOut or returned as
 * bytes. The number goes before the value, because a receiver applies the value to the number last
 * selected.
 */
#include "model/NrpnMessage.h"
#include "model/InstrumentOut.h"

namespace Nrpn {

// Each half carries 7 bits: 300 splits into 2 and 44, while 512 gives 0 and 0.
int Msb(int64_t q) { return (q < 0 || q > 511) ? 0 : int(q / 128); }
int Lsb(int64_t q) { return (q < 0 || q > 511) ? 0 : int(q % 128); }

namespace {
// The mask keeps the status within 0xB0..0xBF; channel 16 wraps to 0.
int Status(int channel) { return 0xB0 + (channel & 0x0F); }
}

void Send(InstrumentOut& out, int channel, int64_t number, int64_t value)
{
    const int st = Status(channel);
    out.SendCC(st, 99, Msb(number));
    out.SendCC(st, 98, Lsb(number));
    SendValue(out, channel, value);
}

// Relies on the number selected by an earlier Send on the same channel.
void SendValue(InstrumentOut& out, int channel, int64_t value)
{
    const int st = Status(channel);
    out.SendCC(st, 6, Msb(value));
    out.SendCC(st, 38, Lsb(value));
}

Bytes Message(int channel, int64_t number, int64_t value)
{
    const uint8_t st = uint8_t(Status(channel));
    return {st, 99, uint8_t(Msb(number)), st, 98, uint8_t(Lsb(number)),
            st, 6,  uint8_t(Msb(value)),  st, 38, uint8_t(Lsb(value))};
}

} // namespace Nrpn
