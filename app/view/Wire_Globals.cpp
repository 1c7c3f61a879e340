/*
 * Wire_Globals has an empty body, so calling it changes nothing.
 */
#include "app/view/Wire_Globals.h"
#include "edit/ModPop.h"
#include "midi/PGlobals_Module.h"
#include "edit/view/GlbModel.h"
#include "midi/MIDI_IO_Core.h"

void Wire_Globals()
{
}
