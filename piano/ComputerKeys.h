#pragma once
#include "model/PlayingState.h"
#include <array>
#include <functional>
#include <string>

class EditSession;
class InstrumentOut;

// The computer keyboard as a small MIDI keyboard: twelve letter keys play one octave,
// "o"/"p" step the octave, "u"/"i" the velocity, the space bar silences every channel.
// Presses come from the windows' key handlers; releases from the MIDI layer's scan of
// the key state (KeyNoteScan), which calls PlayNoteOff.
namespace ComputerKeys {
// The keys' notes are the session's playing state (EditSession::Playing).
inline constexpr int KeyCodeBound = PlayingState::KeyCodeBound;

// One key of the fixed map.
struct MapEntry {
    char Character;
    int KeyCode;  // -1: the space bar (no flag)
    int Semitone; // 0..11 for a note key, -1 otherwise
};
// The sixteen letter keys and the space bar.
const std::array<MapEntry, 17>& ComputerKeyboardNoteMap();

// Shows the computer keyboard's new octave or velocity (the octave and velocity pop-up,
// KeyStatusPopup): the text, with its close timer restarted.
using ShowStatus = std::function<void(EditSession& session, const std::string& text)>;

// One key press (the key's text; its first byte decides). True: the key was used. An octave
// or velocity key shows its new value through showStat.
bool PlayNoteON(EditSession& session, const std::string& key, const ShowStatus& showStat);
// Sends the note-on of the semitone in the current octave and flags the key.
void PlayKeyNoteOn(EditSession& session, int semitone, int keyCode);
// The key was found up: clears its flag and ends its note (through out, on the MIDI channel,
// with the note velocity).
void PlayNoteOff(PlayingState& playing, InstrumentOut& out, int channel, int velocity, int keyCode);
// Sends the note-off of the note the key started.
void PlayKeyNoteOff(PlayingState& playing, InstrumentOut& out, int channel, int velocity, int semitone, int keyCode);
// The key's flag (for the release scan).
bool IsFlagged(const PlayingState& playing, int keyCode);
}
