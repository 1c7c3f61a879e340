#pragma once

class EditSession;
class InstrumentOut;

// The playing state every sender shares (the MIDI channel is the EditSession's): the note velocity,
// the computer keyboard's base note and whether the piano window exists.
namespace PlayState {
struct State {
    int PianoOpened = 0; // above 0 once the on-screen piano window has been opened
    int MIDIVolume = 0; // velocity of notes played from the screen and the computer keyboard
    int Octave = 0;     // base note of the computer keyboard (0, 12, ..., 120)
};
// The session's part.
State& Of(EditSession& session);

// Start values of the run before the settings file is read.
inline constexpr int StartVolume = 100;
inline constexpr int StartOctave = 36;

// All Notes Off (control change 123, value 0) on each of the sixteen channels, 0 first.
void SetSilence(InstrumentOut& out);
}
