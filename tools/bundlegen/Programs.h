#pragma once
#include "base/Bytes.h"
#include "model/InstrumentModel.h"
#include <QtCore/QByteArray>
#include <string>
#include <vector>

// The initial program and the 512 factory programs, designed here by rule
// (see README.md beside this file). Every byte lies within its parameter's range.
namespace Programs {

// The 256 bytes of the initial program: a plain, playable saw voice.
Bytes InitProgram();

// "InitialProgramKB.m_p": a 5-byte header, the packed program (293 bytes from
// offset 5), F7.
QByteArray InitialProgramFile();

// The 512 factory programs: banks A to D, 128 each, in bank order.
std::vector<Bytes> FactoryPrograms();

// "X4AllBanks.zid": banks A to C in the three-bank section, bank D in the x4
// section, each framed by its markers.
QByteArray FactoryBanksFile();

// Range of one program byte: the parameter's range, the category byte 0..31,
// and 0..0 for bytes that hold no parameter.
struct ByteRange {
    int min;
    int max;
};
ByteRange RangeOf(int byteIndex);
// The same in the parameter and panel rows of a model.
ByteRange RangeOf(int byteIndex, const InstrumentModel& model);

// An x4 program in the layout of another model: each parameter goes to the byte that
// model gives its NRPN number (the instrument's name for the parameter), limited to
// that model's range; steps, category and name keep their bytes; the rest is 0.
Bytes ToModel(const Bytes& x4Program, const InstrumentModel& model);

// The initial-program file of another model ("InitialProgramDK.m_p" for the Desktop): the
// x4's initial program in that model's layout, the same header with its model byte.
QByteArray InitialProgramFile(const InstrumentModel& model);

// The three-bank factory file of the Keyboard ("VirirbanksKb.zid") and the
// Desktop ("DudidedaziVu.dat"): banks A to C between "Virir  Data >" and
// "< Virir  Data", no fourth bank.
QByteArray ThreeBankFile(const InstrumentModel& model);

inline constexpr int CategoryByte = 117;
inline constexpr int NameByte = 184;

}
