#pragma once
#include "base/Bytes.h"
#include "platform/LoopbackMidi.h"
#include "platform/MidiStreamSplitter.h"
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The editor as the fuzz targets meet it: started once per process through the shipped
// start-up (hooks, file types, App::EventOpen) on temporary folders, with its MIDI back
// end on a loopback system that has an instrument and a keyboard controller.
namespace fuzz {

struct Editor {
    std::string appDir;    // executable folder: settings files
    std::string configDir; // preferences folder: whole-data file
    std::string scratch;   // files the targets open through the file dialogs
    std::shared_ptr<platform::LoopbackHub> hub;
    std::shared_ptr<platform::LoopbackSource> instrument; // what the instrument sends
    std::shared_ptr<platform::LoopbackSource> keys;       // the keyboard controller
    std::shared_ptr<platform::LoopbackDestination> toInstrument;
    // What reaches the instrument is cut into whole messages as the RtMidi output does.
    std::unique_ptr<platform::MidiStreamSplitter> output;
    size_t sentMessages = 0;
    size_t largestSent = 0;
    // The next file dialog answers with this path (empty: cancelled).
    std::string dialogAnswer;
};

// Starts the editor on the first call; later calls return it.
Editor& StartEditor();
// The QApplication the widgets and timers need (offscreen).
void EnsureQt();

// The pieces one after the other.
Bytes Join(std::initializer_list<Bytes> pieces);
// Writes bytes to a file (whole).
void WriteFile(const std::string& path, const Bytes& bytes);
Bytes ReadFile(const std::string& path);

// A reader over the fuzz input.
class Input {
public:
    Input(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool Empty() const { return p_ >= end_; }
    size_t Left() const { return size_t(end_ - p_); }
    uint8_t Byte() { return Empty() ? 0 : *p_++; }
    Bytes Take(size_t n)
    {
        n = std::min(n, Left());
        Bytes out(p_, p_ + n);
        p_ += n;
        return out;
    }
    Bytes Rest() { return Take(Left()); }
    // The bytes up to the next separator (dropped) or the end.
    Bytes Until(uint8_t separator);

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

} // namespace fuzz
