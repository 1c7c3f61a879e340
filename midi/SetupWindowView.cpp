/*
 * Keeps the view pointer per session: Install assigns it, replacing an earlier one, and Installed
 * reads it.
 */
#include "midi/SetupWindowView.h"
#include "model/SessionConnection.h"

void SetupWindowView::Install(EditSession& session, SetupWindowView* view) { SessionConnection<SetupWindowView>::Of(session) = view; }
SetupWindowView* SetupWindowView::Installed(EditSession& session) { return SessionConnection<SetupWindowView>::Of(session); }
