#pragma once
#include <string>

// What the MIDI layer asks of the editor around it: a question box and the main window's two
// watch timers. app/ implements it; the callers are namespace modules with no maker to hand it to,
// so it is installed once at start-up and the start-up check names it when missing.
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

    static void Install(MidiHostServices* services);
    static MidiHostServices* Installed();
    // The installed services; none installed is a wiring fault and stops the run.
    static MidiHostServices& Required();
};
