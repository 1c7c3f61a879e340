#pragma once
#include "base/Bytes.h"
#include <functional>
#include <string>
#include <vector>

class EditSession;

// Readers and writers of the program's data files.
namespace DataFiles {
// Markers of the all-banks format.
inline const std::string StartMarker = "Virir  Data >";
inline const std::string EndMarker = "< Virir  Data";
inline const std::string StartMarkerX4 = "Rereza4Data >";
inline const std::string EndMarkerX4 = "< Rereza4Data";
inline constexpr int BankBytes = 32768;
inline constexpr int ThreeBankBytes = 3 * BankBytes;

// Factory banks (all-banks format); when empty, the bundle file of the model.
extern std::function<const Bytes&()> FactoryBanks;

// Bytes strictly between the first start marker and the first end marker at position 15 or later.
Bytes GET_DATA_FROM_FILE(const Bytes& startMarker, const Bytes& endMarker, const Bytes& data);

// Whole-data file. False when the bytes did not hold every section whole (the programs they lack
// come from the factory); `kept` gets the number of programs taken from the bytes.
bool PreLoad_App(EditSession& session, ByteSpan state, int* kept = nullptr);
void PreSave_App(const EditSession& session);
Bytes CollectAllData(const EditSession& session);
// The same into out, in the room it already has (a file saved again and again takes no new block).
void CollectAllData(const EditSession& session, Bytes& out);
Bytes Save_Virir_All_Banks(const EditSession& session);
Bytes FormatVirir(const EditSession& session);
void Load_Virir_All(EditSession& session, const Bytes& data);

// Single-program and bank SysEx files.
void Filter_Program_Single(const Bytes& data);
void Load_Program_Single_File(const Bytes& data);
Bytes Save_Program_Bank(EditSession& session, int bank);
void Load_Program_Bank(EditSession& session, const Bytes& data, int bank);
void Load_ProgramLibrary(const Bytes& data);
bool Load_Library_File(const Bytes& data);
bool Load_LibrarySysex_File(const Bytes& data);
bool Load_Program_Single_to_Lib(const Bytes& data);
Bytes Save_Library();
void OSUPDATER();
}
