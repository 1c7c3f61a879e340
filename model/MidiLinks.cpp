#include "model/MidiLinks.h"

namespace MidiLinks {
std::function<MidiSettings()> GetMidiSettings;
std::function<void(const MidiSettings&)> SetMidiSettings;
std::function<void(const TQ_Program&)> SendEditProgram;
std::function<void(const TQ_Program&, int, int)> SendWriteProgram;

MidiSettings CurrentMidiSettings() { return GetMidiSettings ? GetMidiSettings() : MidiSettings{}; }
}
