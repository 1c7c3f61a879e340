#include "model/Declaration_Module.h"
#include "model/TQ_Program.h"

namespace Declaration_Module {
std::array<std::array<std::shared_ptr<TQ_Program>, ProgramBound + 1>, BankBound + 1> ZID_PROG{};
std::shared_ptr<TQ_Program> EVL_EDIT;
std::array<int, 401> sp_max{};
std::array<int, 51> TransPar{};
int OKSelect = 0;
int TimeIntRP = 0;
Bytes MIDIOutXBuffer;
int Win_Main = 0;
int Win_split = 0;
int SeqFun_Win = 0;
int Win_Open_SN = 0;
std::string COPY_Layer;
bool LIVEEDIT = false;
bool WoodON = false;
int Wood_Width = 33;
uint32_t PanelColor = 0;
std::string CubasePatchFileName;
std::string CakePatchFileName;
int LRES = 0;
int GrMode = 0;
}
