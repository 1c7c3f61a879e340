#pragma once
#include <string>

// What the MIDI layer asks of the editor around it: a question box and the main window's two
// watch timers. app/ implements it; the callers are namespace modules with no maker to hand it to,
// so it is installed once at start-up and the start-up check names it when missing.
class MidiHostServices {
public:
    virtual ~MidiHostServices() = default;
    // A box with OK and Cancel; the answer (1 OK) becomes RunState::OKSelect.
    virtual int AskOK(const std::string& text) = 0;
    // The connection test started: the main window's on-line indicator watch.
    virtual void StartOnLineWatch() = 0;
    // A program dump was requested for the library, Phantom bank, write window or copy: the
    // main window's watch for its answer.
    virtual void StartDumpWatch() = 0;

    static void Install(MidiHostServices* services);
    static MidiHostServices* Installed();
};
