/*
 * Looks up a session's BankWindows through SessionLink.
 */
#include "model/BankWindows.h"
#include "model/SessionLink.h"

BankWindows& BankWindows::Of(EditSession& session) { return SessionLink<BankWindows>::Of(session); }
