/*
 * Carries out the library list's commands on a ProgramLibrary. File data is recognised by trying
 * loaders in turn, where false means "not mine" and lets the next one try. Programs enter the
 * library as 256-byte records through AddItem; 300-byte dumps are first converted by Program.
 * After a change the list view is refreshed, and since ChangeCategory refills from the current
 * category, a command that switches category does so before calling it.
 */
#include "library/LibraryCommands.h"
#include "model/ProgramNameText.h"
#include "base/LargeBlocks.h"
#include "model/DamagedFiles.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/FileTypes.h"
#include "library/ProgramLibrary.h"
#include "library/SysexLibraryImport.h"
#include "model/Program.h"

namespace LibraryCommands {

namespace {
void ChangeCategory(ProgramLibrary& lib) { lib.ListView().ChangeCategory(); }
void RedrawAll(ProgramLibrary& lib)
{
    lib.ListView().DisplayCats();
    lib.ListView().DisplayBank();
}
constexpr const char* LoadTitle = "Load Rerez a4 Programs";
constexpr size_t DumpSize = 300;
// 128 * 300 = 38400 bytes, the one length IsProgramBank accepts.
constexpr size_t BankSize = 128 * DumpSize;

// A program whose category byte names no category is filed under the first one.
int64_t FileableCategory(int c) { return c >= 0 && c < ProgramLibrary::CatCount ? c : 0; }
}

namespace {
// The file is read, handed to load, and let go; its memory goes back to the system.
bool WithFile(ProgramLibrary& lib, const FileType* filter,
              const std::function<bool(const Bytes&, const std::string&)>& load)
{
    // Starts true so that a cancelled file dialog is not reported as a failed load; false comes
    // only from load refusing the data.
    bool result = true;
    {
        const auto file = lib.FileLoadAs(LoadTitle, filter, "");
        if (file && file->Data.size() >= 1000)
            result = load(file->Data, file->Path);
    }
    // Stands after the inner block on purpose: the file's data is released at that brace, and only
    // then is there memory to give back.
    LargeBlocks::GiveBack();
    return result;
}

// A library file, read as the start-up reads the auto-save. One the reader had to make do with
// is named as at start-up, with what was kept, and kept aside before a save over it.
bool LoadLibraryFile(ProgramLibrary& lib, const Bytes& data, const std::string& path)
{
    if (!lib.FileLoad(data))
        return false;
    RedrawAll(lib);
    // Callers of ImportData may leave the path empty; the message names the file, so it is left
    // out then.
    if (lib.LastLoadFellBack() && !path.empty())
        lib.Dialogs().ShowMessage(lib.Session(), DamagedFiles::NoteChosen(lib.Session().Damaged(), path, DamagedFiles::ProgramsKept(lib.LastLoadAdded())));
    return true;
}
}

bool LoadLibraryPrgAs(ProgramLibrary& lib)
{
    // Tried in order: a library file, a SysEx import, a single program. The first loader that
    // accepts the data ends the search.
    return WithFile(lib, FileTypes::ApplicationDsML(), [&lib](const Bytes& data, const std::string& path) {
        if (LoadLibraryFile(lib, data, path))
            return true;
        if (LoadLibraryPrgSysexFile(lib, data))
            return true;
        return LoadProgramSingleToLib(lib, data);
    });
}

bool LoadLibraryPrgImportAs(ProgramLibrary& lib)
{
    // Built once at the first import and kept, since the dialog is handed a pointer to it.
    static const FileType importable = [] {
        FileType t;
        t.OneByOne = {FileTypes::ApplicationZorMB(), FileTypes::ApplicationZorMP(), FileTypes::ApplicationDsML(),
                      FileTypes::ApplicationZorSyx()};
        return t;
    }();
    return WithFile(lib, &importable, [&lib](const Bytes& data, const std::string& path) { return ImportData(lib, data, path); });
}

bool ImportData(ProgramLibrary& lib, const Bytes& data, const std::string& path)
{
    // The bank test comes first because it is a plain length comparison that needs no parsing;
    // data of exactly 38400 bytes therefore never reaches the other loaders.
    if (LoadProgramBank(lib, data))
        return true;
    if (LoadLibraryFile(lib, data, path))
        return true;
    if (LoadProgramSingleToLib(lib, data)) {
        RedrawAll(lib);
        return true;
    }
    if (LoadLibraryPrgSysexFile(lib, data)) {
        lib.ListView().DisplayCats();
        return true;
    }
    return false;
}

// A bank file is known by its length alone; its dumps' bytes are not checked.
bool IsProgramBank(const Bytes& data) { return data.size() == BankSize; }

bool LoadProgramBank(ProgramLibrary& lib, const Bytes& data)
{
    if (!IsProgramBank(data))
        return false;
    Program p;
    for (size_t n = 0; n < 128; ++n) {
        // Dump n covers bytes n * 300 up to (n + 1) * 300, so n = 1 takes 300 to 599. The length
        // check above guarantees that the last dump, ending at 38400, is complete.
        p.SetSyxdata(Bytes(data.begin() + long(n * DumpSize), data.begin() + long((n + 1) * DumpSize)));
        Bytes record = p.GetData();
        lib.AddItem(record, FileableCategory(p.Cat()));
    }
    RedrawAll(lib);
    return true;
}

bool LoadProgramSingleToLib(ProgramLibrary& lib, const Bytes& data)
{
    Program p;
    // The length decides the form: 256 bytes are a finished record, 300 a dump to convert. Other
    // lengths are refused, and so is data that IsWhole does not accept, before the library is
    // touched.
    if (data.size() == 256)
        p.SetData(data);
    else if (data.size() == DumpSize)
        p.SetSyxdata(data);
    else
        return false;
    if (!p.IsWhole())
        return false;
    Bytes record = p.GetData();
    const int64_t category = FileableCategory(p.Cat());
    lib.AddItem(record, category);
    // The view moves to the category the program was filed under, so the new entry's list is the
    // one shown.
    lib.SetCurrentCategory(category);
    ChangeCategory(lib);
    return true;
}

bool LoadLibraryPrgSysexFile(ProgramLibrary& lib, const Bytes& data)
{
    SysexLibraryImport sx(lib, [&lib](int64_t done, int64_t total) { lib.ListView().ImportProgress(done, total); });
    const bool ok = sx.LoadToPrgLibrary(data);
    // The list is refilled only after a successful import; a refused one returns false so the
    // caller can try another loader.
    if (ok)
        ChangeCategory(lib);
    return ok;
}

void SelectCurCat(ProgramLibrary& lib, int64_t category)
{
    lib.SetCurrentCategory(category);
    ChangeCategory(lib);
}

std::string CategorySizeText(const ProgramLibrary& lib, int64_t category)
{
    const int64_t n = lib.GetCatSize(category);
    // An empty category shows "-"; one with 12 programs shows "(12)".
    return n == 0 ? "-" : "(" + std::to_string(n) + ")";
}

void FunAddProgram(ProgramLibrary& lib, const Bytes& block, int64_t category)
{
    // A block of another length is dropped without a message, leaving library and view unchanged.
    if (block.size() != 256)
        return;
    Bytes record = block;
    lib.AddItem(record, category);
    lib.SetCurrentCategory(category);
    ChangeCategory(lib);
}

void AddCopiedProgramsToLibrary(ProgramLibrary& lib, int64_t category)
{
    // Bounded by both the copy count and the buffer's real size, so the index stays valid if the
    // two differ. Entries without a full record are skipped.
    for (int64_t i = 0; i < lib.CopyCount() && i < int64_t(lib.CopyBuffer().size()); ++i) {
        const Program& p = lib.CopyBuffer()[size_t(i)];
        if (p.Data() && p.Data()->size() == 256) {
            Bytes record = *p.Data();
            lib.AddItem(record, category);
        }
    }
    // The current category is not switched, so programs pasted into another category do not change
    // which list is shown.
    ChangeCategory(lib);
}

void FunDeleteCurrentCat(ProgramLibrary& lib)
{
    lib.ClearCat(lib.CurrentCategory());
    ChangeCategory(lib);
}

void FunDeleteAll(ProgramLibrary& lib)
{
    // The first category becomes current before everything is cleared, and the refill below then
    // shows it.
    lib.SetCurrentCategory(0);
    lib.ClearAll();
    ChangeCategory(lib);
}

void FunDeleteRows(ProgramLibrary& lib, const std::vector<int64_t>& rows)
{
    if (rows.empty())
        return;
    lib.DeleteItemS(rows, lib.CurrentCategory());
    ChangeCategory(lib);
}

void FunMoveRowsToCat(ProgramLibrary& lib, const std::vector<int64_t>& rows, int64_t category)
{
    // Moving into the same category would add copies to the very list whose rows are deleted
    // below, so it is turned away.
    if (category == lib.CurrentCategory())
        return;
    for (int64_t r : rows) {
        Bytes record = lib.GetItem(r, lib.CurrentCategory());
        if (record.size() == 256)
            lib.AddItem(record, category);
    }
    // Deleted in one call after all copies are made. Removing row by row would shift the numbers:
    // with rows 2 and 5, deleting 2 first would make 5 mean the former row 6.
    lib.DeleteItemS(rows, lib.CurrentCategory());
    if (rows.size() == 1)
        lib.SetCurrentCategory(category); // the view follows a single moved program
    ChangeCategory(lib);
}

void FunAddProgramsFromBankToLib(EditSession& session, ProgramLibrary& lib, const std::vector<int64_t>& rows, int bank,
                                   int64_t category)
{
    if (bank < 0 || bank > RunState::BankBound)
        return;
    for (int64_t r : rows) {
        // A row outside the bank is skipped, not treated as an error, and so is a slot without a
        // complete record; the remaining rows are still added.
        if (r < 0 || r > RunState::ProgramBound)
            continue;
        const auto& p = session.Slot(bank, r);
        if (!p || !p->Data() || p->Data()->size() != 256)
            continue;
        Bytes record = *p->Data();
        // A negative category files each program by its own category byte, with 0 for a byte that
        // names none.
        lib.AddItem(record, category < 0 ? FileableCategory(p->Cat()) : category);
    }
    // The view follows a single program sent to a named category. Several programs, or ones sorted
    // by their own category, leave the current category alone.
    if (rows.size() == 1 && category >= 0)
        lib.SetCurrentCategory(category);
    ChangeCategory(lib);
}

bool FunAddBankToLib(EditSession& session, ProgramLibrary& lib, int bank)
{
    const int answer = lib.Dialogs().AskYesNoCancel("Sort bank programs into corresponding library categories?");
    // 1 is Yes and 2 is No; another answer returns before anything is added.
    if (answer != 1 && answer != 2)
        return false;
    std::vector<int64_t> all(128);
    for (int i = 0; i < 128; ++i)
        all[size_t(i)] = i;
    const int64_t keep = lib.CurrentCategory();
    // -1 asks for sorting by each program's own category, 0 names the first category for all 128.
    FunAddProgramsFromBankToLib(session, lib, all, bank, answer == 1 ? -1 : 0);
    lib.SetCurrentCategory(keep);
    return true;
}

// A library with programs is only emptied once the user has saved it or said to drop it.
void FunNewLibrary(ProgramLibrary& lib)
{
    if (lib.HasData()) {
        const int answer = lib.Dialogs().AskYesNoCancel("Would you like to save changes to the library?");
        if (answer == 0)
            return;
        // When saving returns false the library is kept. Answer 2 passes both tests and goes on to
        // the deletion without saving.
        if (answer == 1 && !lib.FileSaveLibraryAs(""))
            return;
    }
    FunDeleteAll(lib);
}

std::string SelectionLabel(ProgramLibrary& lib, const std::vector<int64_t>& rows)
{
    if (rows.empty())
        return {};
    // Rows count from 0 but are shown from 1. Rows 4, 5 and 9 give "5  name ... 10  name": just
    // the first and last are named, gaps or not.
    auto one = [&lib](int64_t r) { return std::to_string(r + 1) + "  " + ProgramNameText::ShownUtf8(lib.GetName(lib.CurrentCategory(), r)); };
    return rows.size() == 1 ? one(rows.front()) : one(rows.front()) + " ... " + one(rows.back());
}

std::vector<std::string> ListMenuTexts(ProgramLibrary& lib, const std::vector<int64_t>& rows)
{
    if (rows.empty())
        return {};
    const std::string label = SelectionLabel(lib, rows);
    // With nothing copied the text is empty, which removes the item while the entries after it
    // keep their positions.
    const std::string paste = lib.CopyCount() >= 1 ? "Paste: " + lib.CopyRangeString(true) : std::string();
    return {"Copy: " + label, paste, "Cut: " + label, "Delete: " + label, "Rename: " + label, "-", "Select All", "", "", "", ""};
}

void FunCopyProgramsFromLib(ProgramLibrary& lib, const std::vector<int64_t>& rows)
{
    if (rows.empty())
        return;
    lib.CopyAddProgramsFromLib(rows, lib.CurrentCategory(), true);
}

bool FunWriteProgramsFromLib(EditSession& session, ProgramLibrary& lib, int bank, int first,
                              const std::vector<int64_t>& rows)
{
    if (first < 0 || first > 127 || rows.empty() || bank < 0 || bank > RunState::BankBound)
        return false;
    // The range stops at the bank's last slot: first = 120 with 20 rows gives min(139, 127) = 127,
    // so eight rows are used and the rest are left out.
    const int last = int(std::min<int64_t>(first + int64_t(rows.size()) - 1, 127));
    std::vector<Program> programs;
    for (int slot = first; slot <= last; ++slot) {
        const Bytes record = lib.GetItem(rows[size_t(slot - first)], lib.CurrentCategory());
        // Stops instead of skipping, so that programs[i] still belongs to slot first + i; skipping
        // would shift later programs down by one slot.
        if (record.size() != 256)
            break;
        programs.emplace_back();
        programs.back().SetData(record);
    }
    if (programs.empty())
        return false;
    // Nothing goes out before the user's OK in the write spool.
    const auto [line1, line2] = ProgramLibrary::BankWriteLines(session, bank, first, last);
    // The end slot comes from the programs really collected: three of them from slot 10 end at 12.
    lib.Dialogs().WriteToBank(session, bank, first, first + int(programs.size()) - 1, line1, line2, programs);
    return true;
}
}
