#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class EditSession;

// Editor preferences: how the controls follow the mouse; the session's values, which the
// preferences file reads and writes.
namespace EditorPrefs {
struct State {
    // 0 wheel step (1 or -1), 1 knob drag mode (0..2), 2 sequencer control method, 3..20 reserved.
    std::array<int64_t, 21> ControlPrefs{};
    // Six colour entries kept as text and written back unchanged; the rest are never used.
    std::array<std::optional<std::string>, 21> PrefColor{};
};
// The session's, as session.Prefs().

// "R" reads the preferences file, "W" rewrites it (case ignored; anything else does nothing).
// Returns false only when a write was asked for and failed.
bool ReadWritePref(EditSession& session, const std::string& mode);
}
