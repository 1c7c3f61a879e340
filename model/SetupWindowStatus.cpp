/*
 * Resolves the status object through SessionLink, so one must be alive for the session.
 */
#include "model/SetupWindowStatus.h"
#include "model/SessionLink.h"

SetupWindowStatus& SetupWindowStatus::Of(EditSession& session) { return SessionLink<SetupWindowStatus>::Of(session); }
