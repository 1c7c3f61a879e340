#pragma once
#include <string>
#include <vector>

class DialogParent;
class EditorWindows;
class QWidget;

// Messages raised while the editor starts (a damaged file, no MIDI system) wait for the main
// window and are then shown in front of it, parented to it, like every other message: shown
// at once, they opened under the main window that came up after them. The windows' side keeps
// one for the editing state it wires; the user's message boxes go through it.
class StartupMessages {
public:
    // windows: the owner of the main window the waiting messages go over; later ones go over
    // the window over names. Both outlive this.
    StartupMessages(EditorWindows& windows, const DialogParent& over);

    // From now on messages wait (the start-up calls it before its first step).
    void Hold();
    // A message of the start-up: waits while Holding, else is shown at once.
    void Add(const std::string& text);
    // The main window is up: the waiting messages are shown, one after another, parented to it,
    // as soon as the event loop turns. Later messages are shown at once.
    void Release();
    // Where a message shown at once goes: the bank window while the user works in it, else the
    // main window once made, else on its own.
    QWidget* Parent() const;

private:
    // A modal message box with one OK button over parent.
    static void Show(QWidget* parent, const std::string& text);

    EditorWindows& windows_;
    const DialogParent& over_;
    bool holding_ = false;
    std::vector<std::string> waiting_;
};
