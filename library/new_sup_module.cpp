/*
 * Creates the shared library object, storing it in PLIB only after its Constructor has returned,
 * and forwards the save at quit.
 */
#include "library/new_sup_module.h"
#include "base/ModuleState.h"
#include "library/Library_Class.h"

namespace new_sup_module {
LibraryState library_state;
static const ModuleState::Registrar reg("new_sup_module.PLIB", [] { library_state = LibraryState{}; });

void New_PLIB()
{
    auto lib = std::make_shared<Library_Class>();
    lib->Constructor();
    PLIB = lib;
}

void PreSave_Lib()
{
    if (PLIB)
        PLIB->PreSave_Lib();
}
}
