#pragma once

// Whether a settings file is read and applied to the session, or written from it.
enum class SettingsAccess { Read, Write };
