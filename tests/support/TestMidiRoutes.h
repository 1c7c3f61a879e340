#pragma once
#include "support/TestMenus.h"
#include "midi/MidiHostServices.h"
#include "midi/MidiInputTargets.h"
#include "midi/TrafficLogView.h"
#include "midi/SetupWindowView.h"

// What the tests' application hands every connection it makes: received notes and released
// keys, the host's question box and watch timers, and the traffic log's window. Each goes to
// what a test points it at while it runs (nowhere for null); the test main points it back at
// the program's own before every test (the windows' in view tests, nowhere in engine tests).
class TestInputRoute final : public MidiInputTargets {
public:
    MidiInputTargets* to = nullptr;
    MidiInputTargets* program = nullptr;
    void Reset() { to = program; }
    bool PianoOpened() const override { return to && to->PianoOpened(); }
    bool StepEditorOpen() const override { return to && to->StepEditorOpen(); }
    void PianoNoteOn(EditSession& session, int note) override
    {
        if (to)
            to->PianoNoteOn(session, note);
    }
    void PianoNoteOff(EditSession& session, int note) override
    {
        if (to)
            to->PianoNoteOff(session, note);
    }
    void StepNote(EditSession& session, int note) override
    {
        if (to)
            to->StepNote(session, note);
    }
    void NoteKeyUp(EditSession& session, int code) override
    {
        if (to)
            to->NoteKeyUp(session, code);
    }
};

// The question box is never the program's unless a test asks for it (a modal box would wait
// for a user): unanswered it is Cancel.
class TestHostRoute final : public MidiHostServices {
public:
    MidiHostServices* to = nullptr;
    MidiHostServices* program = nullptr;
    void Reset() { to = nullptr; }
    int AskOK(const std::string& text) override { return to ? to->AskOK(text) : 0; }
};

class TestLogRoute final : public TrafficLogView {
public:
    TrafficLogView* to = nullptr;
    TrafficLogView* program = nullptr;
    void Reset() { to = program; }
    void Created(MidiTrafficLog& log) override
    {
        if (to)
            to->Created(log);
    }
    void Closed(MidiTrafficLog& log) override
    {
        if (to)
            to->Closed(log);
    }
};

class TestSetupRoute final : public SetupWindowView {
public:
    SetupWindowView* to = nullptr;
    SetupWindowView* program = nullptr;
    void Reset() { to = program; }
    void Created(PortSetup& setup) override
    {
        if (to)
            to->Created(setup);
    }
    void Closed(PortSetup& setup) override
    {
        if (to)
            to->Closed(setup);
    }
    void Hide(PortSetup& setup) override
    {
        if (to)
            to->Hide(setup);
    }
    void Show(PortSetup& setup) override
    {
        if (to)
            to->Show(setup);
    }
};

inline TestInputRoute& TestInputs()
{
    static TestInputRoute route;
    return route;
}
inline TestHostRoute& TestHost()
{
    static TestHostRoute route;
    return route;
}
inline TestLogRoute& TestLogViews()
{
    static TestLogRoute route;
    return route;
}
inline TestSetupRoute& TestSetupViews()
{
    static TestSetupRoute route;
    return route;
}
// Before each test: everything back to the program's own.
inline void ResetTestRoutes()
{
    TestInputs().Reset();
    TestHost().Reset();
    TestLogViews().Reset();
    TestSetupViews().Reset();
    TestMenus().choose = nullptr;
}
