/*
 * Gets the UserQuestions of a session by asking SessionLink for it.
 */
#include "model/UserQuestions.h"
#include "model/SessionLink.h"

UserQuestions& UserQuestions::Of(EditSession& session) { return SessionLink<UserQuestions>::Of(session); }
