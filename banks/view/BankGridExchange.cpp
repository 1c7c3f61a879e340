/*
 * Forwards a drag exchange to BankLists: sources A and B go to session_.Exchange(), narrowed to
 * int, and Execute then runs on the whole session.
 */
#include "banks/view/BankGridExchange.h"
#include "banks/BankLists.h"
#include "model/EditSession.h"

void BankGridExchange::SetSourceA(int64_t bank, int64_t program) { BankLists::ExchangeSetSourceA(session_.Exchange(), int(bank), int(program)); }

void BankGridExchange::SetSourceB(int64_t bank, int64_t program) { BankLists::ExchangeSetSourceB(session_.Exchange(), int(bank), int(program)); }

void BankGridExchange::Execute() { BankLists::ExchangeExecute(session_); }
