#pragma once
#include <array>

// The playing state every sender shares (the MIDI channel is the session's own, the note
// velocity the MIDI layer's): the computer keyboard's base note and the notes the computer keys
// sound.
struct PlayingState {
    static constexpr int KeyCodeBound = 256;

    int Octave = 0;      // base note of the computer keyboard (0, 12, ..., 120)
    // Key codes (US key positions, see model/Keyboard.h) acted on and not yet found up.
    std::array<bool, KeyCodeBound + 1> NoteKeyDown{};
    // The note each flagged note key sent at its press, so its note-off ends that note
    // even when the octave moved meanwhile; -1 while the key sounds nothing.
    std::array<int, KeyCodeBound + 1> NoteOfKey = [] {
        std::array<int, KeyCodeBound + 1> none;
        none.fill(-1);
        return none;
    }();
};
