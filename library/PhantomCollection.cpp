/*
 * Keeps a collection of program banks in memory, reads and writes it as one file, and runs the
 * lists, menus and imports that work on it. A bank is 128 programs of 256 bytes; the selected one
 * is unpacked into bankPrograms_, edits are made there, and UpdateRow copies the changed program
 * back into the bank's bytes. writeBank_ and writeProgram_ remember the selected rows and are
 * refreshed by AssertBp, which most operations call first. usedCount_ is the index of the last
 * bank, -1 when there is none, and the vectors behind it may be longer. Operations that change a
 * bank check active_, since the program list can also show a factory bank that is not part of the
 * collection.
 */
#include "library/PhantomCollection.h"
#include "model/SysexImport.h"
#include "model/EditSession.h"
#include "model/LibrarySink.h"
#include "model/RunState.h"
#include "model/SysexFormat.h"
#include "model/DamagedFiles.h"
#include "model/QuitAndSave.h"
#include "model/FileTypes.h"
#include "model/DataFiles.h"
#include "midi/FileIO.h"
#include "model/SysexPacking.h"
#include "model/ProgramNameText.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {
// Stands between the bank data and the bank names in the file. Reading and writing both use it, so
// changing it makes existing collections look cut short.
constexpr std::string_view Marker = "endofbanks";
const char* const SynthName = "Rerez a4";

// A failed lookup gives an empty text, so one odd program does not stop a whole list from being
// filled.
std::string CategoryText(LibrarySink& library, const Program& p)
{
    try {
        return library.CategoryOf(p);
    } catch (...) {
        return {};
    }
}

// A program's name as the lists, menus and questions show it.
std::string NameText(const Program& p)
{
    try {
        return ProgramNameText::ShownUtf8(p.Name());
    } catch (...) {
        return {};
    }
}

// Strips blanks only, at both ends, as names are padded with them. A text of blanks alone gives an
// empty string.
std::string Trimmed(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.substr(b, e - b);
}

std::string TrimName(const Program& p) { return Trimmed(NameText(p)); }

// Changes ASCII letters only. The bytes of a multi-byte UTF-8 character lie outside a to z and
// pass unchanged.
std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

std::string Letter(int bank) { return std::string(1, char('A' + bank)); }

// Where the bank data ends: the marker right behind whole banks (at 0: a collection emptied by
// the user), else its first occurrence after the first bank. A program named as the marker
// carries its text inside a bank, off those boundaries.
size_t FindMarker(const uint8_t* d, size_t size)
{
    const auto* const m = reinterpret_cast<const uint8_t*>(Marker.data());
    // Looks only at multiples of the bank size first: a file of two banks matches at 65536 even
    // when a program inside them is named like the marker.
    for (size_t pos = 0; pos + Marker.size() <= size; pos += PhantomCollection::BankSize)
        if (std::memcmp(d + pos, m, Marker.size()) == 0)
            return pos;
    // The second search begins behind the first bank, so a file no longer than one bank has
    // nothing left to search.
    if (size <= size_t(PhantomCollection::BankSize))
        return std::string::npos;
    const uint8_t* const it = std::search(d + PhantomCollection::BankSize, d + size, m, m + Marker.size());
    return it == d + size ? std::string::npos : size_t(it - d);
}
}

// ---- construction and file ----

Bytes PhantomCollection::InitialData() const
{
    // Starts empty and stays so when Initialize throws; the resize below then turns it into 256
    // zero bytes.
    Bytes data;
    try {
        Program p;
        p.Initialize(session_.Instrument());
        data = p.GetData();
    } catch (...) {
    }
    // A missing initial program still gives a full record, so every fill ends.
    data.resize(Program::Size, 0);
    return data;
}

PhantomCollection::PhantomCollection(EditSession& session, PhantomServices& services, FromSavedFile)
    : PhantomCollection(session, services)
{
    // Runs after the delegated constructor has finished, so session_ and services_ are ready for
    // use here.
    Load(PathPhantomData());
}

void PhantomCollection::Load(const std::string& path)
{
    newLine_ = "\r\n";
    // Drops the unpacked programs, so none from an earlier collection can be shown or exported
    // against the new banks.
    for (auto& p : bankPrograms_)
        p.SetBlock(nullptr);
    usedCount_ = -1;
    bool loaded = false;
    const std::optional<WholeFile::Buffer> file = DamagedFiles::ReadBuffer(session_.Damaged(), path);
    if (file) {
        // The editor's own file cut short (a full disk, a crash while it was written) keeps
        // every whole program it holds.
        loaded = LoadCollection(*file, true);
        // An empty file is not noted as damaged. A file is noted when it was refused or when only
        // part of it could be used as written.
        if (file->Size > 0 && (!loaded || lastLoadFellBack_))
            DamagedFiles::Note(session_.Damaged(), path, LastLoadKept());
    }
    // A missing or refused file starts with one bank of initial programs. A file holding the
    // marker alone counts as loaded and leaves the collection empty.
    if (!loaded)
        ExeAddInitializedBank();
}

std::string PhantomCollection::PathPhantomData() const
{
    return services_.PrefFolder() + "tesk_phantombanks.dat";
}

bool PhantomCollection::PreLoadPhantom(const std::string& path)
{
    // A missing or unreadable file reads as nothing.
    const std::optional<WholeFile::Buffer> file = WholeFile::ReadBuffer(path);
    return file && LoadCollection(*file);
}

