#include "midi/Key_Piano_Module.h"

namespace Key_Piano_Module {
int MIDI_CH = 0;
int VPiano_Win = 0;
int MIDIVolume = 0;
int octave = 0;
}
