/*
 * Returns the session's choice by reference, so changes to it persist.
 */
#include "banks/WritePhantomChoice.h"
#include "model/EditSession.h"

WritePhantomChoice& WritePhantomChoice::Of(EditSession& session) { return session.Part<WritePhantomChoice>(); }
