#pragma once

class QKeyEvent;

// The generator window's keys, given to its panels when they are made: a typed character
// plays its note on the computer keyboard, as it does over the window itself.
class GenKeys {
public:
    virtual ~GenKeys() = default;
    // True when the key was used.
    virtual bool KeyDown(QKeyEvent* e) = 0;
};
