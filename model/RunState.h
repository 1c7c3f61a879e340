#pragma once
#include "model/RunStateState.h"
#include "base/Bytes.h"
#include "model/MidiSettings.h"
#include "model/SettingsAccess.h"
#include "model/SlotBounds.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class EditSession;
class Program;

// State shared by many windows and modules for the whole run. The edit program and the bank
// memory belong to the EditSession (model/EditSession.h).
namespace RunState {
// BankBound and ProgramBound, the bank memory's bounds, are in model/SlotBounds.h.

// The session's part, State, is in model/RunStateState.h.

// Width of a wood side panel and the panel colour (0xRRGGBB); the same for every run.
inline constexpr int Wood_Width = 33;
inline constexpr uint32_t PanelColor = 0x242424;

// File names by model byte ("" for an unknown model).
std::string IniFileName();   // settings file, executable folder
std::string MidiFileName(const EditSession& session);  // MIDI settings file, executable folder
std::string PrefFileName(const EditSession& session);  // preferences file, executable folder
std::string DataFileName(const EditSession& session);  // whole-data file, per-model folder

// Settings file: read and applied, or rewritten.
// Returns false only when a write was asked for and failed.
bool ReadWriteIni(EditSession& session, SettingsAccess access);
// MIDI settings file, the same way, into and from the ports value of the connection to the
// instrument (read when it opens, written when it closes).
bool ReadWriteMIDI(EditSession& session, MidiLinks::MidiPorts& ports, SettingsAccess access);
}