bool PhantomCollection::LoadCollection(const Bytes& file)
{
    // The banks become views into the buffer they are read from, so the caller's bytes are copied
    // into one with shared ownership. At least one byte is allocated, which gives an empty file a
    // valid pointer too.
    WholeFile::Buffer copy;
    copy.Owner = std::shared_ptr<uint8_t[]>(new uint8_t[std::max<size_t>(file.size(), 1)]);
    copy.Size = file.size();
    std::copy(file.begin(), file.end(), copy.Data());
    return LoadCollection(copy);
}

bool PhantomCollection::LoadCollection(const WholeFile::Buffer& file, bool orCut)
{
    // Set before the first return, so a refused load also reads as one that fell back, with no
    // programs kept.
    lastLoadFellBack_ = true;
    lastLoadPrograms_ = lastLoadFilled_ = 0;
    const uint8_t* const d = file.Data();
    const size_t size = file.Size;
    const size_t at = FindMarker(d, size);
    if (at == std::string::npos && !orCut)
        return false;
    // No marker: cut short. Every whole program counts; a bank cut short is filled up with
    // the initial program.
    const bool cut = at == std::string::npos;
    // Without a marker the bank data runs to the end of the file; with one it stops there and the
    // names follow.
    const size_t end = cut ? size : at;
    const size_t n = std::min(end / BankSize, size_t(MaxBanks));
    // Counts the whole programs behind the last whole bank. A cut file of 70000 bytes gives n = 2
    // and 4464 / 256 = 17 programs; the 112 bytes left over are dropped. With a marker, or once
    // the maximum number of banks is reached, no part bank is kept.
    const size_t rest = cut && n < size_t(MaxBanks) ? end % BankSize / Program::Size : 0;
    if (cut && n == 0 && rest == 0)
        return false;
    // A marker off a bank boundary means part of a bank before it is left out, and one too far
    // along means banks beyond the limit are. Both load, but are reported as incomplete.
    bool fellBack = cut || at % size_t(BankSize) != 0 || at / BankSize > size_t(MaxBanks);
    std::vector<std::shared_ptr<PhantomBank>> data(n);
    // No bytes are copied: each bank points into the file buffer and shares its ownership, so the
    // buffer lives until the last of these banks is gone.
    for (size_t i = 0; i < n; ++i)
        data[i] = std::make_shared<PhantomBank>(file.Owner, file.Data() + i * BankSize);
    if (rest > 0) {
        // This bank cannot be a view, because the file ends before it does. The kept programs are
        // copied out and the rest is added behind them.
        Bytes bank(d + n * BankSize, d + n * BankSize + rest * Program::Size);
        const Bytes init = InitialData();
        // Both sizes are multiples of 256, so the fill stops at exactly 32768 bytes. With 17
        // programs kept it adds 111.
        while (bank.size() < size_t(BankSize))
            bank.insert(bank.end(), init.begin(), init.end());
        data.push_back(std::make_shared<PhantomBank>(bank.data()));
        lastLoadFilled_ = int64_t(Programs) - int64_t(rest);
    }
    lastLoadPrograms_ = int64_t(n) * Programs + int64_t(rest);
    std::vector<std::string> names(data.size());
    size_t j = 0;
    // Each name ends at a carriage return (13). For AB, CR, LF, CD, CR, LF the first name ends at
    // offset 2, s moves to 4 past the line feed, and k is set to 3 so that the loop's ++k resumes
    // at 4. An empty name becomes BANK and its number. Text without a closing CR is not taken as a
    // name.
    if (!cut)
        for (size_t k = at + Marker.size(), s = k; k < size && j < names.size(); ++k) {
            if (d[k] != 13)
                continue;
            names[j] = k == s ? "BANK " + std::to_string(j + 1) : std::string(d + s, d + k);
            ++j;
            s = k + 2;
            k = s - 1;
        }
    // Too few names also counts as a fallback. The banks are still loaded, and the missing names
    // are made up from their numbers.
    fellBack = fellBack || j < names.size();
    for (; j < names.size(); ++j)
        names[j] = "BANK " + std::to_string(j + 1);
    // The banks, names and count change only from here on, after the last refusal, so a file that
    // is turned down leaves the collection as it was.
    lastLoadFellBack_ = fellBack;
    usedCount_ = int64_t(data.size()) - 1;
    banks_ = std::move(data);
    bankName_ = std::move(names);
    return true;
}

namespace {
// As the editor keeps a program: its name printable text padded with blanks, its category one
// of the 32. Zeros are no name: a stretch of zeros is no program.
bool ProgramRecord(const uint8_t* r)
{
    // The category is checked first, being a single byte. The name must then be printable ASCII,
    // 0x20 to 0x7E, in its full length.
    if (r[Program::OffCategory] >= 32)
        return false;
    for (int i = 0; i < Program::NameLength; ++i) {
        const uint8_t c = r[Program::OffName + i];
        if (c < 0x20 || c > 0x7E)
            return false;
    }
    return true;
}
}

bool PhantomCollection::HoldsCollection(const uint8_t* d, size_t size)
{
    const size_t at = FindMarker(d, size);
    // The editor's own layout: the marker right behind whole banks (or alone: an emptied collection).
    if (at != std::string::npos && at % size_t(BankSize) == 0 && at / size_t(BankSize) <= size_t(MaxBanks))
        return true;
    // Cut short, or the marker elsewhere: at least one whole bank, whose records, and those up
    // to the marker, must be programs. A few odd ones are allowed (a program stored with an odd
    // name); a file of another kind read as records shows parameter bytes where names belong in
    // nearly every one.
    const size_t data = std::min(at, size);
    if (data < size_t(BankSize))
        return false;
    // Capped at what a full collection can hold, so a huge file does not lengthen the check.
    const size_t records = std::min(data / size_t(Program::Size), size_t(MaxBanks) * Programs);
    size_t programs = 0;
    for (size_t r = 0; r < records; ++r)
        programs += ProgramRecord(d + r * size_t(Program::Size)) ? 1 : 0;
    // At least seven of eight records must look like programs, written without division. For one
    // bank of 128 records that is 112, as 112 * 8 equals 128 * 7.
    return programs * 8 >= records * 7;
}

