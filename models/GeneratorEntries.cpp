/*
 * Expands compact runs of descriptions into flat generator entry lists, one for each model. A run
 * states its first byte and its group once, and its entries count up from there; the runs follow
 * one another, so an entry's index comes from its place in the whole list and not from its byte.
 * Two models share one set of runs, and the Keyboard then replaces some texts by index. Each call
 * builds a new vector, which the caller owns.
 */
#include "models/GeneratorEntries.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace {
// One run of entries of one group whose parameter bytes rise by one from entry to entry.
struct Run {
    // The byte of the first text in Desc; {40, 5, {"Pan Spread", "Volume"}} yields bytes 40 and
    // 41.
    int64_t FirstByte;
    // Given to each entry of the run. A group whose bytes are not consecutive takes several runs:
    // group 2 of the x4 list has one from 12 and one from 16, so byte 15 gets no entry.
    int64_t Group;
    // The number of texts is the number of entries. Adding or removing one shifts the bytes of the
    // texts after it in this run and the indices of all entries in later runs.
    std::initializer_list<const char*> Desc;
};

// The x4 list's parameter entries in entry order (the order is stored in the settings
// files and the XY pad's presets, so it must not change).
const std::initializer_list<Run> X4Runs = {
    {0, 0, {"Osc 1 Freq", "Osc 1 Fine", "Osc 1 Shape/PW", "Osc 1 Glide", "Osc 1 Keyboard", "Osc 1 Sub"}},
    {6, 1, {"Osc 2 Freq", "Osc 2 Fine", "Osc 2 Shape/PW", "Osc 2 Glide", "Osc 2 Keyboard", "Osc 2 Sub"}},
    {12, 2, {"Sync Osc 2->1", "Glide Mode", "Osc Slop"}},
    {16, 2, {"Mix", "Noise", "Feedback Amt", "Feedback Gain"}},
    {20, 3, {"Frequency", "Resonance", "LPF Key Amount", "LPF Audio Mod", "LPF 4 Pole", "LPF Amount", "LPF Velocity"}},
    {27, 4, {"LPF Env Delay", "LPF Env Attack", "LPF Env Decay", "LPF Env Sustain", "LPF Env Release"}},
    {32, 5, {"VCA Level", "VCA Env Amount", "VCA Velocity"}},
    {40, 5, {"Pan Spread", "Volume"}},
    {35, 6, {"VCA Env Delay", "VCA Env Attack", "VCA Env Decay", "VCA Env Sustain", "Release"}},
    {62, 7, {"Env 3 Destination", "Env 3 Amount", "Env 3 Velocity", "Env 3 Delay", "Env 3 Attack", "Decay",
             "Sustain", "Env 3 Release", "Env 3 Repeat Mode "}},
    {42, 8, {"LFO 1 Frequency", "LFO 1 Shape", "LFO 1 Amount", "LFO 1 Destination", "LFO 1 Sync"}},
    {47, 9, {"LFO 2 Frequency", "LFO 2 Shape", "LFO 2 Amount", "LFO 2 Destination", "LFO 2 Sync"}},
    {52, 10, {"LFO 3 Frequency", "LFO 3 Shape", "LFO 3 Amount", "LFO 3 Destination", "LFO 3 Sync"}},
    {57, 11, {"LFO 4 Frequency", "LFO 4 Shape", "LFO 4 Amount", "LFO 4 Destination", "LFO 4 Sync"}},
    {83, 12, {"Mod Wheel Amount", "Mod Wheel Destination", "Pressure Amount", "Pressure Destination",
              "Breath Amount", "Breath Destination", "Velocity Amount", "Velocity Destination", "Foot Pd Amount",
              "Foot Pd Destination"}},
    {71, 13, {"Mod 1 Source", "Mod 1 Amount", "Mod 1 Dest", "Mod 2 Source", "Mod 2 Amount", "Mod 2 Dest",
              "Mod 3 Source", "Mod 3 Amount", "Mod 3 Dest", "Mod 4 Source", "Mod 4 Amount", "Mod 4 Dest"}},
    {103, 14, {"Arp Mode", "Arp On/Off"}},
    {105, 15, {"Sequencer Trigger", "Sequencer On/Off", "Sequence 1 Dest", "Sequence 2 Dest", "Sequence 3 Dest",
               "Sequence 4 Dest"}},
    {101, 20, {"BPM Tempo", "Clock Divide"}},
    {93, 21, {"Unison Mode", "Unison Assign", "Unison ON/OFF"}},
};

