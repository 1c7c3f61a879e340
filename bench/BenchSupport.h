#pragma once
#include "midi/MidiBackEnd.h"
#include "platform/LoopbackMidi.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

class QWidget;

namespace BenchSupport {
// The quick mode (--zor_quick): each benchmark runs a few iterations on smaller data, so that
// the test run can tell that every benchmark still sets up, runs and gets its result.
bool Quick();
void SetQuick(bool quick);

// Set-up and tear-down of every run of every benchmark: the windows earlier runs left are
// gone and every module is back at its start values, so a figure does not depend on what ran
// before it.
void Fresh(const benchmark::State&);

// Temporary folders beside and for the editor and a loopback MIDI system, so that a run
// touches nothing of the user's. The user's answer to every question is No.
struct Folders {
    QTemporaryDir dir;
    std::shared_ptr<platform::LoopbackHub> hub = platform::LoopbackHub::Create();
    Folders();
    ~Folders();
    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
};

// The shipped start-up on the bench folders (hooks, settings, banks, MIDI on the loopback),
// ending with the first window shown; returns it.
// The shipped start-up, with the connection to the instrument on backEnd (none given: on the
// loopback of the Folders in use).
QWidget* StartEditor(std::unique_ptr<MidiBackEnd> backEnd = {});
// What the splash does when its time is up: the main editor window opens and the splash closes.
void OpenMainWindow(QWidget* splash);
}

// Every benchmark is declared with this: its runs start from a fresh state.
#define ZOR_BENCHMARK(fn) BENCHMARK(fn)->Setup(BenchSupport::Fresh)->Teardown(BenchSupport::Fresh)
