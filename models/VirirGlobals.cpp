#include "model/RunState.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "models/VirirGlobals.h"
#include "midi/InstrumentGlobals.h"
#include "models/RerezA4Globals.h"
#include "model/ParameterPathsState.h"
#include "midi/PlayState.h"
#include "midi/ChannelSelector.h"
#include "midi/MidiSetup.h"
#include <algorithm>

namespace {
using InstrumentGlobals::Count;

enum class Kind { Slider, Channel, Popup, Check };

struct Row {
    int Index;
    Kind Type;
    int Send;    // NRPN number it goes out as
    int Receive; // NRPN number that sets it, -1: none
    int Offset;  // a slider's label shows the value less this
};

// The Desktop's balance tweak goes out as 403, but a received 403 sets nothing.
constexpr Row RowsDK[] = {
    {0, Kind::Slider, 384, 384, 12},  {1, Kind::Slider, 385, 385, 50}, {2, Kind::Channel, 386, 386, 0},
    {3, Kind::Popup, 388, 388, 0},    {4, Kind::Popup, 390, 390, 0},   {5, Kind::Popup, 391, 391, 0},
    {6, Kind::Check, 394, 394, 0},    {7, Kind::Check, 395, 395, 0},   {8, Kind::Popup, 405, 405, 0},
    {9, Kind::Popup, 406, 406, 0},    {14, Kind::Popup, 396, 396, 0},  {20, Kind::Slider, 403, -1, 14},
    {21, Kind::Check, 392, 392, 0},
};

// Shown in display order; 18 and 19 come with the dump but have no row.
constexpr Row RowsKB[] = {
    {0, Kind::Slider, 384, 384, 12}, {1, Kind::Slider, 385, 385, 50}, {2, Kind::Channel, 386, 386, 0},
    {3, Kind::Popup, 388, 388, 0},   {4, Kind::Popup, 390, 390, 0},   {5, Kind::Popup, 391, 391, 0},
    {6, Kind::Check, 394, 394, 0},   {7, Kind::Check, 395, 395, 0},   {8, Kind::Popup, 406, 406, 0},
    {9, Kind::Popup, 387, 387, 0},   {10, Kind::Check, 389, 389, 0},  {11, Kind::Popup, 400, 400, 0},
    {12, Kind::Popup, 404, 404, 0},  {13, Kind::Popup, 397, 397, 0},  {14, Kind::Popup, 396, 396, 0},
    {15, Kind::Check, 393, 393, 0},  {16, Kind::Popup, 399, 399, 0},  {17, Kind::Popup, 398, 398, 0},
    {20, Kind::Slider, 403, 403, 14},
};

template <size_t N>
const Row* RowOf(const Row (&rows)[N], int64_t index)
{
    for (const Row& r : rows)
        if (r.Index == index)
            return &r;
    return nullptr;
}

template <size_t N>
const Row* RowReceiving(const Row (&rows)[N], int64_t number)
{
    for (const Row& r : rows)
        if (r.Receive >= 0 && r.Receive == number)
            return &r;
    return nullptr;
}

bool Storable(int64_t index) { return index >= 0 && index < int64_t(Count); }

// Sets the editor's sending channel from a channel value (0 all channels, 1..16); a value
// beyond them would leave the channels there are, so it sets none.
void FollowChannel(EditSession& session, int64_t v)
{
    if (v >= 0 && v <= 16)
        session.SetChannel(v == 0 ? 0 : int(v) - 1);
}

// Puts the stored value of one row into the window's controls (and, for the channel, into the
// editor's sending channel and the MIDI setup window's selector).
void ShowRow(EditSession& session, const Row& r)
{
    const int64_t v = session.MainPar()[size_t(r.Index)];
    const int index = int(r.Index);
    switch (r.Type) {
    case Kind::Slider:
        emit session.GlobalSliderShown(index, int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)));
        emit session.GlobalLabelShown(index, QString::fromStdString(std::to_string(v - r.Offset)));
        break;
    case Kind::Channel:
        FollowChannel(session, v);
        if (v >= 0 && v <= 16)
            emit session.GlobalPopupRowShown(index, int(v));
        if (v >= 0 && v <= 16)
            emit session.Requests().ChannelShown(int(v));
        break;
    case Kind::Popup:
        if (v >= 0 && v <= 127)
            emit session.GlobalPopupRowShown(index, int(v));
        break;
    case Kind::Check:
        emit session.GlobalCheckShown(index, v == 1);
        break;
    }
}

