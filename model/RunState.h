#pragma once
#include "base/Bytes.h"
#include "model/MidiSettings.h"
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
inline constexpr int BankBound = 8;      // banks 0..8: A-D, factory E-H, genetics children
inline constexpr int ProgramBound = 127; // programs 0..127

// What the windows and the send paths share for the session: the run's flags and the values
// of the settings file.
struct State {
    std::array<int, 401> ValueMaxima{}; // value maxima by parameter index (120.. the sequencer steps)
    int TimeIntRP = 0;             // bank receive: pause between program requests
    int GlobalsWindowOpen = 0;              // 1 while the global settings window is open
    int NotePickerOpen = 0;             // 1 while the note picker is open
    int SnapshotWindowOpened = 0;           // 1 once the snapshot window has opened
    bool LiveEdit = false;         // a snapshot pick sends the program as the edit buffer
    bool WoodON = false;           // the main window shows its wood side panels
    // The settings file's values: the two export file names, and its lines read as they
    // stood (lines 0, 1 and 48 are written back unchanged).
    std::string CubasePatchFileName;
    std::string CakePatchFileName;
    std::array<std::string, 101> SettingsLines{};
};
// The session's, as session.Run().

// Width of a wood side panel and the panel colour (0xRRGGBB); the same for every run.
inline constexpr int Wood_Width = 33;
inline constexpr uint32_t PanelColor = 0x242424;

// File names by model byte ("" for an unknown model).
std::string IniFileName();   // settings file, executable folder
std::string MidiFileName(const EditSession& session);  // MIDI settings file, executable folder
std::string PrefFileName(const EditSession& session);  // preferences file, executable folder
std::string DataFileName(const EditSession& session);  // whole-data file, per-model folder

// Settings file: "R" reads and applies it, "W" rewrites it (case ignored; anything else does nothing).
// Returns false only when a write was asked for and failed.
bool ReadWriteIni(EditSession& session, const std::string& mode);
// MIDI settings file, the same way, into and from the ports value of the connection to the
// instrument (read when it opens, written when it closes).
bool ReadWriteMIDI(EditSession& session, MidiLinks::MidiPorts& ports, const std::string& mode);
}
