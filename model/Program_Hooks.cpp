#include "model/Program_Hooks.h"
#include "base/ModuleState.h"

namespace Program_Hooks {
std::function<Bytes()> InitialProgramKB;
std::function<Bytes()> InitialProgramDK;

// Empty again: the bundle's files are read.
static const ModuleState::Registrar reg("Program_Hooks", [] {
    InitialProgramKB = nullptr;
    InitialProgramDK = nullptr;
});
}
