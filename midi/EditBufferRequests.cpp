/*
 * Asks the instrument for its edit buffer; the four entry points share Request and differ only in
 * the destination flag they pass to it.
 */
#include "midi/EditBufferRequests.h"
#include "model/EditSession.h"
#include "midi/ProgramReceive.h"
#include "midi/InstrumentSysex.h"

namespace EditBufferRequests {
namespace {
void Request(EditSession& session, bool EditSession::DumpDestinations::*destination)
{
    // Set before the request goes out, so the destination is known whenever the answer comes.
    // Flags set by an earlier request stay set beside it.
    session.PendingDump().*destination = true;
    InstrumentSysex::DumpRequest(session, 6, session.Reception().CurrentBank(), session.Reception().CurrentProgram());
    emit session.EditorEvents().StartDumpWatch();
}
}

void ReqDumpToLib(EditSession& session) { Request(session, &EditSession::DumpDestinations::ToLibrary); }
void ReqDumpToPhan(EditSession& session) { Request(session, &EditSession::DumpDestinations::ToPhantom); }
void ReqDumpToWrite(EditSession& session) { Request(session, &EditSession::DumpDestinations::ToWrite); }
void ReqDumpToCopy(EditSession& session) { Request(session, &EditSession::DumpDestinations::ToCopy); }
}
