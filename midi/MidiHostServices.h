#pragma once
#include <string>

class EditSession;

// What the MIDI layer asks of the editor around it: a question box and the main window's two
// watch timers. app/ implements it and hands it to each session it makes (session.MidiHost()).
class MidiHostServices {
public:
    virtual ~MidiHostServices() = default;
    // A box with Cancel (0), OK (1) and No (2); answers the button pressed, Cancel for none.
    virtual int AskOK(const std::string& text) = 0;
    // The connection test started: the on-line indicator watch of the session's main window.
    virtual void StartOnLineWatch(EditSession& session) = 0;
    // A program dump was requested for the library, Phantom bank, write window or copy: the
    // session's main window's watch for its answer.
    virtual void StartDumpWatch(EditSession& session) = 0;
};
