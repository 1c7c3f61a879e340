#include "midi/Transmit_Support.h"
#include "base/ModuleState.h"
#include "midi/MidiHostServices.h"
#include "midi/Program_Module.h"
#include "midi/ZOR_MIDI_Module.h"

namespace Transmit_Support {
State state;
static const ModuleState::Registrar reg("Transmit_Support", [] { state = State{}; });

namespace {
void request(bool& flag)
{
    flag = true;
    ZOR_MIDI_Module::Dump_Request(6, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    if (MidiHostServices* host = MidiHostServices::Installed())
        host->StartDumpWatch();
}
}

void req_DUMP_toLIB() { request(WRITE_ADD_toLIB); }
void req_DUMP_toPHAN() { request(WRITE_ADD_toPHAN); }
void req_DUMP_toWRITE() { request(WRITE_ADD_toWRITE); }
void req_DUMP_toCOPY() { request(WRITE_ADD_toCOPY); }
}
