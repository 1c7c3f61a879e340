/*
 * Makes repeatable program data and starts fresh sessions from it, as the initial program or
 * beside given factory banks; it can also blank the current session's programs in place.
 */
#include "ProgramFixtures.h"
#include "support/TestSession.h"
#include "support/FreshSession.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "edit/ParameterPaths.h"
#include "model/LibrarySink.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "model/SysexPacking.h"
#include <random>
#include "models/RerezA4Model.h"

namespace ProgramFixtures {

Bytes SampleData(unsigned seed, const std::string& name, int category)
{
    std::mt19937 rng(seed);
    Bytes d(256);
    for (auto& b : d)
        b = uint8_t(rng());
    // Written after the random fill, which would otherwise overwrite the category and name.
    d[Program::OffCategory] = uint8_t(category);
    // Sixteen spaces let the loop read 16 characters of a name of any length: "Init Program" gets
    // four spaces, a longer name is cut.
    std::string padded = name + std::string(16, ' ');
    for (int i = 0; i < 16; ++i)
        d[size_t(Program::OffName + i)] = uint8_t(padded[size_t(i)]);
    return d;
}

Bytes InitialProgramFile(const Bytes& data)
{
    // Five bytes come before the packed block, which fills offsets 5 to 297 for 256 data bytes, so
    // F7 lands at 298.
    Bytes file = {0xF0, 0x01, 0x29, 0x03, 0x00};
    Bytes packed = SysexPacking::PackData(data);
    file.insert(file.end(), packed.begin(), packed.end());
    file.push_back(0xF7);
    return file;
}

Bytes InstallInitialProgram(const Bytes& data)
{
    Bytes file = InitialProgramFile(data);
    FreshSession(std::make_shared<RerezA4Model>(file));
    return data;
}

void GiveFactoryBanks(const Bytes& banks)
{
    // The current model's initial program is read before FreshSession replaces that session.
    FreshSession(std::make_shared<RerezA4Model>(TestSession().Instrument().InitialProgramFile(), banks));
}

void BlankPrograms()
{
    TestSession().NewEditProgram();
    TestSession().EditProgram()->SetData(Bytes(256, 0));
    for (int b = 0; b <= EditSession::BankBound; ++b)
        for (int p = 0; p <= EditSession::ProgramBound; ++p) {
            // Each slot gets its own Program, so changing one leaves the others blank.
            auto slot = std::make_shared<Program>();
            slot->SetData(Bytes(256, 0));
            TestSession().SetSlot(b, p, std::move(slot));
        }
}

}
