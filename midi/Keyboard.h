#pragma once

// State of every computer key, kept by an application-wide event filter
// (midi/view/KeyStateFilter), keyed by the virtual key codes the note keys use
// (0..127; Z = 6, S = 1, X = 7, ...).
namespace Keyboard {
inline constexpr int KeyCodeBound = 127;

bool AsyncKeyDown(int code);
void SetKeyDown(int code, bool down);
// Every key counts as released (the application lost the focus).
void ReleaseAll();

// Virtual key code of a Qt key (Qt::Key value), -1 when it has none.
int KeyCodeOfQtKey(int qtKey);
}
