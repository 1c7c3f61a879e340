#pragma once

class EditSession;

// The editor's flags that the windows and the send paths share for the session (the model
// byte is the EditSession's). The editor's commands and send paths of the same module are
// in edit/ParameterPaths.h.
namespace ParameterPaths {
struct State {
    bool Updating = false; // true while the instrument OS update runs
};
// The session's, as session.PathFlags().
}
