#pragma once
#include <memory>

class Library_Class;

// The program library of the run: made at start-up (its construction reads the auto-save
// file), written back at quit (App's New_PLIB and PreSave_Lib).
namespace RunLibrary {
struct State {
    std::shared_ptr<Library_Class> PLIB;
};
extern State state;
inline std::shared_ptr<Library_Class>& PLIB = state.PLIB;
}
