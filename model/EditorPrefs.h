#pragma once
#include "model/EditorPrefsState.h"
#include "model/SettingsAccess.h"
#include <array>
#include <cstdint>
#include <optional>
#include <string>

class EditSession;

// Editor preferences: how the controls follow the mouse; the session's values, which the
// preferences file reads and writes.
namespace EditorPrefs {
// The session's part, State, is in model/EditorPrefsState.h.

// The preferences file: read, or rewritten.
// Returns false only when a write was asked for and failed.
bool ReadWritePref(EditSession& session, SettingsAccess access);
}
