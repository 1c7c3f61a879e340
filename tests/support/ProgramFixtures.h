#pragma once
#include "base/Bytes.h"
#include <string>

namespace ProgramFixtures {
// A 256-byte parameter block with every byte value present, a category and a name.
Bytes sampleData(unsigned seed = 1, const std::string& name = "Test Program", int category = 5);
// An initial-program file: the packed program at offsets 5 to 297, as the bundle file holds it.
Bytes initialProgramFile(const Bytes& data);
// Registers an initial-program hook that returns initialProgramFile(data); returns data.
Bytes installInitialProgram(const Bytes& data = sampleData(99, "Init Program", 0));
// An edit program and a whole bank memory of blank programs, under the x4 header.
void blankPrograms();
}
