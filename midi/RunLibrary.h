#pragma once
#include <memory>

class EditSession;
class ProgramLibrary;

// The session's program library: made at start-up (its construction reads the auto-save
// file), written back at quit (App's New_PLIB and PreSave_Lib).
namespace RunLibrary {
struct State {
    std::shared_ptr<ProgramLibrary> Library;
};
State& Of(EditSession& session);
}
