#pragma once
#include "base/Bytes.h"
#include <optional>
#include <string>

// The instrument's SysEx messages: layouts, dump requests and the dispatch of received messages.
//
// Program dump (both directions, 300 bytes):   F0 01 <model> 02 <bank> <program> <293 packed> F7
// Edit-buffer dump (both directions, 298 bytes): F0 01 <model> 03 <293 packed> F7
// Program request (7):     F0 01 <model> 05 <bank> <program> F7
// Edit-buffer request (5): F0 01 <model> 06 F7
// Global request (5):      F0 01 <model> 0E F7
// Global parameter dump:   F0 01 <model> 0F <21 values, low nibble then high nibble> F7 (47 bytes on the x4)
// Device inquiry (6):      F0 7E 7F 06 01 F7
// Device-inquiry reply:    F0 7E <ch> 06 02 <manuf> <family lo = model> <family hi> <member 2> <sw 4> F7
namespace ZOR_MIDI_Module {

inline constexpr uint8_t ZorManufacturer = 0x01;
inline constexpr uint8_t CmdProgramDump = 0x02;
inline constexpr uint8_t CmdEditDump = 0x03;
inline constexpr uint8_t CmdProgramRequest = 0x05;
inline constexpr uint8_t CmdEditRequest = 0x06;
inline constexpr uint8_t CmdGlobalRequest = 0x0E;
inline constexpr uint8_t CmdGlobalDump = 0x0F;
inline constexpr size_t ProgramDumpLength = 300;
inline constexpr size_t EditDumpLength = 298;
inline constexpr size_t ProgramDumpPackedOffset = 6;
inline constexpr size_t EditDumpPackedOffset = 4;
inline const Bytes DeviceInquiry = {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7};

// Declarations::QHEAD (F0 01 <model>); built from the model byte while QHEAD is not set yet.
Bytes Header();

// Builds a request into Declaration_Module::MIDIOutXBuffer and sends it: kind 5 program
// request (bank, program), 6 edit-buffer request, 14 global request. Kinds 6 and 14 run the
// on-line test first. With MIDI_Module::MIDI_DIS set, clears it and sends nothing.
void Dump_Request(int kind, int bank, int program);

// The one entry point of every complete received SysEx message (F0 .. F7).
void MIDIExclRec(const Bytes& message);

// Shows the device-inquiry reply's text in the MIDI setup window's status line.
void DeviceInq(const Bytes& message);
// The text DeviceInq shows; none for a reply shorter than 13 bytes.
std::optional<std::string> DeviceInqText(const Bytes& message);

// Hexadecimal text of a message: "F0 1 29 2 F7".
std::string Display_Excl(const Bytes& message);

// Status texts of the global-dump path, by model byte (empty for an unknown model).
std::string OnLineText(int model);

}
