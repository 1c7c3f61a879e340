#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The option boxes of the preferences window and the switches of EditorPrefs' ControlPrefs
// they show and set: box 0 the mouse-wheel step (switch 0), box 1 the knob drag mode (switch 1),
// box 2 the sequencer control method (switch 2, kept and saved; nothing acts on it).
namespace PrefChoices {
inline constexpr int Boxes = 3;

// The rows of box member 0, 1 or 2.
const std::vector<std::string>& Rows(int member);
// The row the box shows for its switch now: a wheel step other than 1 shows row 1; a drag
// mode or control method outside the rows shows none (-1).
int RowFor(const std::array<int64_t, 21>& switches, int member);
// Stores the chosen row into the box's switch at once; no row (below 0) stores nothing.
// The wheel step becomes 1 for row 0 and -1 for any other row.
void Store(std::array<int64_t, 21>& switches, int member, int row);
}
