#pragma once
#include <algorithm>

// The velocity of notes played from the screen and the computer keyboard: 0..127, 100 until the
// settings file, the piano's slider or the velocity keys set it.
class NoteVelocity {
public:
    int Value() const { return value_; }
    // A value outside 0..127 is taken as the nearest bound.
    void Set(int value) { value_ = std::clamp(value, 0, 127); }

private:
    int value_ = 100;
};
