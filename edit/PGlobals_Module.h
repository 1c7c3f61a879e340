#pragma once

// The instrument's global settings.
namespace PGlobals_Module {
// Makes channel (0 = all channels, 1..16) the editor's MIDI channel and sends it
// to the instrument as its global MIDI channel.
void SetMidiChan(int channel);
}
