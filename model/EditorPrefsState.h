#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace EditorPrefs {
// The session's part, as session.Prefs().
struct State {
    // 0 wheel step (1 or -1), 1 knob drag mode (0..2), 2 sequencer control method, 3..20 reserved.
    std::array<int64_t, 21> ControlPrefs{};
    // Six colour entries kept as text and written back unchanged; the rest are never used.
    std::array<std::optional<std::string>, 21> PrefColor{};
};
}
