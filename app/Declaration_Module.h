#pragma once
#include "model/Bytes.h"
#include <array>
#include <cstdint>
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
}
