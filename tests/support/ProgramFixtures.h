#pragma once
#include "base/Bytes.h"
#include <string>

namespace ProgramFixtures {
// A 256-byte parameter block with every byte value present, a category and a name.
Bytes SampleData(unsigned seed = 1, const std::string& name = "Test Program", int category = 5);
// An initial-program file: the packed program at offsets 5 to 297, as the bundle file holds it.
Bytes InitialProgramFile(const Bytes& data);
// A fresh session (and connection) made with a Rerez a4 object whose initial program is
// data; returns data. What the test set on the session before is gone: call it first.
Bytes InstallInitialProgram(const Bytes& data = SampleData(99, "Init Program", 0));
// A fresh session made with a Rerez a4 object whose factory banks are banks (all-banks
// format), keeping the initial program of the current session's model; call it first, too.
void GiveFactoryBanks(const Bytes& banks);
// An edit program and a whole bank memory of blank programs, under the x4 header.
void BlankPrograms();
}