std::string PhantomCollection::LastLoadKept() const
{
    // Uses the counts left by the latest LoadCollection, so call it before another file is loaded.
    return DamagedFiles::ProgramsKept(lastLoadPrograms_, lastLoadFilled_, "the initial program");
}

std::vector<ByteSpan> PhantomCollection::FilePieces() const
{
    // The pieces point into the banks, the names and newLine_ without copying them. None of these
    // may change until the pieces have been written or joined.
    auto text = [](std::string_view s) { return ByteSpan(reinterpret_cast<const uint8_t*>(s.data()), s.size()); };
    std::vector<ByteSpan> out;
    // Two pieces for the name and line end and one for the data of each bank, plus the marker: two
    // banks give seven.
    out.reserve(3 * size_t(BankCount()) + 1);
    for (int i = 0; i < BankCount(); ++i)
        out.emplace_back(banks_[size_t(i)]->data(), banks_[size_t(i)]->size());
    out.push_back(text(Marker));
    // Names follow in bank order, since LoadCollection matches them to banks by position alone.
    for (int i = 0; i < BankCount(); ++i) {
        out.push_back(text(bankName_[size_t(i)]));
        out.push_back(text(newLine_));
    }
    return out;
}

Bytes PhantomCollection::FormatCollection() const { return Join(FilePieces()); }

void PhantomCollection::PreSavePhantom(const std::string& path)
{
    // An empty collection is written too (the marker alone), so removed banks stay removed.
    QuitAndSave::SaveFile(session_.Damaged(), session_.QuitSave(), path, FilePieces());
}

void PhantomCollection::FileSaveSet()
{
    if (!active_)
        return;
    const auto path = services_.DialogSave("Save Program Banks Collection", FileTypes::BankCollection());
    if (!path)
        return;
    // PreSavePhantom reports a failed write by an exception; it is turned into a message here and
    // the collection stays in memory.
    try {
        PreSavePhantom(*path);
    } catch (const std::exception&) {
        ShowMessage("The collection could not be saved:\n" + *path);
    }
}

void PhantomCollection::AddBank(const Bytes& data, const std::string& name)
{
    // Data of another size is ignored without a message. LoadBankFile detects this by comparing
    // usedCount_ before and after.
    if (data.size() != size_t(BankSize))
        return;
    if (BankCount() >= MaxBanks) {
        ShowMessage("The collection is full (1001 banks).");
        return;
    }
    ++usedCount_;
    const auto u = size_t(usedCount_);
    // After a bank was removed or a new collection started, the vectors can still hold old entries
    // at this index. These are overwritten, and the vectors grow only when there are none.
    if (banks_.size() <= u) {
        banks_.resize(u + 1);
        bankName_.resize(u + 1);
    }
    banks_[u] = std::make_shared<PhantomBank>(data.data());
    // A name under 3 bytes is replaced by the bank's number counted from 1. usedCount_ has already
    // been raised, so the third bank has index 2 and is named 3.
    bankName_[u] = name.size() < 3 ? std::to_string(usedCount_ + 1) : name;
    // Before Populate there are no rows to extend, and Refill builds them from the banks later.
    // Once listed, the new bank is selected along with its first program.
    if (listed_) {
        bankRows_.AddRow(std::to_string(bankRows_.RowCount() + 1) + ".");
        const int row = bankRows_.RowCount() - 1;
        bankRows_.SetCell(row, 1, bankName_[u]);
        bankRows_.SetListIndex(row);
        progRows_.SetListIndex(0);
        writeBank_ = bankRows_.ListIndex();
        writeProgram_ = progRows_.ListIndex();
    }
}

void PhantomCollection::ExeAddInitializedBank()
{
    const Bytes init = InitialData();
    Bytes bank;
    bank.reserve(BankSize);
    for (int i = 0; i < Programs; ++i)
        bank.insert(bank.end(), init.begin(), init.end());
    AddBank(bank, "INITIAL PROGRAMS");
}

Bytes PhantomCollection::GetPrgData(int bank, int prog) const
{
    // at() throws for a bank outside the vector, but prog is not checked and must be 0 to 127.
    // Program 3 covers bytes 768 to 1023. The result is a copy, so changing it leaves the bank
    // alone.
    const PhantomBank& d = *banks_.at(size_t(bank));
    const uint8_t* from = d.begin() + long(prog) * Program::Size;
    return Bytes(from, from + Program::Size);
}

void PhantomCollection::SetPrgData(int bank, int prog, const Bytes& block)
{
    PhantomBank& d = *banks_.at(size_t(bank));
    if (prog < 0 || prog >= Programs || block.size() < size_t(Program::Size))
        return;
    // Overwrites the program in place and ignores bytes beyond 256. When the bank is a view, this
    // changes the buffer the file was read into, not the file.
    std::copy(block.begin(), block.begin() + Program::Size, d.begin() + long(prog) * Program::Size);
}

// ---- lists ----

void PhantomCollection::Populate()
{
    bankRows_.DeleteAllRows();
    progRows_.DeleteAllRows();
    // Must be set before Refill, which does nothing until the lists are in use.
    listed_ = true;
    Refill();
}

