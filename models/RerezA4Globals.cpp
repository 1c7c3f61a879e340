#include "model/RunState.h"
#include "model/EditSession.h"
#include "model/StartValues.h"
#include "models/RerezA4Globals.h"
#include "midi/InstrumentGlobals.h"
#include "midi/ChannelSelector.h"
#include "midi/MidiSetup.h"
#include "midi/PlayState.h"
#include <iterator>

namespace RerezA4Globals {
using InstrumentGlobals::Count;

namespace {
enum class Kind { None, Slider, Channel, Popup, Check };

struct Setting {
    Kind Type;
    int Send;       // NRPN number it goes out as, -1: not sent
    int Receive;    // NRPN number the instrument reports it as, -1: none
    int64_t Min, Max;
    int Offset;     // shown as value less this
};

// By global index. MIDI out select goes out as 406 but comes back as 405.
constexpr Setting Settings[25] = {
    {Kind::Slider, 384, 384, 0, 24, 12},  // master transpose
    {Kind::Slider, 385, 385, 0, 100, 50}, // master fine tune
    {Kind::Channel, 386, 386, 0, 16, 0},  // MIDI channel
    {Kind::Popup, 388, 388, 0, 3, 0},     // MIDI clock select
    {Kind::Popup, 390, 390, 0, 2, 0},     // parameter send
    {Kind::Popup, 391, 391, 0, 3, 0},     // parameter receive
    {Kind::Check, 394, 394, 0, 1, 0},     // MIDI controller send and receive
    {Kind::Check, 395, 395, 0, 1, 0},     // MIDI SysEx send and receive
    {Kind::Popup, 406, 405, 0, 1, 0},     // MIDI out select
    {Kind::Popup, 387, 387, 0, 6, 0},     // poly chain
    {Kind::Check, 389, 389, 0, 1, 0},     // local control
    {Kind::Popup, 400, 400, 0, 1, 0},     // audio out
    {Kind::Popup, 404, 404, 0, 2, 0},     // pot mode
    {Kind::Popup, 397, 397, 0, 3, 0},     // damper polarity
    {Kind::Popup, 396, 396, 0, 5, 0},     // pedal
    {Kind::Check, 393, 393, 0, 1, 0},     // pressure enable
    {Kind::Popup, 399, 399, 0, 3, 0},     // pressure curve
    {Kind::Popup, 398, 398, 0, 3, 0},     // velocity curve
    {Kind::Popup, 414, 414, 0, 1, 0},     // arpeggiator latch mode
    {Kind::None, -1, -1, 0, 127 + 16 * 127, 0}, // no setting: what a dump pair can carry
    {Kind::None, -1, -1, 0, 28, 14},      // balance tweak: its slider lies outside the window
    // Balance tweaks 1 to 4: hidden controls, no number either way.
    {Kind::Slider, -1, -1, 0, 28, 14},
    {Kind::Slider, -1, -1, 0, 28, 14},
    {Kind::Slider, -1, -1, 0, 28, 14},
    {Kind::Slider, -1, -1, 0, 28, 14},
};

const Setting* SettingAt(int64_t index)
{
    return index >= 0 && index < int64_t(std::size(Settings)) ? &Settings[index] : nullptr;
}

// The row of one index: its control (and for the channel, the editor's sending channel and
// the MIDI setup window's selector). A value outside the setting's range sets nothing.
void ShowRow(EditSession& session, int64_t index)
{
    const Setting* s = SettingAt(index);
    if (!s || s->Type == Kind::None)
        return;
    const int64_t v = session.MainPar()[size_t(index)];
    const int i = int(index);
    switch (s->Type) {
    case Kind::Check:
        emit session.GlobalCheckShown(i, v == 1);
        return;
    default:
        break;
    }
    if (!InRange(index, v))
        return;
    switch (s->Type) {
    case Kind::Slider:
        emit session.GlobalSliderShown(i, int(v));
        emit session.GlobalLabelShown(i, QString::fromStdString(ValueText(index, v)));
        break;
    case Kind::Channel:
        session.SetChannel(v == 0 ? 0 : int(v) - 1);
        emit session.GlobalPopupRowShown(i, int(v));
        emit session.Requests().ChannelShown(int(v));
        break;
    case Kind::Popup:
        emit session.GlobalPopupRowShown(i, int(v));
        break;
    default:
        break;
    }
}
}

int SendNumber(int64_t index)
{
    const Setting* s = SettingAt(index);
    return s ? s->Send : -1;
}

int ReceivedIndex(int64_t number)
{
    if (number < 384 || number > 414)
        return -1;
    for (size_t i = 0; i < std::size(Settings); ++i)
        if (Settings[i].Receive == number)
            return int(i);
    return -1;
}

bool InRange(int64_t index, int64_t value)
{
    const Setting* s = SettingAt(index);
    return s && value >= s->Min && value <= s->Max;
}

std::string ValueText(int64_t index, int64_t value)
{
    const Setting* s = SettingAt(index);
    return std::to_string(value - (s ? s->Offset : 0));
}

void MainParameter(EditSession& session, int64_t index, int64_t value)
{
    if (index < 0 || index >= int64_t(Count))
        return;
    session.MainPar()[size_t(index)] = value;
    if (session.GlobalsShown() && session.Quiet() == 1)
        ShowRow(session, index);
    if (session.Quiet() != 1) {
        const int number = SendNumber(index);
        if (number >= 0)
            session.SendNrpn(number, value);
    }
}

void MainParameterMap(EditSession& session, int64_t number, int64_t value)
{
    const int index = ReceivedIndex(number);
    if (index < 0 || !InRange(index, value))
        return;
    MainParameter(session, index, value);
}

void DisplayMain(EditSession& session)
{
    if (session.Quiet() != 1 || !session.GlobalsShown())
        return;
    for (int64_t i = 0; i <= 24; ++i)
        ShowRow(session, i);
}

std::vector<std::string> PopupItems(int64_t index)
{
    switch (index) {
    case 2: {
        std::vector<std::string> rows = {"All Channels"};
        for (int n = 1; n <= 16; ++n)
            rows.push_back("Channel " + std::to_string(n));
        return rows;
    }
    case 3: return {"Internal", "Internal with send", "External", "External with send"};
    case 4: return {"NRPN", "CC", "Off"};
    case 5: return {"All", "NRPN only", "CC only", "Off"};
    case 8: return {"MIDI Out", "MIDI Thru"};
    case 9: return {"Off", "Out 1", "Out 4", "Out 5", "Out 8", "Out 12", "Out 16"};
    case 11: return {"Stereo", "Mono"};
    case 12: return {"Relative", "PassThru", "Jump"};
    case 13: return {"Sustain Normally Open", "Sustain Normally Closed", "Arp Latch Normally Open",
                     "Arp Latch Normally Closed"};
    case 14: return {"Foot Control", "Breath", "Expression", "Volume", "LP Filter", "LP Filter Half"};
    case 16:
    case 17: return {"1", "2", "3", "4"};
    case 18: return {"Normal", "ReLatch"};
    default: return {};
    }
}

const GlobalRoutines Routines = {DisplayMain, MainParameter, MainParameterMap, InstrumentGlobals::SetMidiChan, PopupItems};
}
