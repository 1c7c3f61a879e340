#pragma once

class EditSession;

// Connects the bank write spool, bank receive and transmit windows and the write dialog to
// the hooks through which the editor reaches them.
void Wire_Banks(EditSession& session);