void PhantomCollection::Refill()
{
    if (!listed_)
        return;
    bankRows_.DeleteAllRows();
    for (int i = 0; i < BankCount(); ++i) {
        bankRows_.AddRow(std::to_string(i + 1) + ".");
        bankRows_.SetCell(i, 1, bankName_[size_t(i)]);
    }
    // Tries to keep the earlier selection. If the last of three banks was selected and removed,
    // writeBank_ is 2 with two rows left, so the selection is cleared here and the first bank is
    // chosen at the end.
    if (writeBank_ < bankRows_.RowCount()) {
        bankRows_.SetListIndex(writeBank_);
    } else {
        bankRows_.SetListIndex(-1);
        progRows_.DeleteAllRows();
        progRows_.SetListIndex(-1);
    }
    if (writeProgram_ < progRows_.RowCount())
        progRows_.SetListIndex(writeProgram_);
    // The lists are asked again, because the rows restored above may not be the ones that were
    // remembered.
    writeBank_ = bankRows_.ListIndex();
    writeProgram_ = progRows_.ListIndex();
    if (writeBank_ < 0 && bankRows_.RowCount() > 0)
        bankRows_.SetListIndex(0);
}

void PhantomCollection::SelectBank()
{
    if (!listed_ || bankRows_.RowCount() == 0)
        return;
    writeBank_ = bankRows_.ListIndex();
    // Checked before the program list is emptied, so without a valid bank the rows shown stay as
    // they are.
    if (writeBank_ < 0 || writeBank_ >= BankCount() || banks_[size_t(writeBank_)]->size() != size_t(BankSize))
        return;
    progRows_.DeleteAllRows();
    char num[8];
    for (int i = 0; i < Programs; ++i) {
        // Each program gets its own copy of its 256 bytes. An edit therefore reaches the bank only
        // when UpdateRow or SetPrgData writes it back.
        bankPrograms_[size_t(i)].SetBlock(std::make_shared<Bytes>(GetPrgData(writeBank_, i)));
        std::snprintf(num, sizeof num, "%03d", i);
        progRows_.AddRow(num);
        progRows_.SetCell(i, 1, NameText(bankPrograms_[size_t(i)]));
        progRows_.SetCell(i, 2, CategoryText(session_.Library(), bankPrograms_[size_t(i)]));
    }
    // Returns to the program row used before, so changing banks keeps the position in the list.
    progRows_.SetListIndex(writeProgram_);
    writeBank_ = bankRows_.ListIndex();
    writeProgram_ = progRows_.ListIndex();
}

// ---- program operations ----

std::optional<Bytes> PhantomCollection::ReadChosen(const std::string& path) const
{
    // Any read error becomes a message and an empty result, so the caller only has to stop.
    try {
        return FileIO::ReadFileBytes(path);
    } catch (...) {
        ShowMessage("The file could not be read:\n" + path);
        return std::nullopt;
    }
}

void PhantomCollection::ShowMessage(const std::string& text) const
{
    services_.Message(text);
}

PhantomServices::Answer PhantomCollection::AskUser(const std::string& text, bool cancel) const
{
    return services_.Ask(text, cancel);
}

bool PhantomCollection::AssertBp()
{
    // Refreshes both remembered rows as well as testing them, and sets them to -1 while there are
    // no lists. Any call can change writeProgram_, so callers that need the earlier row copy it
    // first.
    writeBank_ = listed_ ? bankRows_.ListIndex() : -1;
    writeProgram_ = listed_ ? progRows_.ListIndex() : -1;
    return writeBank_ >= 0 && writeProgram_ >= 0;
}

void PhantomCollection::UpdateRow(int row)
{
    if (!AssertBp() || row < 0 || row >= Programs)
        return;
    const Program& p = bankPrograms_[size_t(row)];
    progRows_.SetCell(row, 1, NameText(p));
    progRows_.SetCell(row, 2, CategoryText(session_.Library(), p));
    // Writes the program into the selected bank. bankPrograms_ must hold that bank's programs and
    // not a factory bank's, which is why the callers check active_ first.
    if (p.Data() && writeBank_ < BankCount())
        SetPrgData(writeBank_, row, *p.Data());
}

std::string PhantomCollection::FormatPhan(int n) { return std::to_string(n + 1); }

void PhantomCollection::ExeCopyFromPhantom()
{
    if (!AssertBp())
        return;
    // The copy buffer is cleared only after a valid selection was found. Copying changes no bank
    // and so does not depend on active_.
    services_.CopyClear();
    for (int r = 0; r < progRows_.RowCount() && r < Programs; ++r)
        if (progRows_.Selected(r))
            services_.CopyAdd(bankPrograms_[size_t(r)]);
}

void PhantomCollection::ReselectRun(int first, int count)
{
    // The first row is made current before the others are added to the selection. The run is cut
    // at the end of the list, and the remembered rows are refreshed last.
    progRows_.SetListIndex(first);
    for (int r = first + 1; r < first + count && r < progRows_.RowCount(); ++r)
        progRows_.SetSelected(r, true);
    AssertBp();
}

void PhantomCollection::ExePasteToPhantom()
{
    if (!active_ || !AssertBp())
        return;
    const std::vector<Program> buffer = services_.CopyBuffer();
    if (buffer.empty())
        return;
    // Kept in a local because UpdateRow refreshes writeProgram_ on each pass, while the
    // reselection needs the row where the paste began.
    const int first = writeProgram_;
    int slot = first;
    for (const auto& p : buffer) {
        // Programs that do not fit are left out. Five pasted at row 125 fill rows 125, 126 and
        // 127, and those three are selected afterwards.
        if (slot > Programs - 1)
            break;
        bankPrograms_[size_t(slot)].CopyFrom(p);
        UpdateRow(slot);
        ++slot;
    }
    ReselectRun(first, slot - first);
}