bool Filling(EditSession& session) { return session.GlobalsShown() && session.Quiet() == 1; }

// ---- Desktop ----

void DisplayMainDk(EditSession& session)
{
    if (session.Quiet() != 1 || !session.GlobalsShown())
        return;
    for (int64_t i = 0; i <= 9; ++i)
        ShowRow(session, *RowOf(RowsDK, i));
}

void MainParameterDk(EditSession& session, int64_t index, int64_t value)
{
    if (!Storable(index))
        return;
    session.MainPar()[size_t(index)] = value;
    const Row* r = RowOf(RowsDK, index);
    if (Filling(session) && r && (index <= 9 || index == 20))
        ShowRow(session, *r);
    if (session.Quiet() == 1 || !r)
        return;
    session.SendNrpn(r->Send, value);
    // The instrument listens on the new channel from now on: so does the editor.
    if (index == 2)
        FollowChannel(session, value);
}

void MainParameterMapDk(EditSession& session, int64_t number, int64_t value)
{
    const Row* r = RowReceiving(RowsDK, number);
    if (!r)
        return;
    session.MainPar()[size_t(r->Index)] = value;
    if (Filling(session))
        ShowRow(session, *r);
}

std::vector<std::string> PopupItemsDK(int64_t index)
{
    switch (index) {
    case 2:
    case 3:
    case 4:
    case 5: return RerezA4Globals::PopupItems(index); // channel, clock, send and receive lists as on the x4
    case 8: return {"Stereo", "Mono"};
    case 9: return {"MIDI Out", "MIDI Thru"};
    case 14: return {"Normal", "Arp"};
    default: return {};
    }
}

// ---- Keyboard ----

void DisplayMainKb(EditSession& session)
{
    if (session.Quiet() != 1 || !session.GlobalsShown())
        return;
    for (const Row& r : RowsKB)
        ShowRow(session, r);
}

void MainParameterKb(EditSession& session, int64_t index, int64_t value)
{
    if (!Storable(index))
        return;
    session.MainPar()[size_t(index)] = value;
    const Row* r = RowOf(RowsKB, index);
    if (!r)
        return;
    if (Filling(session))
        ShowRow(session, *r);
    if (session.Quiet() != 1)
        session.SendNrpn(r->Send, value);
}

void MainParameterMapKb(EditSession& session, int64_t number, int64_t value)
{
    if (const Row* r = RowReceiving(RowsKB, number))
        MainParameterKb(session, r->Index, value);
}

void ChannelChangeKB(EditSession& session, int channel)
{
    if (channel < 0 || channel > 16)
        return;
    // Kept, so that the next showing of the stored settings leaves the editor on this channel.
    session.MainPar()[2] = channel;
    InstrumentGlobals::SetMidiChan(session, channel);
}

std::vector<std::string> PopupItemsKB(int64_t index)
{
    // The x4's lists, apart from the damper polarity; the Keyboard has no latch mode row.
    switch (index) {
    case 13: return {"-", "+", "Arp +", "Arp -"};
    case 18: return {};
    default: return RerezA4Globals::PopupItems(index);
    }
}

void ChannelDk(EditSession& session, int channel) { MainParameterDk(session, 2, channel); }
}

namespace VirirGlobals {
const GlobalRoutines Desktop = {DisplayMainDk, MainParameterDk, MainParameterMapDk, ChannelDk, PopupItemsDK};
const GlobalRoutines Keyboard = {DisplayMainKb, MainParameterKb, MainParameterMapKb, ChannelChangeKB, PopupItemsKB};
}
