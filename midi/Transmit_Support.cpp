#include "midi/Transmit_Support.h"
#include "model/Program_Module.h"
#include "midi/ZOR_MIDI_Module.h"

namespace Transmit_Support {
bool WRITE_ADD_toLIB = false;
bool WRITE_ADD_toPHAN = false;
bool WRITE_ADD_toWRITE = false;
bool WRITE_ADD_toCOPY = false;
bool WRITE_ADD_toSAVE = false;
std::function<void()> StartTimerED;

namespace {
void request(bool& flag)
{
    flag = true;
    ZOR_MIDI_Module::Dump_Request(6, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
    if (StartTimerED)
        StartTimerED();
}
}

void req_DUMP_toLIB() { request(WRITE_ADD_toLIB); }
void req_DUMP_toPHAN() { request(WRITE_ADD_toPHAN); }
void req_DUMP_toWRITE() { request(WRITE_ADD_toWRITE); }
void req_DUMP_toCOPY() { request(WRITE_ADD_toCOPY); }
}
