/*
 * Looks up the sink that belongs to a session through SessionLink.
 */
#include "model/PhantomBankSink.h"
#include "model/SessionLink.h"

PhantomBankSink& PhantomBankSink::Of(EditSession& session) { return SessionLink<PhantomBankSink>::Of(session); }
