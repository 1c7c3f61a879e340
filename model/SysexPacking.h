#pragma once
#include "base/Bytes.h"

// The instrument's 7-bit packing of 256 parameter bytes into 293 SysEx data bytes:
// groups of one flag byte (bit k = bit 7 of the k-th byte) followed by seven 7-bit bytes.
namespace SysexPacking {
inline constexpr size_t PackedSize = 293;
inline constexpr size_t UnpackedSize = 256;

// Always 293 bytes; shorter data packs as if padded with zero bytes.
Bytes PackData(const Bytes& data);
// 256 bytes when given exactly 293, otherwise empty.
Bytes UnPackData(const Bytes& packed);
// The same unpacking from 293 packed bytes into 256 bytes at out, with no allocation.
void UnPackInto(const uint8_t* packed, uint8_t* out);
// Byte index (0..255) of the unpacked program, read from the 293 packed bytes alone.
uint8_t UnPackedByte(const uint8_t* packed, size_t index);
}
