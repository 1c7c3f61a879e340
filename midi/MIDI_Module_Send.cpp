/*
 * Sends MIDI messages to the instrument through one of two back ends, picked on each call by
 * StartValues::UseClientBackEnd. On the device path a message is dropped silently unless the
 * output is open. SysEx is cut into pieces with pauses, while short messages and thru bytes go out
 * whole. Poll marks the editor offline and then asks the instrument to identify itself.
 */
#include "model/StartValues.h"
#include "model/EditSession.h"
#include "midi/Debug.h"
#include "midi/MIDI_IO.h"
#include "midi/MIDI_IO_Core.h"
#include "midi/MIDI_Module.h"
#include "midi/ClientBackEnd.h"
#include "midi/DeviceBackEnd.h"
#include "midi/PlayState.h"
#include "platform/PauseClock.h"
#include <algorithm>

namespace MIDI_Module {

namespace {
constexpr size_t PieceSize = 256;
const Bytes DeviceInquiry = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

// Null covers both a missing and a closed output, so callers need one check only.
DeviceBackEnd::DeviceOutput* pcOutput()
{
    auto* out = DeviceBackEnd::DeviceOut.get();
    return (out && out->IsOpen()) ? out : nullptr;
}
}

// Splits 0..511 into two 7-bit halves: 300 gives 2 here and 44 from NRPN_LSB. Outside that range
// both halves are 0.
int NRPN_MSB(int64_t q) { return (q < 0 || q > 511) ? 0 : static_cast<int>(q / 128); }
int NRPN_LSB(int64_t q) { return (q < 0 || q > 511) ? 0 : static_cast<int>(q % 128); }

// Controllers 99 and 98 select the parameter number and must precede 6 and 38, which carry its
// value. Each of the four messages repeats the status byte.
Bytes NRPNMessage(int channel, int64_t number, int64_t value)
{
    const uint8_t st = static_cast<uint8_t>(0xB0 + (channel & 0x0F));
    return {st, 99, static_cast<uint8_t>(NRPN_MSB(number)), st, 98, static_cast<uint8_t>(NRPN_LSB(number)),
            st, 6,  static_cast<uint8_t>(NRPN_MSB(value)),  st, 38, static_cast<uint8_t>(NRPN_LSB(value))};
}

void Send_sysex(const Bytes& message)
{
    const size_t n = message.size();
    if (n == 0)
        return;
    if (StartValues::UseClientBackEnd) {
        for (size_t start = 0; start < n; start += PieceSize) {
            const size_t end = std::min(n, start + PieceSize);
            ClientBackEnd::MSBMIDIActionOutSYX(Bytes(message.begin() + start, message.begin() + end));
            // Pauses only after a piece that closes a SysEx message; pieces in the middle follow
            // each other directly.
            if (message[end - 1] == 0xF7)
                platform::DelaySeconds(0.05);
        }
        return;
    }
    auto* out = pcOutput();
    if (!out)
        return;
    if (StartValues::SysexOneBlock) {
        out->SendData(message);
        platform::DelaySeconds(0.002);
    } else if (n <= PieceSize) {
        out->SendData(message);
    } else {
        // 600 bytes go out as 256, 256 and 88, each followed by 2 ms.
        for (size_t start = 0; start < n; start += PieceSize) {
            const size_t end = std::min(n, start + PieceSize);
            out->SendData(Bytes(message.begin() + start, message.begin() + end));
            platform::DelaySeconds(0.002);
        }
    }
}

void Send_CC(int status, int data1, int data2)
{
    if (StartValues::UseClientBackEnd) {
        ClientBackEnd::MSBMIDIActionOutCC(status, data1, data2);
    } else if (auto* out = pcOutput()) {
        out->SendMessage(status & 0xFF, data1 & 0xFF, data2 & 0xFF);
        Debug::LogSent({uint8_t(status & 0xFF), uint8_t(data1 & 0xFF), uint8_t(data2 & 0xFF)});
    }
}

void Send_Thru(const Bytes& message)
{
    if (message.empty())
        return;
    if (StartValues::UseClientBackEnd)
        ClientBackEnd::MSBMIDIActionOutSYX(message);
    else if (auto* out = pcOutput())
        out->SendData(message);
}

void Send_NRPN(EditSession& session, int64_t number, int64_t value)
{
    session.SendNrpn(number, value);
}

void Send_PR(int status, int program, int extra)
{
    // A program change is two bytes on every back end.
    const Bytes message = {static_cast<uint8_t>(status & 0xFF), static_cast<uint8_t>(program & 0x7F)};
    if (StartValues::UseClientBackEnd)
        ClientBackEnd::MSBMIDIActionOutSYX(message);
    else if (auto* out = pcOutput()) {
        out->SendData(message, 2);
        Debug::LogSent({uint8_t(status & 0xFF), uint8_t(program & 0x7F), uint8_t(extra & 0xFF)});
    }
}

void Poll(EditSession& session)
{
    // Goes offline before the inquiry leaves, so this call cannot overwrite a state set by the
    // reply.
    MIDI_IO::Instance(session).SetOffLine();
    Send_sysex(DeviceInquiry);
}

} // namespace MIDI_Module
