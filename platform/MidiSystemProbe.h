#pragma once

namespace platform {

// What the MIDI libraries find on this machine, asked without their printing to the terminal.
namespace MidiSystemProbe {

// Routes the ALSA library's and JACK's client library's messages to handlers of ours that
// drop them (once per process): a missing server or sequencer is told once, by the editor.
void QuietLibraries();
// The ALSA sequencer can be opened.
bool AlsaSequencerAvailable();

} // namespace MidiSystemProbe
} // namespace platform
