#include "models/KeyboardParamTable.h"
#include "model/ModelProfile.h"

namespace {
// Rows 0..110 of the a4 and the Keyboard (99 and 100 have none).
constexpr ParameterTable::RowLiteral Rows[] = {
    {0, "Osc 1 Freq", 20, 42, 65, 64, 0, 120, 3, 0, 0, 0, 0}, // oscillator 1 frequency
    {1, "Fine", 85, 42, 65, 64, 0, 100, 3, 1, 0, 0, 1}, // oscillator 1 fine tune
    {2, "Shape/PW", 150, 42, 65, 64, 0, 103, 3, 2, 0, 0, 2}, // oscillator 1 shape and pulse width
    {3, "Glide", 215, 42, 65, 64, 0, 127, 3, 3, 0, 0, 3}, // oscillator 1 glide
    {4, "Keyboard", 345, 72, 65, 32, 0, 1, 101, 4, 0, 0, 4}, // oscillator 1 keyboard tracking on or off
    {5, "Sub Osc 1", 500, 42, 65, 64, 0, 127, 3, 114, 0, 0, 114}, // oscillator 1 sub-oscillator level
    {6, "Osc 2 Freq", 20, 106, 65, 64, 0, 120, 3, 0, 0, 1, 5}, // oscillator 2 frequency
    {7, "Fine", 85, 106, 65, 64, 0, 100, 3, 1, 0, 1, 6}, // oscillator 2 fine tune
    {8, "Shape/PW", 150, 106, 65, 64, 0, 103, 3, 2, 0, 1, 7}, // oscillator 2 shape and pulse width
    {9, "Glide", 215, 106, 65, 64, 0, 127, 3, 3, 0, 1, 8}, // oscillator 2 glide
    {10, "Keyboard", 345, 136, 65, 32, 0, 1, 101, 9, 0, 1, 9}, // oscillator 2 keyboard tracking on or off
    {11, "Sub Osc 2", 500, 106, 65, 64, 0, 127, 3, 115, 0, 1, 115}, // oscillator 2 sub-oscillator level
    {12, "Sync Osc 2->1", 125, 22, 105, 16, 0, 1, 1, 10, 0, 2, 10}, // sync of oscillator 2 to 1
    {13, "Glide Mode", 395, 43, 100, 32, 0, 3, 0, 11, 120, 2, 11}, // glide mode
    {14, "Osc Slop", 410, 106, 65, 64, 0, 5, 3, 12, 0, 2, 12}, // oscillator slop
    {15, "Pitch Bend Range", 1017, 133, 110, 32, 0, 12, 0, 93, 110, 23, 93}, // pitch-bend range
    {16, "Mix", 280, 42, 65, 64, 0, 127, 3, 13, 0, 2, 13}, // oscillator mix
    {17, "Noise", 280, 106, 65, 64, 0, 127, 3, 14, 0, 2, 14}, // noise level
    {18, "Feedback Amt", 575, 42, 80, 64, 0, 127, 3, 222, 0, 2, 116}, // feedback amount
    {19, "Feedback Gain", 575, 106, 80, 64, 0, 127, 3, 222, 0, 2, 110}, // feedback gain
    {20, "Frequency", 20, 205, 65, 64, 0, 164, 3, 15, 0, 3, 15}, // filter frequency
    {21, "Resonance", 85, 205, 65, 64, 0, 127, 3, 16, 0, 3, 16}, // filter resonance
    {22, "Key Amt", 285, 205, 55, 64, 0, 127, 3, 17, 0, 3, 17}, // filter keyboard amount
    {23, "Audio Mod", 500, 269, 65, 64, 0, 127, 3, 18, 0, 3, 18}, // filter audio modulation
    {24, "4 Pole", 20, 285, 65, 32, 0, 1, 101, 19, 0, 3, 19}, // filter 4-pole mode
    {25, "Amount", 150, 205, 65, 64, 0, 254, 3, 20, 0, 3, 20}, // filter envelope amount
    {26, "Velocity", 215, 205, 65, 64, 0, 127, 3, 21, 0, 3, 21}, // filter envelope velocity amount
    {27, "Delay", 85, 269, 65, 64, 0, 127, 3, 22, 0, 4, 22}, // filter envelope delay
    {28, "Attack", 150, 269, 65, 64, 0, 127, 3, 23, 0, 4, 23}, // filter envelope attack
    {29, "Decay", 215, 269, 65, 64, 0, 127, 3, 24, 0, 4, 24}, // filter envelope decay
    {30, "Sustain", 280, 269, 65, 64, 0, 127, 3, 25, 0, 4, 25}, // filter envelope sustain
    {31, "Release", 345, 269, 65, 64, 0, 127, 3, 26, 0, 4, 26}, // filter envelope release
    {32, "VCA Level", 20, 368, 65, 64, 0, 127, 3, 27, 0, 5, 27}, // VCA level
    {33, "Amount", 85, 368, 65, 64, 0, 127, 3, 30, 0, 5, 30}, // VCA envelope amount
    {34, "Velocity", 150, 368, 65, 64, 0, 127, 3, 31, 0, 5, 31}, // VCA envelope velocity amount
    {35, "Delay", 20, 432, 65, 64, 0, 127, 3, 32, 0, 6, 32}, // VCA envelope delay
    {36, "Attack", 85, 432, 65, 64, 0, 127, 3, 33, 0, 6, 33}, // VCA envelope attack
    {37, "Decay", 150, 432, 65, 64, 0, 127, 3, 34, 0, 6, 34}, // VCA envelope decay
    {38, "Sustain", 215, 432, 65, 64, 0, 127, 3, 35, 0, 6, 35}, // VCA envelope sustain
    {39, "Release", 280, 432, 65, 64, 0, 127, 3, 36, 0, 6, 36}, // VCA envelope release
    {40, "Pan Spread", 435, 432, 65, 64, 0, 127, -1, 29, 0, 5, 28}, // pan spread
    {41, "Volume", 500, 432, 65, 64, 0, 127, 3, 29, 0, 5, 29}, // volume
    {42, "Frequency", 595, 531, 65, 62, 0, 166, 3, 37, 0, 8, 37}, // LFO 1 frequency
    {43, "Shape", 600, 594, 120, 32, 0, 4, 0, 38, 100, 8, 38}, // LFO 1 shape
    {44, "Amount", 658, 531, 65, 62, 0, 127, 3, 39, 0, 8, 39}, // LFO 1 amount
    {45, "Destination", 600, 625, 120, 32, 0, 47, 0, 400, 100, 8, 40}, // LFO 1 destination
    {46, "Sync", 648, 514, 66, 16, 0, 1, 1, 41, 0, 8, 41}, // LFO 1 key sync
    {47, "Frequency", 731, 531, 65, 62, 0, 166, 3, 37, 0, 9, 42}, // LFO 2 frequency
    {48, "Shape", 736, 594, 120, 32, 0, 4, 0, 38, 100, 9, 43}, // LFO 2 shape
    {49, "Amount", 794, 531, 65, 62, 0, 127, 3, 39, 0, 9, 44}, // LFO 2 amount
    {50, "Destination", 736, 625, 120, 32, 0, 47, 0, 400, 100, 9, 45}, // LFO 2 destination
    {51, "Sync", 784, 514, 65, 16, 0, 1, 1, 46, 0, 9, 46}, // LFO 2 key sync
    {52, "Frequency", 867, 531, 65, 62, 0, 166, 3, 37, 0, 10, 47}, // LFO 3 frequency
    {53, "Shape", 872, 594, 120, 32, 0, 4, 0, 38, 100, 10, 48}, // LFO 3 shape
    {54, "Amount", 930, 531, 65, 62, 0, 127, 3, 39, 0, 10, 49}, // LFO 3 amount
    {55, "Destination", 872, 625, 120, 32, 0, 47, 0, 400, 100, 10, 50}, // LFO 3 destination
    {56, "Sync", 920, 514, 65, 16, 0, 1, 1, 51, 0, 10, 51}, // LFO 3 key sync
    {57, "Frequency", 1003, 531, 65, 62, 0, 166, 3, 37, 0, 11, 52}, // LFO 4 frequency
    {58, "Shape", 1008, 594, 120, 32, 0, 4, 0, 38, 100, 11, 53}, // LFO 4 shape
    {59, "Amount", 1066, 531, 65, 62, 0, 127, 3, 39, 0, 11, 54}, // LFO 4 amount
    {60, "Destination", 1008, 625, 120, 32, 0, 47, 0, 400, 100, 11, 55}, // LFO 4 destination
    {61, "Sync", 1056, 514, 65, 16, 0, 1, 1, 56, 0, 11, 56}, // LFO 4 key sync
    {62, "Destination", 30, 544, 120, 32, 0, 47, 0, 400, 80, 7, 57}, // envelope 3 destination
    {63, "Amount", 150, 531, 65, 64, 0, 254, 3, 20, 0, 7, 58}, // envelope 3 amount
    {64, "Velocity", 215, 531, 65, 64, 0, 127, 3, 59, 0, 7, 59}, // envelope 3 velocity amount
    {65, "Delay", 285, 531, 55, 64, 0, 127, 3, 60, 0, 7, 60}, // envelope 3 delay
    {66, "Attack", 85, 595, 65, 64, 0, 127, 3, 61, 0, 7, 61}, // envelope 3 attack
    {67, "Decay", 150, 595, 65, 64, 0, 127, 3, 62, 0, 7, 62}, // envelope 3 decay
    {68, "Sustain", 215, 595, 65, 64, 0, 127, 3, 63, 0, 7, 63}, // envelope 3 sustain
    {69, "Release", 280, 595, 65, 64, 0, 127, 3, 64, 0, 7, 64}, // envelope 3 release
    {70, "Repeat Mode ", 22, 606, 70, 45, 0, 1, 101, 98, 120, 7, 98}, // envelope 3 repeat mode
    {71, "Mod Source", 600, 204, 120, 32, 0, 20, 0, 65, 100, 13, 65}, // modulation 1 source
    {72, "Amount", 720, 205, 60, 64, 0, 254, 3, 20, 0, 13, 66}, // modulation 1 amount
    {73, "Mod Dest", 600, 237, 120, 32, 0, 47, 0, 400, 100, 13, 67}, // modulation 1 destination
    {74, "Mod Source", 600, 280, 120, 32, 0, 20, 0, 65, 100, 13, 68}, // modulation 2 source
    {75, "Amount", 720, 280, 60, 64, 0, 254, 3, 20, 0, 13, 69}, // modulation 2 amount
    {76, "Mod Dest", 600, 312, 120, 32, 0, 47, 0, 400, 100, 13, 70}, // modulation 2 destination
    {77, "Mod Source", 600, 354, 120, 32, 0, 20, 0, 65, 100, 13, 71}, // modulation 3 source
    {78, "Amount", 720, 354, 60, 64, 0, 254, 3, 20, 0, 13, 72}, // modulation 3 amount
    {79, "Mod Dest", 600, 386, 120, 32, 0, 47, 0, 400, 100, 13, 73}, // modulation 3 destination
    {80, "Mod Source", 600, 428, 120, 32, 0, 20, 0, 65, 100, 13, 74}, // modulation 4 source
    {81, "Amount", 720, 428, 60, 64, 0, 254, 3, 20, 0, 13, 75}, // modulation 4 amount
    {82, "Mod Dest", 600, 460, 120, 32, 0, 47, 0, 400, 100, 13, 76}, // modulation 4 destination
    {83, "Amount", 933, 189, 60, 62, 0, 254, 3, 20, 0, 12, 81}, // mod wheel amount
    {84, "Mod Wheel Destination", 810, 212, 120, 32, 0, 47, 0, 400, 100, 12, 82}, // mod wheel destination
    {85, "Amount", 933, 250, 60, 62, 0, 254, 3, 20, 0, 12, 83}, // pressure amount
    {86, "Pressure Destination", 810, 274, 120, 32, 0, 47, 0, 400, 100, 12, 84}, // pressure destination
    {87, "Amount", 933, 311, 60, 62, 0, 254, 3, 20, 0, 12, 85}, // breath amount
    {88, "Breath Destination", 810, 335, 120, 32, 0, 47, 0, 400, 100, 12, 86}, // breath destination
    {89, "Amount", 933, 372, 60, 62, 0, 254, 3, 20, 0, 12, 87}, // velocity amount
    {90, "Velocity Destination", 810, 396, 120, 32, 0, 47, 0, 400, 100, 12, 88}, // velocity destination
    {91, "Amount", 933, 433, 60, 62, 0, 254, 3, 20, 0, 12, 89}, // foot pedal amount
    {92, "Foot Destination", 810, 457, 120, 32, 0, 47, 0, 400, 100, 12, 90}, // foot pedal destination
    {93, "Mode", 1017, 426, 110, 32, 0, 4, 0, 500, 110, 21, 95}, // unison mode
    {94, "Assign", 1017, 393, 110, 32, 0, 5, 0, 501, 110, 21, 96}, // unison assign
    {95, "ON/OFF", 1017, 360, 110, 32, 0, 1, 1, 105, 110, 21, 99}, // unison on or off
    {96, "", 1084, 214, 45, 32, 0, 127, 0, 111, 45, 23, 111}, // push-it note
    {97, "Note Vel", 1019, 208, 65, 60, 0, 127, 3, 112, 50, 23, 112}, // push-it velocity
    {98, "Play Sw Mode", 1029, 275, 95, 32, 0, 1, 0, 113, 95, 23, 113}, // push-it switch mode
    {101, "Tempo", 1040, 27, 65, 64, 30, 250, 3, 91, 0, 20, 91}, // tempo
    {102, "Clock Divide", 1017, 92, 110, 32, 0, 12, 0, 92, 102, 20, 92}, // clock divide
    {103, "Arpeggiator", 921, 133, 81, 32, 0, 14, 0, 97, 85, 14, 97}, // arpeggiator mode
    {104, "", 893, 134, 28, 16, 0, 1, 1, 101, 120, 14, 100}, // arpeggiator on or off
    {105, "Sequencer Trigger", 893, 92, 110, 32, 0, 4, 0, 94, 110, 15, 94}, // sequencer trigger
    {106, "Sequencer", 896, 72, 110, 16, 0, 1, 1, 102, 110, 15, 101}, // sequencer on or off
    {107, "Sequence 1 Dest", 1174, -2000, 110, 32, 0, 47, 0, 400, 110, 15, 77}, // sequence 1 destination
    {108, "Sequence 2 Dest", 1174, -2000, 110, 32, 0, 48, 0, 401, 110, 15, 78}, // sequence 2 destination
    {109, "Sequence 3 Dest", 1174, -2000, 110, 32, 0, 47, 0, 400, 110, 15, 79}, // sequence 3 destination
    {110, "Sequence 4 Dest", 1174, -2000, 110, 32, 0, 48, 0, 403, 110, 15, 80}, // sequence 4 destination
};

// The sequencer panel's knobs; the trigger's maximum is the a4's (the Keyboard's is 5).
constexpr ParameterTable::RowLiteral Knobs[8] = {
    {107, "Destination", 16, 56, 115, 32, 0, 47, 0, 400, 110, 15, 77},
    {108, "Destination", 16, 224, 115, 32, 0, 48, 0, 401, 110, 15, 78},
    {109, "Destination", 16, 390, 115, 32, 0, 47, 0, 400, 110, 15, 79},
    {110, "Destination", 16, 550, 115, 32, 0, 48, 0, 403, 110, 15, 80},
    {101, "Tempo", 734, 33, 65, 64, 30, 250, 3, 91, 0, 20, 91},
    {102, "Clock Divide", 614, 132, 110, 32, 0, 12, 0, 92, 100, 20, 92},
    {105, "Sequencer Trigger", 614, 92, 110, 32, 0, 4, 0, 94, 110, 15, 94},
    {106, "Sequencer", 614, 70, 110, 16, 0, 1, 1, 102, 110, 15, 101},
};
}

namespace KeyboardParamTable {
std::span<const ParameterTable::RowLiteral> PanelRows() { return Rows; }

std::array<ParameterTable::ParamRow, 8> SeqKnobs(int triggerMax)
{
    std::array<ParameterTable::ParamRow, 8> k;
    for (size_t i = 0; i < k.size(); ++i)
        k[i] = ParameterTable::FullRow(Knobs[i]);
    k[6].Max = triggerMax;
    return k;
}

Built Build(const ModelProfile& profile)
{
    return {ParameterTable::Build(profile, PanelRows()), SeqKnobs(profile.TriggerMax)};
}
}
