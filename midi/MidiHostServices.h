#pragma once
#include <string>

class EditSession;

// What the MIDI layer asks of the editor around it: a question box and the main window's two
// watch timers. app/ implements it and connects it to the session at start-up; the start-up
// check names it when missing.
class MidiHostServices {
public:
    virtual ~MidiHostServices() = default;
    // A box with Cancel (0), OK (1) and No (2); answers the button pressed, Cancel for none.
    virtual int AskOK(const std::string& text) = 0;
    // The connection test started: the main window's on-line indicator watch.
    virtual void StartOnLineWatch() = 0;
    // A program dump was requested for the library, Phantom bank, write window or copy: the
    // main window's watch for its answer.
    virtual void StartDumpWatch() = 0;

    static void Install(EditSession& session, MidiHostServices* services);
    static MidiHostServices* Installed(EditSession& session);
    // The session's services; none connected is a wiring fault and stops the run.
    static MidiHostServices& Required(EditSession& session);
};
