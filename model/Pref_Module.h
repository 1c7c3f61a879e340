#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Editor preferences: how the controls follow the mouse, kept in the preferences file.
namespace Pref_Module {
// 0 wheel step (1 or -1), 1 knob drag mode (0..2), 2 sequencer control method, 3..20 reserved.
extern std::array<int64_t, 21> Pref_Control;
// Six colour entries kept as text and written back unchanged; the rest are never used.
extern std::array<std::optional<std::string>, 21> PrefColor;

// "R" reads the preferences file, "W" rewrites it (case ignored; anything else does nothing).
// Returns false only when a write was asked for and failed.
bool ReadWritePref(const std::string& mode);
}
