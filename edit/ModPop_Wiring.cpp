/*
 * Fills ModPop's table of hooks with small lambdas that forward to the MIDI code. Calls made
 * through the table after WireModel has run reach the real send, request and set-up functions.
 */
#include "midi/ZZZZZ.h"
#include "midi/Transmit_Support.h"
#include "edit/ModPop.h"
#include "midi/MIDI_Module.h"
#include "model/TQ_Program.h"
#include "midi/ZOR_MIDI_Module.h"

namespace ModPop {

void WireModel()
{
    Targets& t = Hooks();
    t.Format_TQ_Program_Edit = [](const TQ_Program& p) { return ZZZZZ::Format_TQ_Program_Edit(p); };
    t.Send_Write_Program = [](std::shared_ptr<TQ_Program> p, int bank, int program) {
        // The send function is given the program itself, so an empty pointer is dropped here
        // instead of being dereferenced.
        if (p)
            ZZZZZ::Send_Write_Program(*p, bank, program);
    };
    t.Send_Edit_Program = [](std::shared_ptr<TQ_Program> p, bool display) {
        if (p)
            ZZZZZ::Send_Edit_Program(*p, display);
    };
    t.Dump_Request = [](int type, int bank, int program) { ZOR_MIDI_Module::Dump_Request(type, bank, program); };
    t.req_DUMP_toWRITE = [] { Transmit_Support::req_DUMP_toWRITE(); };
    t.Show_MIDI_Setup = [] { MIDI_Module::Show_MIDI_Setup(); };
}

} // namespace ModPop
