#include "library/ProgramLibrary.h"
#include "model/ProgramNameText.h"
#include "model/EditSession.h"
#include "model/LibrarySink.h"
#include "model/RunState.h"
#include "model/AppFolders.h"
#include "model/DamagedFiles.h"
#include "model/FileTypes.h"
#include "midi/ProgramSend.h"
#include "midi/EditBufferRequests.h"
#include "model/RecordFrame.h"
#include "base/LargeBlocks.h"
#include "base/RuntimeErrors.h"
#include "model/SysexPacking.h"
#include <algorithm>
#include <cstring>

namespace {

constexpr size_t Rec = 256;
constexpr int OffCat = Program::OffCategory;
constexpr int OffName = Program::OffName;
constexpr int NameLen = Program::NameLength;

std::string TwoDigits(int64_t n)
{
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

std::string Marker(int64_t n) { return "CATEGORY" + TwoDigits(n); }

// Position of text in data at or after from; npos when not found.
size_t FindText(const Bytes& data, const std::string& text, size_t from)
{
    if (text.empty() || from >= data.size())
        return std::string::npos;
    auto it = std::search(data.begin() + long(from), data.end(), text.begin(), text.end());
    return it == data.end() ? std::string::npos : size_t(it - data.begin());
}

bool TextAt(const Bytes& data, size_t pos, const std::string& text)
{
    return pos + text.size() <= data.size() && std::memcmp(data.data() + pos, text.data(), text.size()) == 0;
}

std::string Trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// "A: 010" for the user banks, the plain slot number for the others.
std::string FormatPrg(int bank, int slot)
{
    if (bank >= 0 && bank <= 3) {
        std::string n = std::to_string(slot + 1);
        if (n.size() < 3)
            n.insert(0, 3 - n.size(), '0');
        return std::string(1, char('A' + bank)) + ": " + n;
    }
    return std::to_string(slot + 1);
}

// The records stretch of a library file: a record boundary followed by the category block
// (or by the end of the file) ends it.
RecordFrame::Stretch RecordsStretch(const Bytes& data)
{
    return RecordFrame::Find(data, ProgramLibrary::StartMarker, ProgramLibrary::EndMarker, Rec, Marker(0));
}

// The whole records of a library file and where its category block is looked for. A file cut
// before its end marker gives every whole record after the start marker.
struct Records {
    size_t Begin = 0, End = 0; // end - begin: whole records only
    size_t NamesFrom = 0;      // where the end marker starts; the file's end when there is none
    bool Found = false;
    bool Cut = false;          // cut before the end marker, or the end marker off a record boundary
};

Records WholeRecords(const Bytes& data)
{
    Records r;
    const RecordFrame::Stretch st = RecordsStretch(data);
    if (st.Found) {
        r.Begin = st.Begin;
        r.End = st.Begin + (st.End - st.Begin) / Rec * Rec;
        r.NamesFrom = st.End;
        r.Found = true;
        r.Cut = r.End != st.End;
        return r;
    }
    const size_t start = FindText(data, ProgramLibrary::StartMarker, 0);
    if (start == std::string::npos)
        return r;
    r.Begin = start + ProgramLibrary::StartMarker.size();
    r.End = r.Begin + (data.size() - r.Begin) / Rec * Rec;
    r.NamesFrom = data.size();
    r.Found = r.Cut = true;
    return r;
}

struct CategoryBlock {
    std::array<std::string, ProgramLibrary::CatCount> Names;
    bool Whole = false; // every marker found and the last name not cut
};

// The 32 names of a category block. A name may spell another category's marker, so a name
// is not simply the text after the first occurrence of its marker: the reading taken is the
// one in which the markers stand in order from 00 on with the most non-empty names (the
// writer never gives an empty one back as such) and, among equals, the earliest markers. Only
// a name holding the very next category's marker stays ambiguous. After a marker missing from
// that run (a damaged block) each marker is searched after the one before; a name whose
// markers are missing gets its default.
//
// The last name ends with the file, so a cut there leaves only its beginning: a last name that
// is the beginning of the category's own default name ("Sub Bas", or nothing) is taken as cut
// and gets that name whole.
CategoryBlock CategoryNames(const Bytes& block)
{
    constexpr int N = ProgramLibrary::CatCount;
    constexpr size_t M = 10; // "CATEGORY" and two digits
    constexpr size_t None = std::string::npos;
    std::array<std::vector<size_t>, N> occ;
    for (size_t p = 0; p + M <= block.size(); ++p) {
        if (block[p] != 'C' || !TextAt(block, p, "CATEGORY"))
            continue;
        const uint8_t d1 = block[p + 8], d2 = block[p + 9];
        if (d1 < '0' || d1 > '9' || d2 < '0' || d2 > '9')
            continue;
        const int n = (d1 - '0') * 10 + (d2 - '0');
        if (n < N)
            occ[size_t(n)].push_back(p);
    }

    // score[n][i]: most non-empty names from n on when marker n stands at occ[n][i];
    // next[n][i]: the occurrence of marker n + 1 taken then, None where the run stops.
    std::array<std::vector<int>, N> score;
    std::array<std::vector<size_t>, N> next;
    for (int n = N - 1; n >= 0; --n) {
        const auto& here = occ[size_t(n)];
        score[size_t(n)].assign(here.size(), 0);
        next[size_t(n)].assign(here.size(), None);
        if (n == N - 1) {
            for (size_t i = 0; i < here.size(); ++i)
                score[size_t(n)][i] = here[i] + M < block.size() ? 1 : 0;
            continue;
        }
        const auto& there = occ[size_t(n) + 1];
        const auto& thereScore = score[size_t(n) + 1];
        // The best score from j on, and the earliest j giving it.
        std::vector<int> best(there.size() + 1, -1);
        std::vector<size_t> bestAt(there.size() + 1, None);
        for (size_t j = there.size(); j-- > 0;) {
            best[j] = best[j + 1];
            bestAt[j] = bestAt[j + 1];
            if (thereScore[j] >= best[j]) {
                best[j] = thereScore[j];
                bestAt[j] = j;
            }
        }
        for (size_t i = 0; i < here.size(); ++i) {
            const size_t nameStart = here[i] + M;
            size_t j = size_t(std::lower_bound(there.begin(), there.end(), nameStart) - there.begin());
            int s = -1;
            size_t pick = None;
            if (j < there.size() && there[j] == nameStart) {
                s = thereScore[j]; // an empty name
                pick = j;
                ++j;
            }
            if (best[j] >= 0 && best[j] + 1 > s) {
                s = best[j] + 1;
                pick = bestAt[j];
            }
            if (pick != None) {
                score[size_t(n)][i] = s;
                next[size_t(n)][i] = pick;
            }
        }
    }

    std::array<size_t, N> pos;
    pos.fill(None);
    int n = 0;
    size_t cursor = 0;
    if (!occ[0].empty()) {
        size_t i = 0;
        for (size_t k = 1; k < occ[0].size(); ++k)
            if (score[0][k] > score[0][i])
                i = k;
        for (;; ++n) {
            pos[size_t(n)] = occ[size_t(n)][i];
            cursor = pos[size_t(n)] + M;
            if (n + 1 == N || next[size_t(n)][i] == None)
                break;
            i = next[size_t(n)][i];
        }
        ++n;
    }
    for (; n < N; ++n) {
        const auto& o = occ[size_t(n)];
        const auto it = std::lower_bound(o.begin(), o.end(), cursor);
        if (it == o.end())
            continue;
        pos[size_t(n)] = *it;
        cursor = *it + M;
    }

    CategoryBlock out;
    out.Whole = true;
    for (int k = 0; k < N; ++k) {
        const std::string byDefault = ProgramLibrary::DefaultCategory(k);
        out.Names[size_t(k)] = byDefault;
        if (pos[size_t(k)] == None) {
            out.Whole = false;
            continue;
        }
        const size_t from = pos[size_t(k)] + M;
        const size_t to = k + 1 == N ? block.size() : pos[size_t(k) + 1];
        const std::string name = to != None && to > from ? std::string(block.begin() + long(from), block.begin() + long(to)) : std::string();
        if (k + 1 == N && name.size() < byDefault.size() && byDefault.compare(0, name.size(), name) == 0) {
            out.Whole = false;
            continue;
        }
        if (!name.empty())
            out.Names[size_t(k)] = name;
    }
    return out;
}

} // namespace

static_assert(ProgramLibrary::LabelCount == LibrarySink::NameCount);

ProgramLibrary::ProgramLibrary(EditSession& session, Services& services, LibraryCommands::View& view)
    : categoryLabels_(ownLabels_), session_(&session), services_(&services), view_(&view)
{
    NameByDefault();
}

ProgramLibrary::ProgramLibrary(EditSession& session, Services& services, LibraryCommands::View& view, OfSession)
    : categoryLabels_(session.Library().Names()), session_(&session), services_(&services), view_(&view)
{
    NameByDefault();
}

void ProgramLibrary::NameByDefault()
{
    categoryLabels_ = {};
    for (int n = 0; n < CatCount; ++n)
        categoryLabels_[size_t(n)] = DefaultCategory(n);
}

Bytes& ProgramLibrary::CategoryBytes(int64_t category, const char* operation)
{
    if (category < 0 || category >= CatCount)
        throw OutOfBoundsException(std::string(operation) + ": category " + std::to_string(category));
    return categoryData_[size_t(category)];
}

const Bytes& ProgramLibrary::CategoryBytes(int64_t category, const char* operation) const
{
    return const_cast<ProgramLibrary*>(this)->CategoryBytes(category, operation);
}

void ProgramLibrary::AddItem(Bytes& record, int64_t category)
{
    Bytes& block = CategoryBytes(category, "AddItem");
    if (record.size() <= size_t(OffCat))
        record.resize(Rec, 0);
    record[OffCat] = uint8_t(category);
    block.insert(block.end(), record.begin(), record.end());
}

void ProgramLibrary::Reserve(int64_t category, int64_t records)
{
    Bytes& block = CategoryBytes(category, "Reserve");
    if (records > 0)
        LargeBlocks::Reserve(block, block.size() + size_t(records) * Rec);
}

void ProgramLibrary::DeleteItemS(const std::vector<int64_t>& indexes, int64_t category)
{
    Bytes& block = CategoryBytes(category, "DeleteItemS");
    const int64_t count = GetCatSize(category);
    std::vector<bool> gone(size_t(count), false);
    bool any = false;
    for (int64_t i : indexes)
        if (i >= 0 && i < count)
            gone[size_t(i)] = any = true;
    if (!any)
        return;
    Bytes rebuilt;
    rebuilt.reserve(block.size());
    for (int64_t i = 0; i < count; ++i)
        if (!gone[size_t(i)])
            rebuilt.insert(rebuilt.end(), block.begin() + long(i * Rec), block.begin() + long((i + 1) * Rec));
    block = std::move(rebuilt);
}

Bytes ProgramLibrary::GetItem(int64_t index, int64_t category) const
{
    const Bytes& block = CategoryBytes(category, "getItem");
    if (index < 0 || index >= GetCatSize(category))
        return {};
    return Bytes(block.begin() + long(index * Rec), block.begin() + long((index + 1) * Rec));
}

void ProgramLibrary::ReplaceItem(int64_t category, int64_t index, const Bytes& record)
{
    Bytes& block = CategoryBytes(category, "ReplaceItem");
    if (index < 0 || index >= GetCatSize(category) || record.size() < Rec)
        throw OutOfBoundsException("ReplaceItem: index " + std::to_string(index));
    std::copy(record.begin(), record.begin() + Rec, block.begin() + long(index * Rec));
}

std::string ProgramLibrary::GetName(int64_t category, int64_t index)
{
    Bytes& block = CategoryBytes(category, "get_Name");
    if (index < 0 || size_t(index) * Rec + OffName + NameLen > block.size())
        return {};
    std::string name;
    for (int k = 0; k < NameLen; ++k) {
        uint8_t& b = block[size_t(index) * Rec + OffName + size_t(k)];
        if (b < 20)
            b = 32;
        name += char(b);
    }
    return name;
}

void ProgramLibrary::SetName(int64_t category, int64_t index, const std::string& name)
{
    Bytes& block = CategoryBytes(category, "set_Name");
    if (index < 0 || index >= GetCatSize(category))
        throw OutOfBoundsException("set_Name: index " + std::to_string(index));
    for (int k = 0; k < NameLen; ++k)
        block[size_t(index) * Rec + OffName + size_t(k)] = k < int(name.size()) ? uint8_t(name[size_t(k)]) : uint8_t(' ');
}

int ProgramLibrary::GetCat(int64_t category, int64_t index) const
{
    const Bytes& block = CategoryBytes(category, "get_Cat");
    if (index < 0 || size_t(index) * Rec + OffCat >= block.size())
        return 0;
    return block[size_t(index) * Rec + OffCat];
}

int64_t ProgramLibrary::GetCatSize(int64_t category) const
{
    return int64_t(CategoryBytes(category, "getCatSize").size() / Rec);
}

void ProgramLibrary::ClearCat(int64_t category) { CategoryBytes(category, "ClearCat") = Bytes{}; }

void ProgramLibrary::ClearAll()
{
    for (int n = 0; n < CatCount; ++n)
        ClearCat(n);
}

// Every category counts: a library whose programs all lie in 26..31 is worth saving too.
bool ProgramLibrary::HasData() const { return TotalCount() > 0; }

int64_t ProgramLibrary::TotalCount() const
{
    int64_t total = 0;
    for (int n = 0; n < CatCount; ++n)
        total += GetCatSize(n);
    return total;
}

std::string ProgramLibrary::DefaultCategory(int64_t number)
{
    static const char* const names[CatCount] = {
        "- Not Assigned -", "Keys", "Organs", "Strings", "Soft Lead", "Bright Lead", "Res Lead", "Sync",
        "Soft Bass", "Bright Bass", "Res Bass", "Sub Bass", "Brass", "Instruments", "Evolution", "Motion",
        "Synth", "Vox", "Bells", "Harmonics", "Sequence", "Percussion", "Noise", "Sound FX",
        "Pads", "Arpeggiator", "Harmonics", "Ring", "Noise", "Bright Bass", "Res Bass", "Sub Bass"};
    return number >= 0 && number < CatCount ? names[number] : std::string();
}

std::string ProgramLibrary::CatFormatHeader(int64_t number) const
{
    return Marker(number) + CategoryLabel(number);
}

Bytes ProgramLibrary::CatGetCategories() const
{
    std::string all;
    for (int n = 0; n < CatCount; ++n)
        all += CatFormatHeader(n);
    return ToBytes(all);
}

std::string ProgramLibrary::CategoryLabel(int64_t number) const
{
    return number >= 0 && number < LabelCount ? categoryLabels_[size_t(number)] : std::string();
}

std::vector<ByteSpan> ProgramLibrary::FilePieces(const Bytes& categoryBlock) const
{
    auto text = [](const std::string& t) { return ByteSpan(reinterpret_cast<const uint8_t*>(t.data()), t.size()); };
    std::vector<ByteSpan> pieces{text(StartMarker)};
    for (int n = 0; n < CatCount; ++n)
        pieces.emplace_back(categoryData_[size_t(n)]);
    pieces.push_back(text(EndMarker));
    pieces.emplace_back(categoryBlock);
    return pieces;
}

Bytes ProgramLibrary::FileCollect() const { return Join(FilePieces(CatGetCategories())); }

bool ProgramLibrary::FileLoad(const Bytes& data)
{
    lastUnknownCategories_ = 0;
    lastLoadAdded_ = 0;
    lastLoadFellBack_ = false;
    if (!FileLoadData(data))
        return false;
    const Records r = WholeRecords(data);
    lastLoadFellBack_ = r.Cut;
    FileLoadLibCaps(data, r.NamesFrom);
    if (lastUnknownCategories_ > 0)
        services_->ShowMessage(*session_, std::to_string(lastUnknownCategories_) + (lastUnknownCategories_ == 1 ? " program" : " programs")
             + " with an unknown category went to the category " + CategoryLabel(0) + ".");
    return true;
}

// Records go to the category their own byte 117 names. A byte of 32 or more names no
// category: such a record is filed under category 0 and counted, so nothing is lost.
bool ProgramLibrary::FileLoadData(const Bytes& data)
{
    const Records st = WholeRecords(data);
    if (!st.Found || st.End - st.Begin < Rec)
        return false;
    std::array<size_t, CatCount> adding{};
    for (size_t p = st.Begin; p + Rec <= st.End; p += Rec) {
        const uint8_t c = data[p + OffCat];
        adding[c < CatCount ? c : 0] += Rec;
    }
    for (int n = 0; n < CatCount; ++n)
        LargeBlocks::Reserve(categoryData_[size_t(n)], categoryData_[size_t(n)].size() + adding[size_t(n)]);
    Bytes record(Rec);
    for (size_t p = st.Begin; p + Rec <= st.End; p += Rec) {
        std::copy(data.begin() + long(p), data.begin() + long(p + Rec), record.begin());
        int64_t c = record[OffCat];
        if (c >= CatCount) {
            c = 0;
            ++lastUnknownCategories_;
        }
        AddItem(record, c);
        ++lastLoadAdded_;
    }
    return true;
}

// All 32 names are read back, each from its marker to the next one (the last to the end).
void ProgramLibrary::FileLoadLibCaps(const Bytes& data, size_t afterRecords)
{
    const size_t from = std::min(data.size(), afterRecords);
    const size_t s = FindText(data, Marker(0), from);
    const Bytes block = s == std::string::npos ? Bytes{} : Bytes(data.begin() + long(s), data.end());
    const CategoryBlock names = CategoryNames(block);
    for (int n = 0; n < CatCount; ++n)
        categoryLabels_[size_t(n)] = names.Names[size_t(n)];
    // Everything after the end marker is the category block: cut, if it is not whole, and
    // missing when the file ends with the marker (the names fall back to their defaults).
    if (!names.Whole)
        lastLoadFellBack_ = true;
}

bool ProgramLibrary::FileSaveLibraryAs(const std::string& name)
{
    if (TotalCount() == 0) {
        services_->ShowMessage(*session_, "Nothing to save.");
        return false;
    }
    const Bytes names = CatGetCategories();
    return services_->FileSaveAs(*session_, FilePieces(names), "Save Rerez a4 Program Library", FileTypes::ApplicationDsML(), name);
}

std::optional<ProgramLibrary::Chosen> ProgramLibrary::FileLoadAs(const std::string& title, const FileType* filter, const std::string& name)
{
    return services_->FileLoadAs(*session_, title, filter, name);
}

void ProgramLibrary::PreLoadLib(EditSession& session)
{
    const std::string path = AppFolders::PreferFolder(session.Profile()) + AutoSaveName;
    ClearAll();
    NameByDefault();
    const std::optional<Bytes> read = DamagedFiles::Read(session.Damaged(), path);
    lastLoadAdded_ = 0;
    lastLoadFellBack_ = false;
    if (!read)
        return;
    const Bytes& data = *read;
    if (data.size() >= 100 && !FileLoad(data)) {
        // An empty library still keeps the names the user gave its categories.
        const RecordFrame::Stretch st = RecordsStretch(data);
        if (st.Found)
            FileLoadLibCaps(data, st.End);
    }
    // The auto-save always holds both markers and the category names: anything the reader
    // must make do without marks the file as damaged, so the quit does not write over it.
    // A cut right after the end marker leaves no category block at all.
    const RecordFrame::Stretch st = RecordsStretch(data);
    const bool whole = data.size() >= 100 && st.Exact && !lastLoadFellBack_
                       && FindText(data, Marker(CatCount - 1), st.End) != std::string::npos;
    if (!whole)
        DamagedFiles::Note(session.Damaged(), path, DamagedFiles::ProgramsKept(lastLoadAdded_));
}

void ProgramLibrary::PreSaveLib(EditSession& session)
{
    // The quit step reports a failed write by the file's name.
    const Bytes names = CatGetCategories();
    if (!AppFolders::SavePrefer(session.Profile(), session.Damaged(), session.QuitSave(), AutoSaveName, FilePieces(names)))
        throw std::runtime_error("library auto-save not written");
}

// ---- copy buffer ----

bool ProgramLibrary::CopyRoom(int64_t adding)
{
    if (copyCount_ + adding <= CopyCapacity)
        return true;
    services_->ShowMessage(*session_, "The copy buffer holds at most " + std::to_string(CopyCapacity) + " programs; the rest were not copied.");
    return false;
}

bool ProgramLibrary::CopyAddOneProgram(const Program& program, bool reset)
{
    if (reset)
        copyCount_ = 0;
    if (!CopyRoom(1))
        return false;
    copyBuffer_.resize(size_t(copyCount_));
    Program entry;
    if (program.Data())
        entry.SetData(*program.Data()); // a copy: later edits of the source do not reach the buffer
    copyBuffer_.push_back(std::move(entry));
    ++copyCount_;
    return true;
}

bool ProgramLibrary::CopyAddProgramsFromLib(const std::vector<int64_t>& indexes, int64_t category, bool reset)
{
    if (reset)
        copyCount_ = 0;
    for (int64_t i : indexes) {
        if (!CopyRoom(1))
            return false;
        Program entry;
        entry.SetData(GetItem(i, category));
        copyBuffer_.resize(size_t(copyCount_));
        copyBuffer_.push_back(std::move(entry));
        ++copyCount_;
    }
    return true;
}

void ProgramLibrary::CopyAddEditProgram(EditSession& session) { EditBufferRequests::ReqDumpToCopy(session); }

std::pair<std::string, std::string> ProgramLibrary::BankWriteLines(const EditSession& session, int bank, int first,
                                                                  int last)
{
    if (first == last) {
        const auto& stored = session.Slot(size_t(bank), size_t(first));
        const std::string name = stored && stored->Data() ? ProgramNameText::ShownUtf8(Trimmed(stored->TrimName())) : std::string();
        return {"Write/Replace Program: ", FormatPrg(bank, first) + " " + name + " in the Bank?"};
    }
    return {"Write/Replace Programs: ", FormatPrg(bank, first) + "  . . . " + FormatPrg(bank, last) + " in the Bank?"};
}

void ProgramLibrary::CopyPasteToBank(EditSession& session, int bank, int first)
{
    if (first < 0 || copyCount_ == 0 || bank < 0 || bank > RunState::BankBound || first > 127)
        return;
    const int last = int(std::min<int64_t>(first + copyCount_ - 1, 127));
    // The paste goes into the bank the user chose, not the bank the editor shows.
    const auto [line1, line2] = BankWriteLines(session, bank, first, last);
    std::vector<Program> programs;
    for (int slot = first; slot <= last && size_t(slot - first) < copyBuffer_.size(); ++slot)
        if (const Program& p = copyBuffer_[size_t(slot - first)]; p.Data() && p.Data()->size() == Rec)
            programs.push_back(p);
        else
            break;
    if (programs.empty())
        return;
    services_->WriteToBank(session, bank, first, first + int(programs.size()) - 1, line1, line2, programs);
}

void ProgramLibrary::CopyPasteToEdit(EditSession& session)
{
    if (copyCount_ > 0 && copyBuffer_[0].Data())
        ProgramSend::SendToEditBuffer(session, copyBuffer_[0], true);
}

std::string ProgramLibrary::CopyRangeString(bool all) const
{
    if (copyCount_ <= 0 || int64_t(copyBuffer_.size()) < copyCount_)
        return {};
    auto nameOf = [this](int64_t i) {
        return copyBuffer_[size_t(i)].Data() ? ProgramNameText::ShownUtf8(copyBuffer_[size_t(i)].TrimName()) : std::string();
    };
    if (!all || copyCount_ == 1)
        return nameOf(0);
    if (copyCount_ == 2)
        return nameOf(0) + " and " + nameOf(1);
    return nameOf(0) + " ... " + nameOf(copyCount_ - 1);
}

void ProgramLibrary::SendItem(EditSession& session, int64_t index, int64_t category)
{
    const Bytes record = GetItem(index, category);
    if (record.size() != Rec)
        return;
    Program p;
    p.SetData(record);
    ProgramSend::SendToEditBuffer(session, p, true);
}
