#pragma once
#include "base/Bytes.h"
#include <array>
#include <functional>
#include <vector>

// A Rerez a4 on the wire (or, given another model byte, that model's dumps and NRPNs), bytes in and bytes out: an edit buffer, four banks of 128
// programs and 21 global values. It answers the program request (05), the edit-buffer
// request (06), the global request (0E) and the device inquiry; it stores the program and
// edit-buffer dumps it receives, applies NRPN parameter changes to its edit buffer and global
// NRPN changes to its global values (by global index), and loads a stored program on bank
// select + program change.
class SimInstrument {
public:
    static constexpr int Banks = 4;
    static constexpr int Programs = 128;
    static constexpr int GlobalCount = 21;

    explicit SimInstrument(int model = 0x29);

    // Bytes from the editor, in any cut: running status and SysEx across calls are assembled.
    void Receive(const Bytes& bytes);
    // Every message the instrument sends (one complete message per call).
    std::function<void(const Bytes& message)> Output;
    // A knob turned on the instrument: its edit buffer (or global value) takes the value and the
    // NRPN (CC 99, 98, 6, 38) on channel 1 goes out.
    void SendNrpn(int number, int value);

    int Model() const { return model_; }
    Bytes EditBuffer;                                            // 256 bytes
    std::array<std::array<Bytes, Programs>, Banks> Memory;       // 256 bytes each
    std::array<int, GlobalCount> Globals{};
    int CurrentBank = 0;
    // Main and voice software versions reported by the device inquiry reply.
    uint8_t MainVersion = 0x12, VoiceMajor = 3, VoiceMinor = 4;

    // Every complete message received, as it came (for checks of what the editor sent).
    std::vector<Bytes> Received;

    // The messages it sends, built the way the instrument builds them.
    Bytes ProgramDump(int bank, int program) const;
    Bytes EditBufferDump() const;
    Bytes GlobalDump() const;
    Bytes DeviceInquiryReply() const;

    // Parameter index that an NRPN number sets (-1: none); 384.. are the globals.
    static int ParameterIndexOfNrpn(int number);
    // Global index that a received NRPN number sets (-1: none).
    static int GlobalIndexOfNrpn(int number);

private:
    void Handle(const Bytes& message);
    void HandleSysex(const Bytes& message);
    void ControlChange(int controller, int value);
    // An NRPN change to the edit buffer or the global values.
    void Apply(int number, int value);
    void Send(const Bytes& message);

    int model_;
    Bytes sysex_;
    bool inSysex_ = false;
    Bytes pending_;
    uint8_t runningStatus_ = 0;
    int nrpnMsb_ = 0, nrpnLsb_ = 0, valueMsb_ = 0;
};
