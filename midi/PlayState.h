#pragma once

class EditSession;
class InstrumentOut;

// Start values and silencing for the playing state every sender shares (the state itself is the
// session's, EditSession::Playing).
namespace PlayState {

// Start values of the run before the settings file is read.
inline constexpr int StartVolume = 100;
inline constexpr int StartOctave = 36;

// All Notes Off (control change 123, value 0) on each of the sixteen channels, 0 first.
void SetSilence(InstrumentOut& out);
}
