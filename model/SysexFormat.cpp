/*
 * Builds the two dump messages an instrument program travels in. Both start with Header, add a
 * command byte, append the packed parameter block and close with F7; the program dump also names
 * its slot before the block.
 */
#include "model/SysexFormat.h"
#include "base/RuntimeErrors.h"
#include "model/StartValues.h"
#include "model/ParameterPathsState.h"
#include "model/Program.h"
#include "model/SysexPacking.h"

namespace SysexFormat {

namespace {
Bytes PackedData(const Program& program)
{
    // The block is dereferenced below, so a program without one must stop here.
    if (!program.Data())
        throw NilObjectException("SysexFormat: the program has no parameter block");
    return SysexPacking::PackData(*program.Data());
}
}

Bytes Header(int model)
{
    return {0xF0, ZorManufacturer, uint8_t(model)};
}

Bytes ProgramDump(int model, const Program& program, int bank, int programNumber)
{
    Bytes msg = Header(model);
    msg.push_back(CmdProgramDump);
    // SysEx data bytes must stay below 0x80, or they would read as status bytes; the mask wraps
    // larger values, so 130 goes out as 2.
    msg.push_back(uint8_t(bank & 0x7F));
    msg.push_back(uint8_t(programNumber & 0x7F));
    const Bytes packed = PackedData(program);
    msg.insert(msg.end(), packed.begin(), packed.end());
    msg.push_back(0xF7);
    return msg;
}

Bytes EditDump(int model, const Program& program)
{
    Bytes msg = Header(model);
    msg.push_back(CmdEditDump);
    const Bytes packed = PackedData(program);
    msg.insert(msg.end(), packed.begin(), packed.end());
    msg.push_back(0xF7);
    return msg;
}

}