void PhantomCollection::ExeInitializePhantom()
{
    if (!active_ || !AssertBp())
        return;
    const int first = writeProgram_;
    int count = 0;
    // Built once before the loop and used for each selected row.
    const Bytes init = InitialData();
    for (int r = 0; r < Programs && r < progRows_.RowCount(); ++r) {
        if (!progRows_.Selected(r))
            continue;
        bankPrograms_[size_t(r)].SetData(init);
        UpdateRow(r);
        ++count;
    }
    ReselectRun(first, count);
}

void PhantomCollection::ExeChangeName(const RenameDialog& rename)
{
    if (!active_ || !AssertBp())
        return;
    // The dialog receives only the row and has to change that program itself. UpdateRow then shows
    // the result and stores it in the bank.
    rename(writeProgram_);
    UpdateRow(writeProgram_);
}

void PhantomCollection::ExeRenamePhantomRow(int row)
{
    if (row < 0 || row >= Programs || !listed_ || !bankPrograms_[size_t(row)].Data())
        return;
    // The list cell already holds the typed text. It is converted to the program's name bytes, and
    // UpdateRow writes the name back to the cell as it was really stored.
    bankPrograms_[size_t(row)].SetName(ProgramNameText::ToBytes(QString::fromStdString(progRows_.Cell(row, 1))));
    if (active_ && listed_ && bankRows_.ListIndex() >= 0)
        UpdateRow(row);
}

void PhantomCollection::ExeChangeCategory()
{
    if (!active_ || !AssertBp())
        return;
    const int c = services_.PopCategory();
    // A negative category means none was chosen, and the program stays as it is.
    if (c < 0)
        return;
    const int row = writeProgram_;
    bankPrograms_[size_t(row)].SetCat(c);
    UpdateRow(row);
    progRows_.SetListIndex(row);
    AssertBp();
}

void PhantomCollection::ExeRenamePhantomBank(int row)
{
    if (!active_ || !listed_ || bankRows_.ListIndex() < 0 || row < 0 || row >= BankCount())
        return;
    // Taken as typed: the three-byte minimum of AddBank does not apply here.
    bankName_[size_t(row)] = bankRows_.Cell(row, 1);
}

bool PhantomCollection::ExeAddCurrentProg(const std::string& name, int category, bool ask_)
{
    if (!active_)
        return false;
    try {
        if (ask_) {
            if (!listed_ || bankRows_.RowCount() == 0) {
                ShowMessage("No banks avaiable!");
                return false;
            }
            // Tests the rows remembered last instead of calling AssertBp, so the destination is
            // the one recorded before this call.
            if (writeBank_ < 0 || writeProgram_ < 0) {
                ShowMessage("Select program destination.");
                return false;
            }
        } else if (writeBank_ < 0 || writeProgram_ < 0) {
            return false;
        }
        if (writeProgram_ >= Programs || writeBank_ >= BankCount() || !listed_)
            return false;
        Program& slot = bankPrograms_[size_t(writeProgram_)];
        if (ask_) {
            Program init;
            init.SetData(InitialData());
            const std::string current = TrimName(slot);
            // Asks only when the slot holds something other than the initial program, judged by
            // name without regard to case or outer blanks. Any answer but Yes leaves the slot as
            // it was.
            if (Upper(Trimmed(NameText(init))) != Upper(current) &&
                AskUser("Replace " + current + "?", true) != PhantomServices::Yes)
                return false;
        }
        // Without a program in the editor there is nothing to store, and the slot is still
        // untouched at this point.
        if (!session_.EditProgram() || !session_.EditProgram()->Data())
            return false;
        // A copy: storing into a bank leaves the edit program's own name and category alone.
        Program store;
        store.SetData(*session_.EditProgram()->Data());
        store.SetName(name);
        store.SetCat(category);
        slot.SetData(store.GetData());
        // Changing the slot alters only the unpacked program; this call puts it into the bank's
        // bytes and the list.
        UpdateRow(writeProgram_);
        progRows_.SetListIndex(writeProgram_);
        AssertBp();
        return true;
    } catch (...) {
        // Any exception is reported as not stored, without a message.
        return false;
    }
}

void PhantomCollection::SendAndEdit()
{
    if (!AssertBp())
        return;
    services_.SendEdit(bankPrograms_[size_t(writeProgram_)]);
    services_.ShowEditor();
}

// ---- pop-up menu ----

std::vector<int> PhantomCollection::GetSelected()
{
    std::vector<int> rows;
    if (!AssertBp())
        return rows;
    // Walks the list downwards, so the rows come out in ascending order, and the menu can take the
    // first and last as its range.
    for (int r = 0; r < progRows_.RowCount(); ++r)
        if (progRows_.Selected(r))
            rows.push_back(r);
    return rows;
}

std::string PhantomCollection::StringPhantomRange(int first, int last) const
{
    // Out-of-range rows are moved to the nearest valid one. Rows 0 and 1 read like "1  Bass and 2
    // Lead", rows 0 to 4 like "1  Bass... to 5  Pad".
    first = std::clamp(first, 0, Programs - 1);
    last = std::clamp(last, 0, Programs - 1);
    auto text = [&](int r) { return std::to_string(r + 1) + "  " + TrimName(bankPrograms_[size_t(r)]); };
    if (first == last)
        return text(first);
    if (last == first + 1)
        return Trimmed(text(first)) + " and " + Trimmed(text(last));
    return Trimmed(text(first)) + "... to " + Trimmed(text(last));
}

