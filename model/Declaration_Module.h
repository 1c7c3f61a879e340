#pragma once
#include "base/Bytes.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TQ_Program;

// State shared by many windows and modules for the whole run.
namespace Declaration_Module {
inline constexpr int BankBound = 8;      // banks 0..8: A-D, factory E-H, genetics children
inline constexpr int ProgramBound = 127; // programs 0..127

extern std::array<std::array<std::shared_ptr<TQ_Program>, ProgramBound + 1>, BankBound + 1> ZID_PROG;
extern std::shared_ptr<TQ_Program> EVL_EDIT;
extern std::array<int, 401> sp_max;

extern std::array<int, 51> TransPar;
extern int OKSelect;
extern int TimeIntRP;
extern Bytes MIDIOutXBuffer;
extern int Win_Main;
extern int Win_split;
extern int SeqFun_Win;
extern int Win_Open_SN;
extern std::string COPY_Layer;
extern bool LIVEEDIT;
extern bool WoodON;
extern int Wood_Width;
extern uint32_t PanelColor; // 0xRRGGBB
extern std::string CubasePatchFileName;
extern std::string CakePatchFileName;
extern int LRES; // main screen narrower than 1150 pixels
extern int GrMode; // sequencer draw mode last chosen: 0 sliders, 1 pen

// The knob film strip is a picture: the view side loads and keeps it when this is called.
extern std::function<void()> LoadKnobFilmImage;

// Sets the knob picture strip and the panel colour; once, at start-up.
void GetSkinColor();

// File names by model byte ("" for an unknown model).
std::string INI_File_Name();   // settings file, executable folder
std::string MIDI_File_Name();  // MIDI settings file, executable folder
std::string PREF_File_Name();  // preferences file, executable folder
std::string Data_File_Name();  // whole-data file, per-model folder

// Settings file: "R" reads and applies it, "W" rewrites it (case ignored; anything else does nothing).
// Returns false only when a write was asked for and failed.
bool ReadWriteIni(const std::string& mode);
// MIDI settings file, the same way; the MIDI back end calls it at its start and stop.
bool ReadWriteMIDI(const std::string& mode);
}
