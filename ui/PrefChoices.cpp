/*
 * Links the rows of the preference boxes with the numbers kept in the switch array. RowFor and
 * Store are each other's inverse for the listed rows; the wheel box alone needs a translation,
 * since its switch holds 1 or -1 instead of a row number.
 */
#include "ui/PrefChoices.h"

namespace PrefChoices {
const std::vector<std::string>& Rows(int member)
{
    static const std::vector<std::string> wheel = {"Scroll Down to Increase values", "Scroll Up to Increase values"};
    static const std::vector<std::string> knob = {"Circular motion", "Linear - vertical motion",
                                                  "Linear -vertical/horizontal"};
    static const std::vector<std::string> sequencer = {"Use MIDI song START/STOP commands", "Use SYSEX commands"};
    // Static, so the reference returned for an unknown member stays valid after the call.
    static const std::vector<std::string> none;
    switch (member) {
    case 0: return wheel;
    case 1: return knob;
    case 2: return sequencer;
    default: return none;
    }
}

int RowFor(const std::array<int64_t, 21>& switches, int member)
{
    if (member == 0)
        return switches[0] == 1 ? 0 : 1;
    if (member == 1 || member == 2) {
        const int64_t mode = switches[size_t(member)];
        // The range is tested in 64 bits before narrowing, so a huge stored number gives -1, not a
        // wrapped row.
        return mode >= 0 && mode < int64_t(Rows(member).size()) ? int(mode) : -1;
    }
    return -1;
}

void Store(std::array<int64_t, 21>& switches, int member, int row)
{
    if (row < 0 || member < 0 || member >= Boxes)
        return;
    switches[size_t(member)] = member == 0 ? (row == 0 ? 1 : -1) : row;
}
}
