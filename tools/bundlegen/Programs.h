#pragma once
#include "base/Bytes.h"
#include <QtCore/QByteArray>
#include <string>
#include <vector>

// The initial program and the 512 factory programs, designed here by rule
// (see README.md beside this file). Every byte lies within its parameter's range.
namespace Programs {

// The 256 bytes of the initial program: a plain, playable saw voice.
Bytes initProgram();

// "InitialProgramKB.m_p": a 5-byte header, the packed program (293 bytes from
// offset 5), F7.
QByteArray initialProgramFile();

// The 512 factory programs: banks A to D, 128 each, in bank order.
std::vector<Bytes> factoryPrograms();

// "X4_AllBanks.zid": banks A to C in the three-bank section, bank D in the x4
// section, each framed by its markers.
QByteArray factoryBanksFile();

// Range of one program byte: the parameter's range, the category byte 0..31,
// and 0..0 for bytes that hold no parameter.
struct ByteRange {
    int min;
    int max;
};
ByteRange rangeOf(int byteIndex);

inline constexpr int CategoryByte = 117;
inline constexpr int NameByte = 184;

}
