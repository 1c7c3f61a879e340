#pragma once
#include "base/Bytes.h"
#include <optional>
#include <string>
#include <vector>

class EditSession;

// Readers and writers of the program's data files.
namespace DataFiles {
// Markers of the all-banks format.
inline const std::string StartMarker = "Virir  Data >";
inline const std::string EndMarker = "< Virir  Data";
inline const std::string BankDStartMarker = "Rereza4Data >";
inline const std::string BankDEndMarker = "< Rereza4Data";
inline constexpr int BankBytes = 32768;
inline constexpr int ThreeBankBytes = 3 * BankBytes;

// Bytes strictly between the first start marker and the first end marker at position 15 or later.
Bytes GetDataFromFile(const Bytes& startMarker, const Bytes& endMarker, const Bytes& data);

// Whole-data file. False when the bytes did not hold every section whole (the programs they lack
// come from the factory); `kept` gets the number of programs taken from the bytes.
bool PreLoadApp(EditSession& session, ByteSpan state, int* kept = nullptr);
void PreSaveApp(EditSession& session);
Bytes CollectAllData(const EditSession& session);
// The same into out, in the room it already has (a file saved again and again takes no new block).
void CollectAllData(const EditSession& session, Bytes& out);
Bytes SaveVirirAllBanks(const EditSession& session);
Bytes FormatVirir(const EditSession& session);
void LoadVirirAll(EditSession& session, const Bytes& data);

// Single-program and bank SysEx files.
// A single-program file's 256 program bytes, for the edit buffer; nothing for a file that holds
// no program.
std::optional<Bytes> FilterProgramSingle(const Bytes& data);
std::optional<Bytes> LoadProgramSingleFile(const Bytes& data);
Bytes SaveProgramBank(EditSession& session, int bank);
void LoadProgramBank(EditSession& session, const Bytes& data, int bank);
void LoadProgramLibrary(const Bytes& data);
bool LoadLibraryFile(const Bytes& data);
bool LoadLibrarySysexFile(const Bytes& data);
bool LoadProgramSingleToLib(const Bytes& data);
Bytes SaveLibrary();
}
