#pragma once
#include <memory>

class Library_Class;

// The program library of the run: made at start-up (its construction reads the auto-save
// file), written back at quit.
namespace new_sup_module {
// The bank-side values of this module sit in banks/new_sup_module.h.
struct LibraryState {
    std::shared_ptr<Library_Class> PLIB;
};
extern LibraryState library_state;
inline std::shared_ptr<Library_Class>& PLIB = library_state.PLIB;

// Start-up step: a new library that reads the auto-save file.
void New_PLIB();
// Quit step: the library writes the auto-save file (nothing when there is no library).
void PreSave_Lib();
}
