/*
 * Looks up the services linked to a session through SessionLink.
 */
#include "banks/BankModuleServices.h"
#include "model/SessionLink.h"

BankModuleServices& BankModuleServices::Of(EditSession& session) { return SessionLink<BankModuleServices>::Of(session); }
