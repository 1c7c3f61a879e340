/*
 * Plays the instrument's side of a MIDI conversation. Receive cuts the byte stream into complete
 * messages and hands each to Handle, which records it and lets controllers, program changes and
 * SysEx act on the edit buffer, stored programs or globals. Replies are built by the dump methods
 * and leave through Output. Parser state and half-collected NRPN numbers live in members, so a
 * message may span several calls.
 */
#include "SimInstrument.h"
#include "model/ParameterTable.h"
#include "model/SysexPacking.h"
#include "models/RerezA4Model.h"

namespace {
int DataLength(uint8_t status)
{
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0: return 1;
    default: return 2;
    }
}
}

SimInstrument::SimInstrument(int model) : EditBuffer(256, 0), model_(model)
{
    for (auto& bank : Memory)
        for (auto& program : bank)
            program.assign(256, 0);
    for (int b = 0; b < Banks; ++b)
        for (int p = 0; p < Programs; ++p) {
            // Each stored program is told apart by its name and a few sound bytes.
            Bytes& d = Memory[size_t(b)][size_t(p)];
            // B2 starts 38, 39, 40, from 1 * 31 + 1 * 7 + i. Banks can share a pattern, as A42 and
            // B1 both start at 31, so only the name is unique.
            for (int i = 0; i < 111; ++i)
                d[size_t(i)] = uint8_t((b * 31 + p * 7 + i) & 0x7F);
            std::string name = "Sim " + std::string(1, char('A' + b)) + std::to_string(p + 1);
            name.resize(16, ' ');
            std::copy(name.begin(), name.end(), d.begin() + 184);
        }
    EditBuffer = Memory[0][0];
    Globals = {12, 50, 1, 0, 2, 3, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 14};
}

// Numbers up to 116 are searched for among the Full rows 0..110, 117 to 255 are the index itself,
// and the rest give -1. An index found is below 256, so Apply stays inside the edit buffer.
int SimInstrument::ParameterIndexOfNrpn(int number)
{
    if (number >= 384)
        return -1;
    if (number <= 116) {
        const ParameterTable::ParamRow* rows = RerezA4Model().ParameterRows();
        for (int i = 0; i <= 110; ++i) {
            const auto* row = &rows[i];
            if (row->Kind == ParameterTable::RowKind::Full && row->Nrpn == number)
                return i;
        }
        return -1;
    }
    return number < 256 ? number : -1;
}

// The place in the list is the global index: 406 stands ninth and sets global 8. The last two of
// the 21 globals have no number here.
int SimInstrument::GlobalIndexOfNrpn(int number)
{
    // The numbers it takes its settings under, by global index 0..18.
    static const int numbers[] = {384, 385, 386, 388, 390, 391, 394, 395, 406, 387,
                                  389, 400, 404, 397, 396, 393, 399, 398, 414};
    for (int i = 0; i < int(std::size(numbers)); ++i)
        if (numbers[i] == number)
            return i;
    return -1;
}

void SimInstrument::SendNrpn(int number, int value)
{
    // The knob changes the instrument's own value first, as on the instrument: an edit-buffer
    // request afterwards answers with it.
    Apply(number, value);
    // Both halves carry seven bits: number 406 goes out as 3 and 22, value 200 as 1 and 72. CC 38
    // goes last because a receiver like ControlChange applies the value on it.
    Send({0xB0, 99, uint8_t(number >> 7)});
    Send({0xB0, 98, uint8_t(number & 0x7F)});
    Send({0xB0, 6, uint8_t(value >> 7)});
    Send({0xB0, 38, uint8_t(value & 0x7F)});
}

void SimInstrument::Apply(int number, int value)
{
    if (number >= 384) {
        if (const int global = GlobalIndexOfNrpn(number); global >= 0)
            Globals[size_t(global)] = value;
    } else if (const int index = ParameterIndexOfNrpn(number); index >= 0) {
        EditBuffer[size_t(index)] = uint8_t(value);
    }
}

void SimInstrument::Send(const Bytes& message)
{
    if (Output)
        Output(message);
}

Bytes SimInstrument::ProgramDump(int bank, int program) const
{
    Bytes m = {0xF0, 0x01, uint8_t(model_), 0x02, uint8_t(bank), uint8_t(program)};
    Bytes packed = SysexPacking::PackData(Memory[size_t(bank)][size_t(program)]);
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    return m;
}

Bytes SimInstrument::EditBufferDump() const
{
    Bytes m = {0xF0, 0x01, uint8_t(model_), 0x03};
    Bytes packed = SysexPacking::PackData(EditBuffer);
    m.insert(m.end(), packed.begin(), packed.end());
    m.push_back(0xF7);
    return m;
}

