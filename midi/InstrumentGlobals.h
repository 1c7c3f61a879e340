#pragma once
#include "base/Bytes.h"
#include "model/GlobalRoutines.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class EditSession;

// The instrument's global settings: the editor's copy of them, the global dump and the MIDI
// channel change. Each model's routines (its NRPN numbers both ways, the display of the copy
// in the window) live with its model object.
namespace InstrumentGlobals {

// The settings by global parameter index; the session keeps the copy (EditSession::MainPar).
inline constexpr size_t Count = 51;

// Reads a received global parameter dump (F0 01 <model> 0F, value pairs low nibble first, F7)
// into the session's copy, then refreshes the global settings window. A dump of another model than the
// editor's, or too short to carry every value before its F7, is ignored.
void MainDump(EditSession& session, const Bytes& message);

// Makes channel (0 = all channels, 1..16) the editor's MIDI channel and sends it
// to the instrument as its global MIDI channel.
void SetMidiChan(EditSession& session, int channel);

// A model's global settings window, as its model object gives it: the window's size and its
// controls in creation order, which is also the tab order.
struct WindowLayout {
    struct Row {
        char Array; // T caption, V slider, C pop-up, K check box, Q value label, 1 "OK", 2 "Get"
        int64_t Index;
        int Left, Top, Width, Height;
        const char* Text;
        int Min, Max, Initial;
        bool Shown;
        bool Enabled = true;
    };
    int Width, Height;
    const Row* Rows;
    size_t RowCount;
    int64_t WarnOffIndex;         // the check box that asks before it goes off, -1: none
    int64_t LastLabelledSlider;   // sliders up to this index update their label
    bool ReturnPressesOK;
};
}
