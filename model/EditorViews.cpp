/*
 * Finds a session's EditorViews through SessionLink, so callers need only the session.
 */
#include "model/EditorViews.h"
#include "model/SessionLink.h"

EditorViews& EditorViews::Of(EditSession& session) { return SessionLink<EditorViews>::Of(session); }