Bytes SimInstrument::GlobalDump() const
{
    Bytes m = {0xF0, 0x01, uint8_t(model_), 0x0F};
    for (int v : Globals) {
        // Low nibble first: 50 (0x32) goes out as 02 03.
        m.push_back(uint8_t(v & 0x0F));
        m.push_back(uint8_t((v >> 4) & 0x0F));
    }
    m.push_back(0xF7);
    return m;
}

Bytes SimInstrument::DeviceInquiryReply() const
{
    return {0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, uint8_t(model_), 0x00, 0x00, 0x00,
            MainVersion, VoiceMinor, VoiceMajor, 0x00, 0xF7};
}

void SimInstrument::Receive(const Bytes& bytes)
{
    for (uint8_t b : bytes) {
        if (b >= 0xF8) { // real time: passes through any message
            Handle({b});
            continue;
        }
        if (b == 0xF0) {
            sysex_.assign(1, b);
            inSysex_ = true;
            continue;
        }
        if (inSysex_) {
            if (b == 0xF7) {
                sysex_.push_back(b);
                inSysex_ = false;
                Handle(sysex_);
            } else if (b & 0x80) { // a status byte ends a broken SysEx
                // The broken message is dropped unrecorded, and the byte itself goes on below as
                // the start of a new one.
                inSysex_ = false;
            } else {
                sysex_.push_back(b);
                continue;
            }
            if (b == 0xF7)
                continue;
        }
        if (b & 0x80) {
            // A system common status clears running status, so data bytes after it are skipped
            // until a channel status comes.
            runningStatus_ = b >= 0xF0 ? 0 : b;
            pending_.assign(1, b);
            continue;
        }
        if (!runningStatus_)
            continue;
        // After a complete message, a bare data byte starts the next one under the same status: B0
        // 63 03 62 16 yields controller 99 = 3, then controller 98 = 22.
        if (pending_.empty())
            pending_.assign(1, runningStatus_);
        pending_.push_back(b);
        if (int(pending_.size()) == 1 + DataLength(runningStatus_)) {
            Handle(pending_);
            pending_.clear();
        }
    }
}

void SimInstrument::Handle(const Bytes& m)
{
    Received.push_back(m);
    const uint8_t st = m[0];
    if (st == 0xF0) {
        HandleSysex(m);
        return;
    }
    switch (st & 0xF0) {
    case 0xB0:
        ControlChange(m[1], m[2]);
        break;
    case 0xC0:
        // CC 32 can set a bank up to 127; one beyond the four stored leaves the edit buffer as it
        // was.
        if (CurrentBank < Banks)
            EditBuffer = Memory[size_t(CurrentBank)][m[1]];
        break;
    default:
        break;
    }
}

void SimInstrument::ControlChange(int controller, int value)
{
    switch (controller) {
    case 99: nrpnMsb_ = value; break;
    case 98: nrpnLsb_ = value; break;
    case 6: valueMsb_ = value; break;
    case 38: {
        // The number and the upper half stay stored, so a further CC 38 alone changes the same
        // parameter again.
        Apply(nrpnMsb_ * 128 + nrpnLsb_, valueMsb_ * 128 + value);
        break;
    }
    case 32: CurrentBank = value; break;
    default: break;
    }
}

void SimInstrument::HandleSysex(const Bytes& m)
{
    // Checked before the model byte, since the inquiry carries 7E where the dumps carry 01; the
    // device number in m[2] may be anything.
    if (m.size() == 6 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01) {
        Send(DeviceInquiryReply());
        return;
    }
    if (m.size() < 5 || m[1] != 0x01 || m[2] != model_)
        return;
    switch (m[3]) {
    case 0x02:
        if (m.size() == 300 && m[4] < Banks && m[5] < Programs) {
            // The 300 bytes are six of header, 293 packed and F7. Storing leaves the edit buffer
            // alone; a program change loads the new data.
            Bytes d = SysexPacking::UnPackData(Bytes(m.begin() + 6, m.begin() + 299));
            Memory[m[4]][m[5]] = d;
        }
        break;
    case 0x03:
        if (m.size() == 298)
            EditBuffer = SysexPacking::UnPackData(Bytes(m.begin() + 4, m.begin() + 297));
        break;
    case 0x05:
        if (m.size() == 7 && m[4] < Banks && m[5] < Programs)
            Send(ProgramDump(m[4], m[5]));
        break;
    case 0x06:
        if (m.size() == 5)
            Send(EditBufferDump());
        break;
    case 0x0E:
        if (m.size() == 5)
            Send(GlobalDump());
        break;
    default:
        break;
    }
}
