#pragma once
#include "base/Bytes.h"
#include "model/MidiSettings.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class EditSession;
class TQ_Program;

// State shared by many windows and modules for the whole run. The edit program and the bank
// memory belong to the EditSession (model/EditSession.h).
namespace RunState {
inline constexpr int BankBound = 8;      // banks 0..8: A-D, factory E-H, genetics children
inline constexpr int ProgramBound = 127; // programs 0..127

struct State {
    std::array<int, 401> sp_max{};
    std::array<int, 51> TransPar{};
    int TimeIntRP = 0;
    int Win_Main = 0;
    int Win_split = 0;
    int Win_Open_SN = 0;
    bool LIVEEDIT = false;
    bool WoodON = false;
    int Wood_Width = 33;
    uint32_t PanelColor = 0;
    std::string CubasePatchFileName;
    std::string CakePatchFileName;
};
extern State state;
inline std::array<int, 401>& sp_max = state.sp_max;

inline std::array<int, 51>& TransPar = state.TransPar;
inline int& TimeIntRP = state.TimeIntRP;
inline int& Win_Main = state.Win_Main;
inline int& Win_split = state.Win_split;
inline int& Win_Open_SN = state.Win_Open_SN;
inline bool& LIVEEDIT = state.LIVEEDIT;
inline bool& WoodON = state.WoodON;
inline int& Wood_Width = state.Wood_Width;
inline uint32_t& PanelColor = state.PanelColor; // 0xRRGGBB
inline std::string& CubasePatchFileName = state.CubasePatchFileName;
inline std::string& CakePatchFileName = state.CakePatchFileName;

// The knob film strip is a picture: the view side loads and keeps it when this is called.
extern std::function<void()> LoadKnobFilmImage;

// Sets the knob picture strip and the panel colour; once, at start-up.
void GetSkinColor();

// File names by model byte ("" for an unknown model).
std::string INI_File_Name();   // settings file, executable folder
std::string MIDI_File_Name(const EditSession& session);  // MIDI settings file, executable folder
std::string PREF_File_Name(const EditSession& session);  // preferences file, executable folder
std::string Data_File_Name(const EditSession& session);  // whole-data file, per-model folder

// Settings file: "R" reads and applies it, "W" rewrites it (case ignored; anything else does nothing).
// Returns false only when a write was asked for and failed.
bool ReadWriteIni(const EditSession& session, const std::string& mode);
// MIDI settings file, the same way, into and from the ports value of the connection to the
// instrument (read when it opens, written when it closes).
bool ReadWriteMIDI(const EditSession& session, MidiLinks::MidiPorts& ports, const std::string& mode);
}
