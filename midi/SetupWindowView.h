#pragma once

class EditSession;
class PortSetup;

// The MIDI setup window on screen (midi/view), as the setup window's state sees it. Whoever
// makes the window sets it on the session (MidiSetup::State::Window); the session's setup state
// is made with the window set then, and a session without windows has none.
class SetupWindowView {
public:
    // A new instance: make its window, hidden.
    virtual void Created(PortSetup& setup) = 0;
    // The instance is about to end.
    virtual void Closed(PortSetup& setup) = 0;
    // A close that only hides.
    virtual void Hide(PortSetup& setup) = 0;
    // "MIDI Setup": show the window (its instance made on first use, for session).
    virtual void Show(EditSession& session) = 0;

protected:
    ~SetupWindowView() = default;
};