std::vector<std::pair<std::string, int>> PhantomCollection::ProgMenuItems()
{
    std::vector<std::pair<std::string, int>> items;
    if (!AssertBp())
        return items;
    const std::vector<int> rows = GetSelected();
    if (rows.empty())
        return items;
    const std::string name = NameText(bankPrograms_[size_t(writeProgram_)]);
    const std::string range = StringPhantomRange(rows.front(), rows.back());
    const bool one = rows.size() == 1;
    // Items that change a bank are offered only while active_ is set; Copy is always among the
    // items once a row is selected. The numbers are the codes ExeProgMenu switches on, and 0 marks
    // the separator.
    if (active_)
        items.push_back({"Add Current Program ", 5});
    items.push_back({one ? "Copy " + name : "Copy: " + range, 1});
    if (active_) {
        const std::vector<Program> buffer = services_.CopyBuffer();
        if (buffer.size() == 1)
            items.push_back({"Paste " + TrimName(buffer.front()), 2});
        else if (buffer.size() > 1)
            items.push_back({"Paste " + TrimName(buffer.front()) + "..." + TrimName(buffer.back()), 2});
        items.push_back({"-", 0});
        items.push_back({one ? "Initialize " + name : "Initialize: " + range, 4});
    }
    return items;
}

void PhantomCollection::ConstructProgPopmenu(int x, int y, const RenameDialog& rename)
{
    const auto items = ProgMenuItems();
    if (items.empty())
        return;
    const int code = services_.PopMenu(items, x, y);
    // Code 0 means that no command was picked.
    if (code != 0)
        ExeProgMenu(code, rename);
}

void PhantomCollection::ExeProgMenu(int code, const RenameDialog& rename)
{
    if (!AssertBp())
        return;
    switch (code) {
    case 1: ExeCopyFromPhantom(); break;
    case 2: ExePasteToPhantom(); break;
    case 3: ExeChangeName(rename); break;
    case 4: ExeInitializePhantom(); break;
    case 5:
        // Only asks for the edit buffer; nothing is stored in the bank at this point.
        services_.RequestEditBuffer();
        break;
    default: break;
    }
}

// ---- menu commands ----

void PhantomCollection::MenuEditNewCollection()
{
    const PhantomServices::Answer a = AskUser("Save Current Collection?", true);
    if (a == PhantomServices::Cancel)
        return;
    if (a == PhantomServices::Yes) {
        // Only a written file lets the collection go: a cancelled or refused save keeps it.
        if (!active_)
            return;
        const auto path = services_.DialogSave("Save Program Banks Collection", FileTypes::BankCollection());
        if (!path)
            return;
        try {
            PreSavePhantom(*path);
        } catch (const std::exception&) {
            ShowMessage("The collection could not be saved:\n" + *path);
            return;
        }
    }
    // Forgets the banks by count alone. The initial bank then goes to index 0 and replaces the old
    // entry there.
    usedCount_ = -1;
    ExeAddInitializedBank();
    Refill();
}

void PhantomCollection::MenuFileLoadBankCollectionFile()
{
    if (!active_)
        return;
    const auto path = services_.DialogLoad("Load Program Banks Collection", FileTypes::BankCollection());
    if (!path)
        return;
    const std::optional<WholeFile::Buffer> read = WholeFile::ReadBuffer(*path);
    if (!read) {
        ShowMessage("The file could not be read:\n" + *path);
        return;
    }
    // Read as the start-up reads its own file: one cut short keeps every whole program, and
    // is named with what was kept and kept aside before a save over it. A file of another kind
    // would replace every bank with its bytes: it is refused, the banks left as they are.
    if (!HoldsCollection(read->Data(), read->Size) || !LoadCollection(*read, true)) {
        ShowMessage("This file is not a Virir Bank Collection:\n" + *path + "\n\nThe Phantom banks are unchanged.");
        return;
    }
    // The new banks are listed before any message about a damaged file appears.
    Refill();
    if (lastLoadFellBack_)
        ShowMessage(DamagedFiles::NoteChosen(session_.Damaged(), *path, LastLoadKept()));
}

bool PhantomCollection::LoadBankFile(const Bytes& file, const std::string& fileName)
{
    if (!active_)
        return false;
    Bytes bank;
    // The size decides the format: 32768 bytes are a plain bank, 128 * 300 = 38400 bytes are one
    // packed message per program. Anything else goes through the general import.
    if (file.size() == size_t(BankSize)) {
        bank = file;
    } else if (file.size() == size_t(Programs) * 300) {
        for (int k = 0; k < Programs; ++k) {
            // The packed data begins 6 bytes into each 300-byte message, so for program 2 it
            // starts at 606. The unpacked record is brought to exactly 256 bytes, which keeps the
            // following programs aligned.
            const Bytes packed(file.begin() + 300 * long(k) + 6, file.begin() + 300 * long(k) + 6 + long(SysexPacking::PackedSize));
            Bytes rec = SysexPacking::UnPackData(packed);
            rec.resize(Program::Size, 0);
            bank.insert(bank.end(), rec.begin(), rec.end());
        }
    } else {
        bank = SysexImport::GetFromSysexCollection(session_, file);
        // A bank is exactly 128 programs: say why none is added rather than add nothing silently.
        if (bank.size() != size_t(BankSize)) {
            const size_t programs = bank.size() / size_t(Program::Size);
            ShowMessage("No bank was added: \"" + fileName + "\" holds " + std::to_string(programs)
                        + (programs == 1 ? " program" : " programs") + " for the " + SynthName
                        + "; a bank needs exactly 128.");
            return false;
        }
    }
    // AddBank returns nothing, so a raised count is the sign that the bank was added. A full
    // collection gives false.
    const int64_t before = usedCount_;
    AddBank(bank, fileName);
    return usedCount_ > before;
}

