#pragma once
#include "base/Bytes.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EditSession;
class ProgramLibrary;

// The library list's commands that change the library: file loading and import, adding,
// pasting, deleting and starting a new library. They work on one library; the list view
// answers ChangeCategory (refill from the current category, name it, redraw the category
// boxes), DisplayBank and ImportProgress (a SysEx import's programs added so far, now and
// then while it runs and once when all are in; the view shows the count and keeps drawing).
namespace LibraryCommands {

class View {
public:
    virtual ~View() = default;
    virtual void ChangeCategory() = 0;
    virtual void DisplayCats() = 0;
    virtual void DisplayBank() = 0;
    virtual void ImportProgress(int64_t done, int64_t total) = 0;
};
// The library is made with its list view (ProgramLibrary::ListView).

// File loading.
bool LoadLibraryPrgAs(ProgramLibrary& lib);
bool LoadLibraryPrgImportAs(ProgramLibrary& lib);
// The bytes of a file by its kind; path names it in what is said of a damaged library file.
bool ImportData(ProgramLibrary& lib, const Bytes& data, const std::string& path = {});
// A bank file is 128 program dumps of 300 bytes back to back, known by its length alone.
bool IsProgramBank(const Bytes& data);
bool LoadProgramBank(ProgramLibrary& lib, const Bytes& data);
bool LoadProgramSingleToLib(ProgramLibrary& lib, const Bytes& data);
bool LoadLibraryPrgSysexFile(ProgramLibrary& lib, const Bytes& data);

// List commands.
void SelectCurCat(ProgramLibrary& lib, int64_t category);
std::string CategorySizeText(const ProgramLibrary& lib, int64_t category);
void FunAddProgram(ProgramLibrary& lib, const Bytes& block, int64_t category);
void AddCopiedProgramsToLibrary(ProgramLibrary& lib, int64_t category);
void FunDeleteCurrentCat(ProgramLibrary& lib);
void FunDeleteAll(ProgramLibrary& lib);
void FunDeleteRows(ProgramLibrary& lib, const std::vector<int64_t>& rows);
void FunMoveRowsToCat(ProgramLibrary& lib, const std::vector<int64_t>& rows, int64_t category);
void FunNewLibrary(ProgramLibrary& lib);
// Bank programs into the library: to the category, or (category < 0) each to its own.
void FunAddProgramsFromBankToLib(EditSession& session, ProgramLibrary& lib, const std::vector<int64_t>& rows, int bank,
                                   int64_t category);
// The whole bank after "Sort bank programs into corresponding library categories?":
// Yes by their own category, No into the first; false on Cancel.
bool FunAddBankToLib(EditSession& session, ProgramLibrary& lib, int bank);

// Context menu of the library list (selected rows ascending): its eleven texts (empty: no
// item, "-": separator) and the label naming the selection.
std::string SelectionLabel(ProgramLibrary& lib, const std::vector<int64_t>& rows);
std::vector<std::string> ListMenuTexts(ProgramLibrary& lib, const std::vector<int64_t>& rows);
// Copy: the selected rows replace the copy buffer.
void FunCopyProgramsFromLib(ProgramLibrary& lib, const std::vector<int64_t>& rows);
// Hands the selected rows to the write spool for slots first.. of the bank, which writes
// them once the user confirms; false when there is nothing to write.
bool FunWriteProgramsFromLib(EditSession& session, ProgramLibrary& lib, int bank, int first,
                              const std::vector<int64_t>& rows);
}
