#pragma once
#include "base/Bytes.h"
#include "model/GlobalRoutines.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class EditSession;

// The instrument's global settings: the editor's copy of them, the global dump, the MIDI
// channel change, and on the x4 the NRPN numbers of single settings both ways and the
// display of the copy in the global settings window.
namespace InstrumentGlobals {
class X4Controls;

inline constexpr size_t Count = 51;

// The session's copy of the settings and its open global windows.
struct State {
    // Raw values by global parameter index 0..50; a dump fills 0..20 (0..16 on the Desktop).
    std::array<int64_t, Count> MainPar{};
    // The open global windows of the x4, the Desktop and the Keyboard, while they are open.
    X4Controls* X4Window = nullptr;
    X4Controls* DKWindow = nullptr;
    X4Controls* KBWindow = nullptr;
};
State& Of(EditSession& session);

// Reads a received global parameter dump (F0 01 <model> 0F, value pairs low nibble first, F7)
// into MAIN_PAR, then refreshes the global settings window. A dump of another model than the
// editor's, or too short to carry every value before its F7, is ignored.
void MainDump(EditSession& session, const Bytes& message);

// Makes channel (0 = all channels, 1..16) the editor's MIDI channel and sends it
// to the instrument as its global MIDI channel.
void SetMidiChan(EditSession& session, int channel);

// ---- x4 ----

// NRPN number that sends global index (384..414), or -1 for an index that is not sent.
int SendNumberX4(int64_t index);
// Global index that a received NRPN number sets, or -1 for a number that sets none.
int ReceivedIndexX4(int64_t number);
// Whether value lies in the range the setting of index takes (0..50; false beyond).
bool InRangeX4(int64_t index, int64_t value);

// One change of a global setting: stored; shown while the window is open and sending is
// suppressed; sent as its NRPN when sending is not suppressed.
void MainParameterX4(EditSession& session, int64_t index, int64_t value);
// A global NRPN received from the instrument: a number without a setting, or a value outside
// the setting's range, changes nothing.
void MainParameterMapX4(EditSession& session, int64_t number, int64_t value);
// Sets every control of the open window from MAIN_PAR (only while sending is suppressed).
void DisplayMainX4(EditSession& session);

// Items of the pop-up menu of global index (empty for an index without one).
std::vector<std::string> PopupItemsX4(int64_t index);
// What the value label beside the slider of index shows for a slider value.
std::string ValueTextX4(int64_t index, int64_t value);

// The controls of the open x4 window, as the display sets them. The window registers itself
// in its session's X4Window while it is open.
class X4Controls {
public:
    virtual ~X4Controls() = default;
    virtual void SetSlider(int index, int value) = 0;
    virtual void SetValueLabel(int index, const std::string& text) = 0;
    virtual void SetPopupRow(int index, int row) = 0;
    virtual void SetChecked(int index, bool on) = 0;
};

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
    X4Controls* State::*Registry; // where the routines find the open window
    int64_t WarnOffIndex;         // the check box that asks before it goes off, -1: none
    int64_t LastLabelledSlider;   // sliders up to this index update their label
    bool ReturnPressesOK;
};

// ---- Desktop ----

// Shows MAIN_PAR 0..9 in the open window (only while sending is suppressed).
void DisplayMainDk(EditSession& session);
// One change made in the editor: stored; shown while the window is open and sending is
// suppressed, else sent as its NRPN. A channel change moves the editor to that channel too.
void MainParameterDk(EditSession& session, int64_t index, int64_t value);
// A global NRPN received from the instrument: stored and shown; a number without a setting
// (403 among them) changes nothing.
void MainParameterMapDk(EditSession& session, int64_t number, int64_t value);
std::vector<std::string> PopupItemsDK(int64_t index);

// ---- Keyboard ----

void DisplayMainKb(EditSession& session);
void MainParameterKb(EditSession& session, int64_t index, int64_t value);
void MainParameterMapKb(EditSession& session, int64_t number, int64_t value);
// The window's or the MIDI setup window's channel choice: kept as MAIN_PAR 2, then SetMidiChan.
void ChannelChangeKB(EditSession& session, int channel);
std::vector<std::string> PopupItemsKB(int64_t index);

// The open Desktop and Keyboard windows register in DKWindow and KBWindow, as the x4's does.

// ---- Each model's routines (its model object hands them out) ----

using Variant = GlobalRoutines;
extern const Variant VariantDK;
extern const Variant VariantKB;
extern const Variant VariantX4;
}
