#pragma once

namespace Key_Piano_Module {
extern int MIDI_CH; // MIDI channel 0..15 of everything sent to the instrument
extern int VPiano_Win; // above 0 once the on-screen piano window has been opened
extern int MIDIVolume; // velocity of notes played from the screen and the computer keyboard
extern int octave;     // base note of the computer keyboard
}

namespace Key_Piano_Module {
// All Notes Off (control change 123, value 0) on each of the sixteen channels, 0 first.
void Set_Silence();
}
