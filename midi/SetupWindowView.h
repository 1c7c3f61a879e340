#pragma once

class EditSession;
class MIDI_IO;

// The MIDI setup window on screen (midi/view), as the setup window's state sees it. The view
// implements it and connects it to the session when it is wired (MIDI_IOWindow::Install); the
// session's setup state is made with the view connected then. The start-up check names it
// when missing.
class SetupWindowView {
public:
    // A new instance: make its window, hidden.
    virtual void Created(MIDI_IO& setup) = 0;
    // The instance is about to end.
    virtual void Closed(MIDI_IO& setup) = 0;
    // A close that only hides.
    virtual void Hide(MIDI_IO& setup) = 0;
    // "MIDI Setup": show the window (its instance made on first use, for session).
    virtual void Show(EditSession& session) = 0;

    static void Install(EditSession& session, SetupWindowView* view);
    static SetupWindowView* Installed(EditSession& session);

protected:
    // Not virtual, so that a view without state is never torn down: the shipped one outlives
    // the application's session, whose setup state tells it at the end that it closes.
    ~SetupWindowView() = default;
};
