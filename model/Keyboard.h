#pragma once
#include <array>

// State of every computer key, kept by the key filter the wiring installs on the application
// (midi/view/KeyStateFilter), keyed by the virtual key codes the note keys use
// (0..127; Z = 6, S = 1, X = 7, ...).
class Keyboard {
public:
    static constexpr int KeyCodeBound = 127;
    bool AsyncKeyDown(int code) const;
    void SetKeyDown(int code, bool down);
    // Every key counts as released (the application lost the focus).
    void ReleaseAll();
    // Virtual key code of a Qt key (Qt::Key value), -1 when it has none.
    static int KeyCodeOfQtKey(int qtKey);

private:
    std::array<bool, KeyCodeBound + 1> down_{};
};
