#pragma once
#include <memory>

class ProgramLibrary;

// The program library of the run: made at start-up (its construction reads the auto-save
// file), written back at quit (App's New_PLIB and PreSave_Lib).
namespace RunLibrary {
struct State {
    std::shared_ptr<ProgramLibrary> PLIB;
};
extern State state;
inline std::shared_ptr<ProgramLibrary>& PLIB = state.PLIB;
}
