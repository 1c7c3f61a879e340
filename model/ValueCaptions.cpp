#include "model/ValueCaptions.h"
#include "model/ModelProfile.h"

#include "model/ParameterPathsState.h"

#include <array>

namespace ValueCaptions {

namespace {

std::string Dec(int64_t v) { return std::to_string(v); }

// Text of v in a list of consecutive names starting at 0; "*/*" outside.
template <size_t N>
std::string FromList(const std::array<const char*, N>& names, int64_t v)
{
    // Tested while v is still signed: cast to size_t first, a negative value would become a huge
    // index.
    if (v < 0 || v >= int64_t(N))
        return Unnamed;
    return names[size_t(v)];
}

constexpr std::array<const char*, 12> SemitoneNames = {"C", "C#", "D", "D#", "E", "F",
                                                       "F#", "G", "G#", "A", "A#", "B"};

// Destinations 0..46, shared by every destination list (44 depends on the model).
constexpr std::array<const char*, 47> CommonDestinations = {
    "OFF",          "Osc 1 Freq",   "Osc 2 Freq",       "Osc All Freq",      "Osc Mix",
    "Noise Level",  "Osc 1 Pulse Width", "Osc 2 Pulse Width", "Osc All PW",   "Low Pass",
    "Resonance",    "Audio Mod",    "VCA Level",        "Output Pan",        "LFO 1 Freq",
    "LFO 2 Freq",   "LFO 3 Freq",   "LFO 4 Freq",       "LFO All Freq",      "LFO 1 Amt",
    "LFO 2 Amt",    "LFO 3 Amt",    "LFO 4 Amt",        "LFO All Amt",       "Env 1 Amt",
    "Env 2 Amt",    "Env 3 Amt",    "Env All Amounts",  "Env 1 Attack",      "Env 2 Attack",
    "Env 3 Attack", "Env All Attacks", "Env 1 Decay",   "Env 2 Decay",       "Env 3 Decay",
    "Env All Decays", "Env 1 Release", "Env 2 Release", "Env 3 Release",     "Env All Releases",
    "Mod 1 Amt",    "Mod 2 Amt",    "Mod 3 Amt",        "Mod 4 Amt",         "",
    "Sub Osc 1",    "Sub Osc 2"};

// Names a modulation destination. Values 44, 47 and 48 are taken out first: 44 comes from the
// served model, and 47 and 48 from the caller, since they differ between the destination lists.
// The rest come from the common table.
std::string Destination(const ModelProfile& served, int64_t v, const char* at47, const char* at48)
{
    if (v < 0 || v > 48)
        return {};
    if (v == 44)
        return served.Source44;
    if (v == 47)
        return at47;
    if (v == 48)
        return at48;
    // Here v is 0..43, 45 or 46, so it lies within the 47 entries. The blank entry at 44 is not
    // read; it keeps 45 and 46 at their own index.
    return CommonDestinations[size_t(v)];
}

// Parameter names 0..108 (the numbering of the Desktop's table).
constexpr std::array<const char*, 109> ParameterNames = {
    "OSC1 FREQ", "OSC1 Fine Tune", "OSC1 Shape", "OSC1 Glide", "OSC1 Kbd On/Off", "Sub OSC 1",
    "OSC2 FREQ", "OSC2 Fine Tune", "OSC2 Shape", "OSC2 Glide", "OSC2 Kbd On/Off", "Sub OSC 2",
    "Sync Osc 2->1", "Glide Mode", "OSC Slop", "P-Bend Range", "Key Assign", "OSC 1->2 Mix",
    "Noise Level", "Audio In Volume", "Filter Frequency", "Resonance", "Filter Kbd Amount",
    "Filter Audio Mod", "Filter Poles", "Filter Env Amount", "Filter Vel Amount",
    "Filter Env Delay", "Filter Env Attack", "Filter Env Decay", "Filter Env Sustain",
    "Filter Env Release", "VCA Level", "VCA Env Amount", "VCA Vel Amount", "VCA Env Delay",
    "VCA Env Attack", "VCA Env Decay", "VCA Env Sustain", "VCA Env Release", "Preset Volume",
    "LFO 1 Freq", "LFO 1 Shape", "LFO 1 Amount", "LFO 1 Mod  Destin", "LFO 1 Key Sync",
    "LFO 2 Freq", "LFO 2 Shape", "LFO 2 Amount", "LFO 2 Mod  Destin", "LFO 2 Key Sync",
    "LFO 3 Freq", "LFO 3 Shape", "LFO 3 Amount", "LFO 3 Mod  Destin", "LFO 3 Key Sync",
    "LFO 4 Freq", "LFO 4 Shape", "LFO 4 Amount", "LFO 4 Mod  Destin", "LFO 4 Key Sync",
    "Env 3 Mod Destin", "Env 3 Amount", "Env 3 Vel Amount", "Env 3 Delay", "Env 3 Attack",
    "Env 3 Decay", "Env 3 Sustain", "Env 3 Release", "Repeat Mode", "Mod 1 Source",
    "Mod 1 Amount", "Mod 1 Destination", "Mod 2 Source", "Mod 2 Amount", "Mod 2 Destination",
    "Mod 3 Source", "Mod 3 Amount", "Mod 3 Destination", "Mod 4 Source", "Mod 4 Amount",
    "Mod 4 Destination", "Mod Wheel Amt", "Mod Wheel  Dest", "Pressure Amount",
    "Pressure  Dest", "Breath Amount", "Breath  Destin", "Velocity Amount", "Velocity Dest",
    "Foot Cntr Amount", "Foot Cntr Dest", "Play Note", "Play Velocity", "Play Mode",
    "BMP Tempo", "Clock Divide", "Arp Mode", "Arp On/Off", "Sequencer Trigger",
    "Sequencer On/Off", "Sequence 1 Dest", "Sequence 2 Dest", "Sequence 3 Dest",
    "Sequence 4 Dest", "Knob 1", "Knob 2", "Knob 3", "Knob 4"};

}

// Values 0 to 3 are named shapes and higher ones are pulse widths counted from 4.
std::string OscShapeCaption(int64_t v)
{
    switch (v) {
    case 0: return "OFF";
    case 1: return "SAW";
    case 2: return "TRI";
    case 3: return "SAW/TRI";
    }
    // Pads the width to two digits: 4 gives "PW 00", 13 gives "PW 09" and 14 gives "PW 10". From
    // 104 on the number has three digits.
    if (v >= 14)
        return "PW " + Dec(v - 4);
    return "PW 0" + Dec(v - 4);
}

std::string GlideModeCaption(int64_t v)
{
    static constexpr std::array<const char*, 4> n = {"Fixed Rate", "Fixed Rate Auto", "Fixed Time",
                                                     "Fixed Time Auto"};
    return FromList(n, v);
}

// Plain numbers except for one band of 16 values that are named as steps.
std::string LfoFrequencyCaption(int64_t v)
{
    static constexpr std::array<const char*, 16> n = {"32 st",  "16 st",  "8 st",   "6 st",
                                                      "4 st",   "3 st",   "2 st",   "1.5 st",
                                                      "1 st",   "2/3 st", "1/2 st", "1/3 st",
                                                      "1/4 st", "1/6 st", "1/8 st", "1/16 st"};
    // The band starts at 151, so 151 is entry 0 ("32 st"), 159 is entry 8 ("1 st") and 166 is
    // entry 15 ("1/16 st"). Values above 166 are decimals again, like those below 151. The bounds
    // must move together with the length of the list.
    if (v >= 151 && v <= 166)
        return n[size_t(v - 151)];
    return Dec(v);
}

std::string LfoShapeCaption(int64_t v)
{
    static constexpr std::array<const char*, 5> n = {"Triangle", "Reverse Sawtooth", "Sawtooth",
                                                     "Pulse (square)", "Random"};
    return FromList(n, v);
}

std::string ModSourceCaption(int64_t v)
{
    static constexpr std::array<const char*, 23> n = {
        "OFF",           "Sequence Track 1", "Sequence Track 2", "Sequence Track 3", "Sequence Track 4",
        "LFO 1",         "LFO 2",            "LFO 3",            "LFO 4",            "Filter Envelope",
        "Amp Envelope",  "Envelope 3",       "Pitch Bend",       "Mod Wheel",        "Pressure",
        "MIDI Breath",   "MIDI Foot",        "MIDI Expression",  "Velocity",         "Note Number",
        "Noise",         "Env Follow",       "Peak Hold"};
    return FromList(n, v);
}

std::string ClockDivideCaption(int64_t v)
{
    static constexpr std::array<const char*, 13> names = {
        "Half Note",   "Quarter Note", "8th Note", "8th N 1/2S", "8th N FS", "8th N T", "16th N",
        "16th N 1/2S", "16th N S",     "16th N T", "32nd N",     "32nd N T", "64th N T"};
    return FromList(names, v);
}

std::string BendRangeCaption(int64_t v) { return "Range   " + Dec(v); }

std::string SeqTriggerCaption(int64_t v)
{
    static constexpr std::array<const char*, 6> n = {"Normal", "No Reset", "No Gate",
                                                     "No G/R", "Key Step", "Audio In"};
    return FromList(n, v);
}

std::string KeyModeCaption(int64_t v)
{
    static constexpr std::array<const char*, 6> n = {"Low Note ",     "Low Note RT",
                                                     "High Note ",    "High Note RT",
                                                     "Last Note Hit", "Last Note Hit RT"};
    return FromList(n, v);
}

std::string VoicesCaption(int64_t v)
{
    static constexpr std::array<const char*, 5> n = {"1 voice", "8 voice", "8 voice detune1",
                                                     "8 voice detune2", "8 voice detune3"};
    return FromList(n, v);
}

std::string ArpModeCaption(int64_t v)
{
    static constexpr std::array<const char*, 15> n = {
        "Up",           "Down",          "Up/Down",      "Assign",        "Random",
        "2 Oct Up",     "2 Oct Down",    "2 Oct Up/Down", "2 Oct Assign", "2 Oct Random",
        "3 Oct Up",     "3 Oct Down",    "3 Oct Up/Down", "3 Oct Assign", "3 Oct Random"};
    return FromList(n, v);
}

std::string PlaySwitchCaption(int64_t v)
{
    static constexpr std::array<const char*, 3> n = {"NORMAL", "TOGGLE", "AUDIO 1"};
    return FromList(n, v);
}

std::string VoiceAllocationCaption(int64_t v)
{
    static constexpr std::array<const char*, 3> n = {"8 Voice", "Stack", "Split"};
    return FromList(n, v);
}

std::string SeqStepCaption(int64_t v)
{
    if (v == 126)
        return "REST";
    if (v == 127)
        return "RESET";
    return Unnamed;
}

std::string UnisonModeCaption(int64_t v)
{
    static constexpr std::array<const char*, 5> n = {"1 Voice", "All Voices", "All Detune  1",
                                                     "All Detune 2", "All Detune  3"};
    return FromList(n, v);
}

std::string KeyAssignCaption(int64_t v)
{
    static constexpr std::array<const char*, 6> n = {"Low Note",  "Low Retrig",  "High Note",
                                                     "High Retrig", "Last Note", "Last Retrig"};
    return FromList(n, v);
}

// The five destination captions differ only in the names they pass for 47 and 48; every other
// value reads the same in all of them.
std::string DestinationCaption(const ModelProfile& served, int64_t v) { return Destination(served, v, "Feedback Gain", "Seq Slew"); }
std::string Seq1DestinationCaption(const ModelProfile& served, int64_t v) { return Destination(served, v, "Feedback Gain", "Seq 1 Slew"); }
std::string Seq3DestinationCaption(const ModelProfile& served, int64_t v) { return Destination(served, v, "Feedback Gain", "Seq 3 Slew"); }
// The same name is passed twice, so 47 and 48 read alike here and in the next caption.
std::string Seq1SlewDestinationCaption(const ModelProfile& served, int64_t v) { return Destination(served, v, "Sequencer 1 Slew", "Sequencer 1 Slew"); }
std::string Seq3SlewDestinationCaption(const ModelProfile& served, int64_t v) { return Destination(served, v, "Sequencer 3 Slew", "Sequencer 3 Slew"); }

// Splits 0..199 into bands. The tests run upward and each relies on the ones before it, so their
// order must stay.
std::string ParameterNameCaption(int64_t v)
{
    if (v < 0 || v > 199)
        return {};
    // The negative test above and this bound keep the index within the 109 names.
    if (v <= 108)
        return ParameterNames[size_t(v)];
    // 109..119 have no names of their own and share one text.
    if (v <= 119)
        return "  Reserved";
    // Four sequences of 16 steps start at 120; the quotient gives the sequence and the remainder
    // the step, both shown from 1. For example 120 is "Seq 1 Step 1", 151 is 31 past the start and
    // so "Seq 2 Step 16", and 183 is "Seq 4 Step 16".
    if (v <= 183)
        return "Seq " + Dec((v - 120) / 16 + 1) + " Step " + Dec((v - 120) % 16 + 1);
    // What is left is 184..199, which reads as characters 1 to 16.
    return NameCharacterCaption(v);
}

std::string NameCharacterCaption(int64_t n) { return "Name Character " + Dec(n - 183); }

std::string MainParDes(int64_t kind, int64_t value)
{
    // Only kind 999 has names here. ValueText passes that kind itself, and BuildClockMenu takes
    // its four entries from the same switch.
    if (kind != 999)
        return Dec(value);
    switch (value) {
    case 0: return "Internal";
    case 1: return "Internal-Sent";
    case 2: return "External";
    case 3: return "External-Sent";
    }
    return {};
}

// Splits a note into octave and semitone. 61 has octave 5 and step 1, so it reads "C#5"; note 0 is
// "C0".
std::string KeyListCol(int64_t note)
{
    const int64_t octave = note / 12; // truncates toward zero
    const int64_t step = note - 12 * octave;
    // The division truncates, so a negative note can leave a negative step, which must not index
    // the table: -1 has octave 0 and step -1 and gives an empty text.
    if (step < 0)
        return {};
    return std::string(SemitoneNames[size_t(step)]) + Dec(octave);
}

// Works like KeyListCol but with 24 quarter tones to the octave, so two neighbouring values share
// a semitone name.
std::string KeyListCap(int64_t value)
{
    const int64_t octave = value / 24;
    const int64_t step = value - 24 * octave;
    if (step < 0)
        return {};
    std::string name = SemitoneNames[size_t(step / 2)];
    // An odd step lies a quarter tone above its semitone. Value 51 has octave 2 and step 3: 3 / 2
    // picks "C#", the odd step adds "+", and the result is "C#+2".
    if (step % 2)
        name += "+";
    return name + Dec(octave);
}

// The one place that ties a caption kind to its text. BuildParameterMenu calls it for each value
// of a menu, so a change to a case here also changes the menu of that kind. A new kind needs a
// case, or it shows bare numbers.
std::string ValueText(const ModelProfile& served, int64_t kind, int64_t v)
{
    switch (kind) {
    case 0: return KeyListCol(v);
    // Stored from 0 with the centre at 50: 0 reads "-50", 50 reads "0" and 100 reads "50".
    case 1: return Dec(v - 50);
    case 2: return OscShapeCaption(v);
    case 11: return GlideModeCaption(v);
    // Stored with the centre at 127: 0 reads "-127", 127 reads "0" and 254 reads "127". Kinds 66
    // and 81 below use the same offset.
    case 20: return Dec(v - 127);
    case 37: return LfoFrequencyCaption(v);
    case 38: return LfoShapeCaption(v);
    case 40:
    // Kinds 40 and 400 read the same here, but BuildDestinationMenu adds the feedback entries for
    // 400 and not for 40.
    case 400: return DestinationCaption(served, v);
    case 401: return Seq1DestinationCaption(served, v);
    case 403: return Seq3DestinationCaption(served, v);
    case 441: return Seq1SlewDestinationCaption(served, v);
    case 442: return Seq3SlewDestinationCaption(served, v);
    case 65: return ModSourceCaption(v);
    case 66:
    case 81: return Dec(v - 127);
    case 91: return Dec(v) + " bpm";
    case 92: return ClockDivideCaption(v);
    case 93: return BendRangeCaption(v);
    case 94: return SeqTriggerCaption(v);
    case 95: return KeyModeCaption(v);
    case 96: return VoicesCaption(v);
    case 97: return ArpModeCaption(v);
    case 105: return ParameterNameCaption(v);
    case 111: return KeyListCol(v);
    case 113: return PlaySwitchCaption(v);
    case 119: return VoiceAllocationCaption(v);
    case 120: return SeqStepCaption(v);
    case 184: return NameCharacterCaption(184);
    case 500: return UnisonModeCaption(v);
    case 501: return KeyAssignCaption(v);
    case 999: return MainParDes(999, v);
    }
    return Dec(v);
}

}
