/*
 * Asks the instrument for a dump and notes where the answer should go. The four entry points share
 * request and differ only in the destination flag they pass.
 */
#include "midi/Transmit_Support.h"
#include "model/EditSession.h"
#include "midi/MidiHostServices.h"
#include "midi/Program_Module.h"
#include "midi/InstrumentSysex.h"

namespace Transmit_Support {
namespace {
void request(EditSession& session, bool EditSession::DumpDestinations::*destination)
{
    // Marked before the request leaves, so the flag stands when the answer comes. Flags set
    // earlier are kept.
    session.PendingDump().*destination = true;
    InstrumentSysex::Dump_Request(session, 6, Program_Module::Of(session).Cur_SBn, Program_Module::Of(session).Cur_SPr);
    MidiHostServices::Required(session).StartDumpWatch();
}
}

void req_DUMP_toLIB(EditSession& session) { request(session, &EditSession::DumpDestinations::toLibrary); }
void req_DUMP_toPHAN(EditSession& session) { request(session, &EditSession::DumpDestinations::toPhantom); }
void req_DUMP_toWRITE(EditSession& session) { request(session, &EditSession::DumpDestinations::toWrite); }
void req_DUMP_toCOPY(EditSession& session) { request(session, &EditSession::DumpDestinations::toCopy); }
}