void PhantomCollection::MenuLoadBankFromFromFile()
{
    if (!active_)
        return;
    const auto path = services_.DialogLoad("Load " + std::string(SynthName) + " Program Banks", FileTypes::VirirBanks());
    if (!path)
        return;
    const std::optional<Bytes> read = ReadChosen(*path);
    if (!read)
        return;
    const Bytes& file = *read;
    // Cuts off the folder at the last slash of either kind; a path without one is used whole.
    const size_t slash = path->find_last_of("/\\");
    LoadBankFile(file, slash == std::string::npos ? *path : path->substr(slash + 1));
}

void PhantomCollection::MenuLoadFromProgramBank(int bank)
{
    if (!active_ || bank < 0 || bank > RunState::BankBound)
        return;
    Bytes data;
    // Empty slots are skipped, which shortens the data, and AddBank takes only exactly 32768
    // bytes.
    for (const auto& p : session_.BankSlots(bank))
        if (p && p->Data())
            data.insert(data.end(), p->Data()->begin(), p->Data()->end());
    AddBank(data, std::string(SynthName) + " Bank " + Letter(bank));
}

void PhantomCollection::MenuLoadFromGeneticsTopOffSpring()
{
    if (!active_)
        return;
    const std::vector<Bytes> kids = services_.TopKids();
    int n = 1;
    Bytes bank;
    for (const Bytes& kid : kids) {
        // A full bank is stored only when another program arrives, so the last one is left for the
        // end. 130 programs give one full bank and a second with 2 of them and 126 initial
        // programs; exactly 128 give a single bank.
        if (bank.size() == size_t(BankSize)) {
            AddBank(bank, "Top Offspring " + std::to_string(n++));
            bank.clear();
        }
        Bytes rec = kid;
        rec.resize(Program::Size, 0);
        bank.insert(bank.end(), rec.begin(), rec.end());
    }
    // With no offspring at all, this fill produces one bank of initial programs.
    const Bytes init = InitialData(); // always 256 bytes, so the fill ends
    while (bank.size() < size_t(BankSize))
        bank.insert(bank.end(), init.begin(), init.end());
    AddBank(bank, "Top Offspring " + std::to_string(n));
}

std::string PhantomCollection::ExportName(int bank) const
{
    const std::string l = Letter(bank);
    // The bank's own name is used only while the collection is active. Otherwise the name of the
    // factory selection is taken, and a general name with the bank letter when that is empty.
    if (active_ && usedCount_ >= 0 && writeBank_ >= 0 && writeBank_ < BankCount())
        return bankName_[size_t(writeBank_)] + " (" + l + ")";
    if (!active_) {
        std::string caption = services_.FactorySelection();
        if (!caption.empty())
            return caption;
    }
    return std::string(SynthName) + " Bank " + l;
}

Bytes PhantomCollection::FormatPhantomProgramBank(int bank) const
{
    Bytes out;
    out.reserve(size_t(Programs) * 300);
    const Bytes header = SysexFormat::Header(session_.Model());
    for (int k = 0; k < Programs; ++k) {
        // Each program becomes one message: header, three bytes ending in bank and program number,
        // the packed data, and 0xF7, which ends a SysEx message. The messages follow each other in
        // program order.
        out.insert(out.end(), header.begin(), header.end());
        out.push_back(0x02);
        out.push_back(uint8_t(bank));
        out.push_back(uint8_t(k));
        const Bytes packed = SysexPacking::PackData(bankPrograms_[size_t(k)].Data() ? *bankPrograms_[size_t(k)].Data() : Bytes{});
        out.insert(out.end(), packed.begin(), packed.end());
        out.push_back(0xF7);
    }
    return out;
}

void PhantomCollection::MenuExportBank(int bank)
{
    const std::string name = ExportName(bank);
    // Exports the programs being shown, which may be a factory bank; the argument sets only the
    // bank number and the name. All 128 must be complete, as a missing one would be packed from no
    // data and spoil the file.
    for (const auto& p : bankPrograms_)
        if (!p.Data() || p.Data()->size() != size_t(Program::Size)) {
            ShowMessage("Program Bank not complete!");
            return;
        }
    services_.FileSaveAs(FormatPhantomProgramBank(bank), "Save " + std::string(SynthName) + " Program Bank", name);
}

void PhantomCollection::MenuEditAddCurrentProgram()
{
    services_.RequestEditBuffer();
}

void PhantomCollection::MenuEditClearBank()
{
    if (!active_ || !listed_)
        return;
    const int row = bankRows_.ListIndex();
    if (row < 0 || row >= BankCount())
        return;
    for (int i = row; i < BankCount() - 1; ++i) {
        // Moves each later bank down by one. Only the shared pointer is copied, not the 32768
        // bytes. The last entry stays behind in the vectors, but no longer counts once usedCount_
        // is lowered.
        banks_[size_t(i)] = banks_[size_t(i) + 1];
        bankName_[size_t(i)] = bankName_[size_t(i) + 1];
    }
    --usedCount_;
    Refill();
    // Refill may have selected another bank, so its programs are unpacked to match the row now
    // chosen.
    SelectBank();
}