// The Desktop list: its own bytes (third envelope from 61, no unison), same shape.
const std::initializer_list<Run> DesktopRuns = {
    {0, 0, {"Osc 1 Freq", "Osc 1 Fine", "Osc 1 Shape/PW", "Osc 1 Glide", "Osc 1 Keyboard", "Osc 1 Sub"}},
    {6, 1, {"Osc 2 Freq", "Osc 2 Fine", "Osc 2 Shape/PW", "Osc 2 Glide", "Osc 2 Keyboard", "Osc 2 Sub"}},
    {12, 2, {"Sync Osc 2->1", "Osc Glide Mode", "Osc Slop"}},
    {17, 2, {"Osc Mix", "Noise", "Ext In Volume"}},
    {20, 3, {"LPF Frequency", "LPF Resonance", "LPF Key Amt", "LPF Audio Mod", "LPF 4 Pole", "LPF Env Amount",
             "LPF Velocity"}},
    {27, 4, {"LPF Env Delay", "LPF Env Attack", "LPF Env Decay", "LPF Env Sustain", "LPF Env Release"}},
    {32, 5, {"VCA Level", "VCA Env Amount", "VCA Velocity"}},
    {40, 5, {"Volume"}},
    {35, 6, {"VCA Env Delay", "VCA Env Attack", "VCA Env Decay", "VCA Env Sustain", "VCA Env Release"}},
    {61, 7, {"Env 3 Destination", "Env 3 Amount", "Env 3 Velocity", "Env 3 Delay", "Env 3 Attack", "Env 3 Decay",
             "Env 3 Sustain", "Env 3 Release", "Env 3 Repeat Mode "}},
    {41, 8, {"LFO 1 Frequency", "LFO 1 Shape", "LFO 1 Amount", "LFO 1 Destination", "LFO 1 Sync"}},
    {46, 9, {"LFO 2 Frequency", "LFO 2 Shape", "LFO 2 Amount", "LFO 2 Destination", "LFO 2 Sync"}},
    {51, 10, {"LFO 3 Frequency", "LFO 3 Shape", "LFO 3 Amount", "LFO 3 Destination", "LFO 3 Sync"}},
    {56, 11, {"LFO 4 Frequency", "LFO 4 Shape", "LFO 4 Amount", "LFO 4 Destination", "LFO 4 Sync"}},
    {82, 12, {"Mod Wheel Amount", "Mod Wheel Destination", "Pressure Amount", "Pressure Destination",
              "Breath Amount", "Breath Destination", "Velocity Amount", "Velocity Destination", "Foot Pd Amount",
              "Foot Pd Destination"}},
    {70, 13, {"Mod 1 Source", "Mod 1 Amount", "Mod 1 Dest", "Mod 2 Source", "Mod 2 Amount", "Mod 2 Dest",
              "Mod 3 Source", "Mod 3 Amount", "Mod 3 Dest", "Mod 4 Source", "Mod 4 Amount", "Mod 4 Dest"}},
    {97, 14, {"Arp Mode", "Arp On/Off"}},
    {99, 15, {"Sequencer Trigger", "Sequencer On/Off", "Sequence 1 Dest", "Sequence 2 Dest", "Sequence 3 Dest",
              "Sequence 4 Dest"}},
    {95, 20, {"BPM Tempo", "Clock Divide"}},
};

// Where the Keyboard's descriptions differ from the x4's (same bytes, groups and order).
const std::initializer_list<std::pair<int64_t, const char*>> KeyboardDesc = {
    {11, "Osc 2 Sub Osc"},     {13, "Osc Glide Mode"},    {24, "LPF Env Amount"}, {40, "VCA Env Release"},
    {46, "Env 3 Decay"},       {47, "Env 3 Sustain"},     {80, "Mod 1  Source"},  {82, "Mod 1 Destination"},
    {85, "Mod 2  Destination"}, {87, "Mod 3Amount"},      {88, "Mod 3 Destination"}, {91, "Mod 4 Destination"},
};

// Flattens the runs in the order they are written. ownDesc may be null; otherwise its pairs
// replace descriptions once the list is complete, and bytes and groups stay as the runs gave them.
std::vector<GeneratorList::Entry> Expand(const std::initializer_list<Run>& runs,
                                         const std::initializer_list<std::pair<int64_t, const char*>>* ownDesc)
{
    std::vector<GeneratorList::Entry> entries;
    for (const Run& run : runs) {
        // The count starts afresh with each run, so a run may go back to lower bytes: in the x4
        // list the run from 35 comes after the one from 40.
        int64_t byte = run.FirstByte;
        for (const char* d : run.Desc)
            entries.push_back({byte++, run.Group, d});
    }
    // The first number of a pair is an entry index, not a parameter byte. In the x4 list index 40
    // is the fifth text of the run from 35, so "VCA Env Release" lands on byte 39. Indices are not
    // checked against the list's size, and an entry inserted earlier in the runs would put the
    // replacements on the wrong parameters.
    if (ownDesc)
        for (const auto& [entry, desc] : *ownDesc)
            entries[size_t(entry)].Description = desc;
    return entries;
}
}

namespace GeneratorEntries {
std::vector<GeneratorList::Entry> A4() { return Expand(X4Runs, nullptr); }
// Built from the same runs as A4(), so a given index has the same byte and group in both lists. A
// change to X4Runs reaches both models, and the indices in KeyboardDesc must then be adjusted to
// match.
std::vector<GeneratorList::Entry> Keyboard() { return Expand(X4Runs, &KeyboardDesc); }
// This list has 100 entries where the x4's has 105, and equal indices need not mean equal
// parameters: index 17 is "Ext In Volume" at byte 19 here, but "Feedback Amt" at byte 18 in the x4
// list. An index stored for one model therefore can't be used for the other.
std::vector<GeneratorList::Entry> Desktop() { return Expand(DesktopRuns, nullptr); }
}
