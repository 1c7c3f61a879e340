#pragma once
#include <cstdint>

class EditSession;

// A received NRPN pair applied to the editing state: a global setting goes to the global
// settings, anything else to the session's parameter path. The connection's received-parameter
// timer calls it for every queued pair.
namespace ReceivedNrpn {

// Applies one received NRPN pair to session.
void Apply(EditSession& session, int64_t number, int64_t value);
// Global NRPN range of the served model (x4: 384..414); {0,-1} for an unknown model.
int64_t GlobalFirst(const EditSession& session);
int64_t GlobalLast(const EditSession& session);

} // namespace ReceivedNrpn
