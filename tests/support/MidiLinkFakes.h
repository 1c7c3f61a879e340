#pragma once
#include "midi/MidiHostServices.h"
#include "support/TestSession.h"
#include "midi/MidiInputTargets.h"
#include <cstdint>
#include <functional>
#include <string>

// Fakes of what the MIDI layer hands up. Each installs itself while it lives and puts back
// what was installed before; a member left empty does nothing (the host's timers go to the
// one installed before, if any).
namespace miditest {

struct FakeInputTargets final : MidiInputTargets {
    std::function<void(int)> noteOn, noteOff, step, keyUp;

    FakeInputTargets() : before_(Installed()) { Install(this); }
    ~FakeInputTargets() override { Install(before_); }
    void PianoNoteOn(int n) override { call(noteOn, n); }
    void PianoNoteOff(int n) override { call(noteOff, n); }
    void StepNote(int n) override { call(step, n); }
    void NoteKeyUp(int code) override { call(keyUp, code); }

private:
    static void call(const std::function<void(int)>& f, int n)
    {
        if (f)
            f(n);
    }
    MidiInputTargets* before_;
};

struct FakeHostServices final : MidiHostServices {
    std::function<int(const std::string&)> ask;
    std::function<void()> dumpWatch, onLineWatch;

    FakeHostServices() : before_(Installed(TestSession())) { Install(TestSession(), this); }
    ~FakeHostServices() override { Install(TestSession(), before_); }
    int AskOK(const std::string& text) override
    {
        if (ask)
            return ask(text);
        return before_ ? before_->AskOK(text) : 0;
    }
    void StartDumpWatch() override
    {
        if (dumpWatch)
            dumpWatch();
        else if (before_)
            before_->StartDumpWatch();
    }
    void StartOnLineWatch() override
    {
        if (onLineWatch)
            onLineWatch();
        else if (before_)
            before_->StartOnLineWatch();
    }

private:
    MidiHostServices* before_;
};
}