void PhantomCollection::MenuEditAddIntializedbank()
{
    if (active_)
        ExeAddInitializedBank();
}

void PhantomCollection::MenuMidiDumpBanktoBank(int bank)
{
    // Always holds 128 entries, with null for a program that is missing or has the wrong size, so
    // the position still gives the program number. The pointers lead into bankPrograms_ and are
    // valid only while that is unchanged.
    std::vector<const Program*> shown;
    shown.reserve(Programs);
    for (int p = 0; p < Programs; ++p)
        shown.push_back(ShownProgram(p));
    services_.TransmitPhantomBank(bank, shown);
}

// ---- factory banks ----

Bytes PhantomCollection::FactoryBank(const Bytes& factoryFile, int n)
{
    Bytes section;
    if (n >= 0 && n <= 2) {
        section = DataFiles::GetDataFromFile(ToBytes("Virir  Data >"), ToBytes("< Virir  Data"), factoryFile);
        // The section must reach to the end of bank n before it is sliced. For n = 1 that takes
        // 65536 bytes, and the result is bytes 32768 to 65535.
        if (section.size() < size_t(BankSize) * size_t(n + 1))
            return {};
        return Bytes(section.begin() + long(n) * BankSize, section.begin() + long(n + 1) * BankSize);
    }
    if (n == 3) {
        section = DataFiles::GetDataFromFile(ToBytes("Rereza4Data >"), ToBytes("< Rereza4Data"), factoryFile);
        if (section.size() < size_t(BankSize))
            return {};
        return Bytes(section.begin(), section.begin() + BankSize);
    }
    return {};
}

void PhantomCollection::ChangeFactoryList(int n)
{
    if (n < 0 || !listed_)
        return;
    // Fills only the program list and bankPrograms_; the banks of the collection are not touched.
    Bytes bank = FactoryBank(services_.FactoryFile(), n);
    // A missing factory file shows initial programs rather than garbage.
    if (bank.size() != size_t(BankSize)) {
        const Bytes init = InitialData();
        bank.clear();
        for (int i = 0; i < Programs; ++i)
            bank.insert(bank.end(), init.begin(), init.end());
    }
    progRows_.DeleteAllRows();
    for (int k = 0; k < Programs; ++k) {
        // A fresh Program replaces the old one, so nothing of the bank shown before carries over
        // besides the new block.
        bankPrograms_[size_t(k)] = Program();
        bankPrograms_[size_t(k)].SetBlock(std::make_shared<Bytes>(bank.begin() + long(k) * Program::Size, bank.begin() + long(k + 1) * Program::Size));
        progRows_.AddRow(FormatPhan(k));
        progRows_.SetCell(k, 1, NameText(bankPrograms_[size_t(k)]));
        progRows_.SetCell(k, 2, CategoryText(session_.Library(), bankPrograms_[size_t(k)]));
    }
    progRows_.SetListIndex(0);
    writeBank_ = bankRows_.ListIndex();
    writeProgram_ = progRows_.ListIndex();
}

// ---- other windows ----

std::vector<std::string> PhantomCollection::BankNames() const
{
    // Stops at the bank count because bankName_ can still hold names of removed banks behind it.
    return std::vector<std::string>(bankName_.begin(), bankName_.begin() + BankCount());
}

std::vector<std::string> PhantomCollection::ProgramNames(int bank) const
{
    std::vector<std::string> names;
    // The bank is tested in the loop condition, so an invalid one gives an empty list. Names are
    // read from the stored bytes and not from the programs on show, which works for any bank
    // without selecting it.
    for (int slot = 0; bank >= 0 && bank < BankCount() && slot < Programs; ++slot) {
        Program p;
        p.SetData(GetPrgData(bank, slot));
        names.push_back(NameText(p));
    }
    return names;
}

std::vector<std::string> PhantomCollection::ProgramCategories(int bank) const
{
    std::vector<std::string> categories;
    for (int slot = 0; bank >= 0 && bank < BankCount() && slot < Programs; ++slot) {
        Program p;
        p.SetData(GetPrgData(bank, slot));
        categories.push_back(CategoryText(session_.Library(), p));
    }
    return categories;
}

bool PhantomCollection::StoreProgram(int bank, int slot, const Program& program)
{
    if (bank < 0 || bank >= BankCount() || slot < 0 || slot >= Programs || !program.Data() ||
        program.Data()->size() != size_t(Program::Size))
        return false;
    // The bank's bytes are written first and whether or not the bank is shown; the visible copy is
    // updated only if it is the selected one.
    SetPrgData(bank, slot, *program.Data());
    // The shown bank's program and row follow.
    if (listed_ && bankRows_.ListIndex() == bank && active_) {
        // Without this the unpacked program would stay old, and the next UpdateRow on the row
        // would write it back over the one just stored.
        bankPrograms_[size_t(slot)].SetData(*program.Data());
        if (slot < progRows_.RowCount()) {
            progRows_.SetCell(slot, 1, NameText(bankPrograms_[size_t(slot)]));
            progRows_.SetCell(slot, 2, CategoryText(session_.Library(), bankPrograms_[size_t(slot)]));
        }
    }
    return true;
}

const Program* PhantomCollection::ShownProgram(int p) const
{
    if (p < 0 || p >= Programs)
        return nullptr;
    const Program& prog = bankPrograms_[size_t(p)];
    // The pointer leads into bankPrograms_, so its content changes when another bank is selected.
    return prog.Data() && prog.Data()->size() == size_t(Program::Size) ? &prog : nullptr;
}
