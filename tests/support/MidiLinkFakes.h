#pragma once
#include "support/TestSession.h"
#include "support/TestMidiRoutes.h"
#include <cstdint>
#include <functional>
#include <string>

// Fakes of what the MIDI layer hands up. Each takes the place of what was there while it lives
// and puts it back; a member left empty does nothing (the host's timers go to the one
// installed before, if any).
namespace miditest {

struct FakeInputTargets final : MidiInputTargets {
    std::function<void(int)> noteOn, noteOff, step, keyUp;
    // Whether the piano was opened and the step editor is open, as their owners answer.
    bool piano = false, stepEditor = false;

    FakeInputTargets() : before_(TestInputs().to) { TestInputs().to = this; }
    ~FakeInputTargets() override { TestInputs().to = before_; }
    bool PianoOpened() const override { return piano; }
    bool StepEditorOpen() const override { return stepEditor; }
    void PianoNoteOn(EditSession&, int n) override { call(noteOn, n); }
    void PianoNoteOff(EditSession&, int n) override { call(noteOff, n); }
    void StepNote(EditSession&, int n) override { call(step, n); }
    void NoteKeyUp(EditSession&, int code) override { call(keyUp, code); }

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

    FakeHostServices() : before_(TestHost().to) { TestHost().to = this; }
    ~FakeHostServices() override { TestHost().to = before_; }
    int AskOK(const std::string& text) override
    {
        if (ask)
            return ask(text);
        return before_ ? before_->AskOK(text) : 0;
    }

private:
    MidiHostServices* before_;
};
}
