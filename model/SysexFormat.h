#pragma once
#include "base/Bytes.h"
#include <cstddef>
#include <cstdint>

class Program;

// Byte layouts of the instrument's SysEx messages, shared by the file formats below the MIDI
// layer and the senders above it (InstrumentSysex names these too).
//
// Program dump (both directions, 300 bytes):   F0 01 <model> 02 <bank> <program> <293 packed> F7
// Edit-buffer dump (both directions, 298 bytes): F0 01 <model> 03 <293 packed> F7
// Program request (7):     F0 01 <model> 05 <bank> <program> F7
// Edit-buffer request (5): F0 01 <model> 06 F7
// Global request (5):      F0 01 <model> 0E F7
// Global parameter dump:   F0 01 <model> 0F <21 values, low nibble then high nibble> F7 (47 bytes on the x4)
// Device inquiry (6):      F0 7E 7F 06 01 F7
namespace SysexFormat {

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

// The SysEx header of a model: F0 01 <model byte>.
Bytes Header(int model);

// The 300-byte program dump (for the model byte) of a program for (bank, program), and the 298-byte edit-buffer
// dump. Both raise NilObjectException for a program without a parameter block.
Bytes ProgramDump(int model, const Program& program, int bank, int programNumber);
Bytes EditDump(int model, const Program& program);

}
