#include "midi/Transmit_Support.h"
#include "base/ModuleState.h"
#include "midi/MidiHostServices.h"
#include "midi/Program_Module.h"
#include "midi/InstrumentSysex.h"

namespace Transmit_Support {
State state;
static const ModuleState::Registrar reg("Transmit_Support", [] { state = State{}; });

namespace {
void request(EditSession& session, bool& flag)
{
    flag = true;
    InstrumentSysex::Dump_Request(session, 6, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    if (MidiHostServices* host = MidiHostServices::Installed())
        host->StartDumpWatch();
}
}

void req_DUMP_toLIB(EditSession& session) { request(session, WRITE_ADD_toLIB); }
void req_DUMP_toPHAN(EditSession& session) { request(session, WRITE_ADD_toPHAN); }
void req_DUMP_toWRITE(EditSession& session) { request(session, WRITE_ADD_toWRITE); }
void req_DUMP_toCOPY(EditSession& session) { request(session, WRITE_ADD_toCOPY); }
}
