#include "library/PhantomCollection.h"
#include "model/SysexImport.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/SysexFormat.h"
#include "model/DamagedFiles.h"
#include "model/TQ_FileTypes.h"
#include "model/DataFiles.h"
#include "midi/FileIO.h"
#include "model/SysexPacking.h"
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
const std::string Marker = "endofbanks";
const char* SynthName = "Rerez a4";

std::string categoryText(const TQ_Program& p)
{
    try {
        return p.Category();
    } catch (...) {
        return {};
    }
}

std::string nameText(const TQ_Program& p)
{
    try {
        return p.Name();
    } catch (...) {
        return {};
    }
}

std::string trimmed(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && s[b] == ' ')
        ++b;
    while (e > b && s[e - 1] == ' ')
        --e;
    return s.substr(b, e - b);
}

std::string trimName(const TQ_Program& p) { return trimmed(nameText(p)); }

std::string upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return s;
}

std::string letter(int bank) { return std::string(1, char('A' + bank)); }
}

// ---- construction and file ----

Bytes PhantomCollection::InitialData() const
{
    Bytes data;
    try {
        TQ_Program p;
        p.INITIALIZE(session_);
        data = p.GetData();
    } catch (...) {
    }
    // A missing initial program still gives a full record, so every fill ends.
    data.resize(TQ_Program::Size, 0);
    return data;
}

void PhantomCollection::Constructor(const std::string& path)
{
    NEW_LINE = "\r\n";
    for (auto& p : PHAN_P)
        p.Data.reset();
    uCount = -1;
    bool loaded = false;
    const std::optional<WholeFile::Buffer> file = DamagedFiles::ReadBuffer(path);
    if (file) {
        // The editor's own file cut short (a full disk, a crash while it was written) keeps
        // every whole bank it holds.
        loaded = Load_Collection(*file, true);
        if (file->Size > 0 && (!loaded || LastLoadFellBack))
            DamagedFiles::Note(path, DamagedFiles::ProgramsKept(loaded ? int64_t(BankCount()) * Programs : 0));
    }
    if (!loaded)
        EXE_AddInitializedBank();
}

std::string PhantomCollection::Path_PhantomData() const
{
    return Srv.PrefFolder() + "tesk_phantombanks.dat";
}

bool PhantomCollection::PreLoad_PHANTOM(const std::string& path)
{
    // A missing or unreadable file reads as nothing.
    const std::optional<WholeFile::Buffer> file = WholeFile::ReadBuffer(path);
    return file && Load_Collection(*file);
}

bool PhantomCollection::Load_Collection(const Bytes& file)
{
    WholeFile::Buffer copy;
    copy.Owner = std::shared_ptr<uint8_t[]>(new uint8_t[std::max<size_t>(file.size(), 1)]);
    copy.Size = file.size();
    std::copy(file.begin(), file.end(), copy.Data());
    return Load_Collection(copy);
}

bool PhantomCollection::Load_Collection(const WholeFile::Buffer& file, bool orCut)
{
    LastLoadFellBack = true;
    const uint8_t* const d = file.Data();
    const size_t size = file.Size;
    const auto* const m = reinterpret_cast<const uint8_t*>(Marker.data());
    auto markerAt = [&](size_t pos) { return pos + Marker.size() <= size && std::memcmp(d + pos, m, Marker.size()) == 0; };
    // A collection emptied by the user is saved as the marker alone.
    size_t at = std::string::npos;
    if (markerAt(0)) {
        at = 0;
    } else {
        if (size < size_t(BankSize))
            return false;
        // The marker sits behind whole banks; a program may carry the same text inside a bank.
        for (size_t pos = BankSize; pos + Marker.size() <= size; pos += BankSize)
            if (markerAt(pos)) {
                at = pos;
                break;
            }
        if (at == std::string::npos) {
            const uint8_t* it = std::search(d + BankSize, d + size, m, m + Marker.size());
            if (it != d + size)
                at = size_t(it - d);
            else if (orCut)
                at = size; // no marker, no names: the banks as far as they are whole
            else
                return false;
        }
    }
    bool fellBack = at % size_t(BankSize) != 0 || at / BankSize > size_t(MaxBanks) || at == size;
    const size_t n = std::min(at / BankSize, size_t(MaxBanks));
    std::vector<std::shared_ptr<PhantomBank>> data(n);
    for (size_t i = 0; i < n; ++i)
        data[i] = std::make_shared<PhantomBank>(file.Owner, file.Data() + i * BankSize);
    std::vector<std::string> names(n);
    size_t j = 0, s = at + Marker.size();
    for (size_t k = s; k < size && j < n; ++k) {
        if (d[k] != 13)
            continue;
        names[j] = k == s ? "BANK " + std::to_string(j + 1) : std::string(d + s, d + k);
        ++j;
        s = k + 2;
        k = s - 1;
    }
    fellBack = fellBack || j < n;
    for (; j < n; ++j)
        names[j] = "BANK " + std::to_string(j + 1);
    LastLoadFellBack = fellBack;
    DATA = std::move(data);
    BANK_NAME = std::move(names);
    uCount = int64_t(n) - 1;
    return true;
}

Bytes PhantomCollection::Format_Collection() const
{
    Bytes out;
    out.reserve(size_t(BankCount()) * BankSize + 64 * size_t(BankCount()) + 16);
    for (int i = 0; i < BankCount(); ++i)
        out.insert(out.end(), DATA[size_t(i)]->begin(), DATA[size_t(i)]->end());
    out.insert(out.end(), Marker.begin(), Marker.end());
    for (int i = 0; i < BankCount(); ++i) {
        out.insert(out.end(), BANK_NAME[size_t(i)].begin(), BANK_NAME[size_t(i)].end());
        out.insert(out.end(), NEW_LINE.begin(), NEW_LINE.end());
    }
    return out;
}

void PhantomCollection::PreSave_PHANTOM(const std::string& path)
{
    // An empty collection is written too (the marker alone), so removed banks stay removed.
    FileIO::Save_Settings(path, Format_Collection());
}

void PhantomCollection::File_Save_Set()
{
    if (!ACTIVE)
        return;
    const auto path = Srv.DialogSave("Save Program Banks Collection", TQ_FileTypes::BankCollection());
    if (!path)
        return;
    try {
        PreSave_PHANTOM(*path);
    } catch (const std::exception&) {
        message("The collection could not be saved:\n" + *path);
    }
}

void PhantomCollection::add_Bank(const Bytes& data, const std::string& name)
{
    if (data.size() != size_t(BankSize))
        return;
    if (BankCount() >= MaxBanks) {
        message("The collection is full (1001 banks).");
        return;
    }
    ++uCount;
    const auto u = size_t(uCount);
    if (DATA.size() <= u) {
        DATA.resize(u + 1);
        BANK_NAME.resize(u + 1);
    }
    DATA[u] = std::make_shared<PhantomBank>(data.data());
    BANK_NAME[u] = name.size() < 3 ? std::to_string(uCount + 1) : name;
    if (LIST_BANK) {
        LIST_BANK->AddRow(std::to_string(LIST_BANK->RowCount() + 1) + ".");
        const int row = LIST_BANK->RowCount() - 1;
        LIST_BANK->SetCell(row, 1, BANK_NAME[u]);
        LIST_BANK->SetListIndex(row);
        if (LIST_PROG)
            LIST_PROG->SetListIndex(0);
        phan_BANK = LIST_BANK->ListIndex();
        phan_PROG = LIST_PROG ? LIST_PROG->ListIndex() : -1;
    }
}

void PhantomCollection::EXE_AddInitializedBank()
{
    const Bytes init = InitialData();
    Bytes bank;
    bank.reserve(BankSize);
    for (int i = 0; i < Programs; ++i)
        bank.insert(bank.end(), init.begin(), init.end());
    add_Bank(bank, "INITIAL PROGRAMS");
}

Bytes PhantomCollection::get_prgData(int bank, int prog) const
{
    const PhantomBank& d = *DATA.at(size_t(bank));
    const uint8_t* from = d.begin() + long(prog) * TQ_Program::Size;
    return Bytes(from, from + TQ_Program::Size);
}

void PhantomCollection::set_prgData(int bank, int prog, const Bytes& block)
{
    PhantomBank& d = *DATA.at(size_t(bank));
    if (prog < 0 || prog >= Programs || block.size() < size_t(TQ_Program::Size))
        return;
    std::copy(block.begin(), block.begin() + TQ_Program::Size, d.begin() + long(prog) * TQ_Program::Size);
}

// ---- lists ----

void PhantomCollection::populate(PhantomList* bankList, PhantomList* progList)
{
    LIST_BANK = bankList;
    LIST_PROG = progList;
    if (!LIST_BANK || !LIST_PROG)
        return;
    LIST_BANK->DeleteAllRows();
    for (int i = 0; i < BankCount(); ++i) {
        LIST_BANK->AddRow(std::to_string(i + 1) + ".");
        LIST_BANK->SetCell(i, 1, BANK_NAME[size_t(i)]);
    }
    if (phan_BANK < LIST_BANK->RowCount()) {
        LIST_BANK->SetListIndex(phan_BANK);
    } else {
        LIST_BANK->SetListIndex(-1);
        LIST_PROG->DeleteAllRows();
        LIST_PROG->SetListIndex(-1);
    }
    if (phan_PROG < LIST_PROG->RowCount())
        LIST_PROG->SetListIndex(phan_PROG);
    phan_BANK = LIST_BANK->ListIndex();
    phan_PROG = LIST_PROG->ListIndex();
    if (phan_BANK < 0 && LIST_BANK->RowCount() > 0)
        LIST_BANK->SetListIndex(0);
}

void PhantomCollection::Select_Bank()
{
    if (!LIST_BANK || LIST_BANK->RowCount() == 0 || !LIST_PROG)
        return;
    phan_BANK = LIST_BANK->ListIndex();
    if (phan_BANK < 0 || phan_BANK >= BankCount() || DATA[size_t(phan_BANK)]->size() != size_t(BankSize))
        return;
    LIST_PROG->DeleteAllRows();
    char num[8];
    for (int i = 0; i < Programs; ++i) {
        PHAN_P[size_t(i)].Data = std::make_shared<Bytes>(get_prgData(phan_BANK, i));
        std::snprintf(num, sizeof num, "%03d", i);
        LIST_PROG->AddRow(num);
        LIST_PROG->SetCell(i, 1, nameText(PHAN_P[size_t(i)]));
        LIST_PROG->SetCell(i, 2, categoryText(PHAN_P[size_t(i)]));
    }
    LIST_PROG->SetListIndex(phan_PROG);
    phan_BANK = LIST_BANK->ListIndex();
    phan_PROG = LIST_PROG->ListIndex();
}

void PhantomCollection::Set_HomeLists(PhantomList* bankList, PhantomList* progList)
{
    homeBank = bankList;
    homeProg = progList;
}

void PhantomCollection::Release_Lists()
{
    if (homeBank && homeProg && (LIST_BANK != homeBank || LIST_PROG != homeProg))
        populate(homeBank, homeProg);
}

// ---- program operations ----

std::optional<Bytes> PhantomCollection::readChosen(const std::string& path) const
{
    try {
        return FileIO::Open_File(path);
    } catch (...) {
        message("The file could not be read:\n" + path);
        return std::nullopt;
    }
}

void PhantomCollection::message(const std::string& text) const
{
    Srv.Message(text);
}

PhantomCollection::Services::Answer PhantomCollection::ask(const std::string& text, bool cancel) const
{
    return Srv.Ask(text, cancel);
}

bool PhantomCollection::assert_BP()
{
    phan_BANK = LIST_BANK ? LIST_BANK->ListIndex() : -1;
    phan_PROG = LIST_PROG ? LIST_PROG->ListIndex() : -1;
    return phan_BANK >= 0 && phan_PROG >= 0;
}

void PhantomCollection::Update_Row(int row)
{
    if (!assert_BP() || row < 0 || row >= Programs)
        return;
    const TQ_Program& p = PHAN_P[size_t(row)];
    LIST_PROG->SetCell(row, 1, nameText(p));
    LIST_PROG->SetCell(row, 2, categoryText(p));
    if (p.Data && phan_BANK < BankCount())
        set_prgData(phan_BANK, row, *p.Data);
}

std::string PhantomCollection::FormatPhan(int n) { return std::to_string(n + 1); }

void PhantomCollection::EXE_CopyFromPhantom()
{
    if (!assert_BP())
        return;
    Srv.CopyClear();
    for (int r = 0; r < LIST_PROG->RowCount() && r < Programs; ++r)
        if (LIST_PROG->Selected(r))
            Srv.CopyAdd(PHAN_P[size_t(r)]);
}

void PhantomCollection::reselectRun(int first, int count)
{
    LIST_PROG->SetListIndex(first);
    for (int r = first + 1; r < first + count && r < LIST_PROG->RowCount(); ++r)
        LIST_PROG->SetSelected(r, true);
    assert_BP();
}

void PhantomCollection::EXE_PasteToPhantom()
{
    if (!ACTIVE || !assert_BP())
        return;
    const std::vector<TQ_Program> buffer = Srv.CopyBuffer();
    if (buffer.empty())
        return;
    const int first = phan_PROG;
    int slot = first;
    for (const auto& p : buffer) {
        if (slot > Programs - 1)
            break;
        PHAN_P[size_t(slot)].CopyFrom(p);
        Update_Row(slot);
        ++slot;
    }
    reselectRun(first, slot - first);
}

void PhantomCollection::EXE_InitializePhantom()
{
    if (!ACTIVE || !assert_BP())
        return;
    const int first = phan_PROG;
    int count = 0;
    const Bytes init = InitialData();
    for (int r = 0; r < Programs && r < LIST_PROG->RowCount(); ++r) {
        if (!LIST_PROG->Selected(r))
            continue;
        PHAN_P[size_t(r)].SetData(init);
        Update_Row(r);
        ++count;
    }
    reselectRun(first, count);
}

void PhantomCollection::EXE_ChangeName()
{
    if (!ACTIVE || !assert_BP())
        return;
    Srv.RenameDialog(phan_PROG);
    Update_Row(phan_PROG);
}

void PhantomCollection::EXE_renamePhantomRow(int row)
{
    if (row < 0 || row >= Programs || !LIST_PROG || !PHAN_P[size_t(row)].Data)
        return;
    PHAN_P[size_t(row)].SetName(LIST_PROG->Cell(row, 1));
    if (ACTIVE && LIST_BANK && LIST_BANK->ListIndex() >= 0)
        Update_Row(row);
}

void PhantomCollection::EXE_ChangeCategory()
{
    if (!ACTIVE || !assert_BP())
        return;
    const int c = Srv.PopCategory();
    if (c < 0)
        return;
    const int row = phan_PROG;
    PHAN_P[size_t(row)].SetCat(c);
    Update_Row(row);
    LIST_PROG->SetListIndex(row);
    assert_BP();
}

void PhantomCollection::EXE_renamePhantomBank(int row)
{
    if (!ACTIVE || !LIST_BANK || LIST_BANK->ListIndex() < 0 || row < 0 || row >= BankCount())
        return;
    BANK_NAME[size_t(row)] = LIST_BANK->Cell(row, 1);
}

bool PhantomCollection::EXE_AddCurrentProg(const std::string& name, int category, bool ask_)
{
    if (!ACTIVE)
        return false;
    try {
        if (ask_) {
            if (!LIST_BANK || LIST_BANK->RowCount() == 0) {
                message("No banks avaiable!");
                return false;
            }
            if (phan_BANK < 0 || phan_PROG < 0) {
                message("Select program destination.");
                return false;
            }
        } else if (phan_BANK < 0 || phan_PROG < 0) {
            return false;
        }
        if (phan_PROG >= Programs || phan_BANK >= BankCount() || !LIST_PROG)
            return false;
        TQ_Program& slot = PHAN_P[size_t(phan_PROG)];
        if (ask_) {
            TQ_Program init;
            init.SetData(InitialData());
            const std::string current = trimName(slot);
            if (upper(trimmed(nameText(init))) != upper(current) &&
                ask("Replace " + current + "?", true) != Services::Yes)
                return false;
        }
        if (!session_.EditProgram() || !session_.EditProgram()->Data)
            return false;
        // A copy: storing into a bank leaves the edit program's own name and category alone.
        TQ_Program store;
        store.SetData(*session_.EditProgram()->Data);
        store.SetName(name);
        store.SetCat(category);
        slot.SetData(store.GetData());
        Update_Row(phan_PROG);
        LIST_PROG->SetListIndex(phan_PROG);
        assert_BP();
        return true;
    } catch (...) {
        return false;
    }
}

void PhantomCollection::Send_and_edit()
{
    if (!assert_BP())
        return;
    Srv.SendEdit(PHAN_P[size_t(phan_PROG)]);
    Srv.ShowEditor();
}

// ---- pop-up menu ----

std::vector<int> PhantomCollection::get_Selected()
{
    std::vector<int> rows;
    if (!assert_BP())
        return rows;
    for (int r = 0; r < LIST_PROG->RowCount(); ++r)
        if (LIST_PROG->Selected(r))
            rows.push_back(r);
    return rows;
}

std::string PhantomCollection::String_PhantomRange(int first, int last) const
{
    first = std::clamp(first, 0, Programs - 1);
    last = std::clamp(last, 0, Programs - 1);
    auto text = [&](int r) { return std::to_string(r + 1) + "  " + trimName(PHAN_P[size_t(r)]); };
    if (first == last)
        return text(first);
    if (last == first + 1)
        return trimmed(text(first)) + " and " + trimmed(text(last));
    return trimmed(text(first)) + "... to " + trimmed(text(last));
}

std::vector<std::pair<std::string, int>> PhantomCollection::PROG_Menu_Items()
{
    std::vector<std::pair<std::string, int>> items;
    if (!assert_BP())
        return items;
    const std::vector<int> rows = get_Selected();
    if (rows.empty())
        return items;
    const std::string name = nameText(PHAN_P[size_t(phan_PROG)]);
    const std::string range = String_PhantomRange(rows.front(), rows.back());
    const bool one = rows.size() == 1;
    if (ACTIVE)
        items.push_back({"Add Current Program ", 5});
    items.push_back({one ? "Copy " + name : "Copy: " + range, 1});
    if (ACTIVE) {
        const std::vector<TQ_Program> buffer = Srv.CopyBuffer();
        if (buffer.size() == 1)
            items.push_back({"Paste " + trimName(buffer.front()), 2});
        else if (buffer.size() > 1)
            items.push_back({"Paste " + trimName(buffer.front()) + "..." + trimName(buffer.back()), 2});
        items.push_back({"-", 0});
        items.push_back({one ? "Initialize " + name : "Initialize: " + range, 4});
    }
    return items;
}

void PhantomCollection::construct_PROG_Popmenu(int x, int y)
{
    const auto items = PROG_Menu_Items();
    if (items.empty())
        return;
    const int code = Srv.PopMenu(items, x, y);
    if (code != 0)
        EXE_PROG_menu(code);
}

void PhantomCollection::EXE_PROG_menu(int code)
{
    if (!assert_BP())
        return;
    switch (code) {
    case 1: EXE_CopyFromPhantom(); break;
    case 2: EXE_PasteToPhantom(); break;
    case 3: EXE_ChangeName(); break;
    case 4: EXE_InitializePhantom(); break;
    case 5:
        Srv.RequestEditBuffer();
        break;
    default: break;
    }
}

// ---- menu commands ----

void PhantomCollection::menu_EditNewCollection()
{
    const Services::Answer a = ask("Save Current Collection?", true);
    if (a == Services::Cancel)
        return;
    if (a == Services::Yes) {
        // Only a written file lets the collection go: a cancelled or refused save keeps it.
        if (!ACTIVE)
            return;
        const auto path = Srv.DialogSave("Save Program Banks Collection", TQ_FileTypes::BankCollection());
        if (!path)
            return;
        try {
            PreSave_PHANTOM(*path);
        } catch (const std::exception&) {
            message("The collection could not be saved:\n" + *path);
            return;
        }
    }
    uCount = -1;
    EXE_AddInitializedBank();
    populate(LIST_BANK, LIST_PROG);
}

void PhantomCollection::menu_FileLoadBankCollectionFile()
{
    if (!ACTIVE)
        return;
    const auto path = Srv.DialogLoad("Load Program Banks Collection", TQ_FileTypes::BankCollection());
    if (!path)
        return;
    const std::optional<WholeFile::Buffer> read = WholeFile::ReadBuffer(*path);
    if (!read) {
        message("The file could not be read:\n" + *path);
        return;
    }
    if (Load_Collection(*read))
        populate(LIST_BANK, LIST_PROG);
}

bool PhantomCollection::Load_Bank_File(const Bytes& file, const std::string& fileName)
{
    if (!ACTIVE)
        return false;
    Bytes bank;
    if (file.size() == size_t(BankSize)) {
        bank = file;
    } else if (file.size() == size_t(Programs) * 300) {
        for (int k = 0; k < Programs; ++k) {
            const Bytes packed(file.begin() + long(300 * k + 6), file.begin() + long(300 * k + 6 + SysexPacking::PackedSize));
            Bytes rec = SysexPacking::UnPackData(packed);
            rec.resize(TQ_Program::Size, 0);
            bank.insert(bank.end(), rec.begin(), rec.end());
        }
    } else {
        bank = SysexImport::getFromSysexCollection(session_, file);
        // A bank is exactly 128 programs: say why none is added rather than add nothing silently.
        if (bank.size() != size_t(BankSize)) {
            const size_t programs = bank.size() / size_t(TQ_Program::Size);
            message("No bank was added: \"" + fileName + "\" holds " + std::to_string(programs)
                    + (programs == 1 ? " program" : " programs") + " for the " + SynthName
                    + "; a bank needs exactly 128.");
            return false;
        }
    }
    const int64_t before = uCount;
    add_Bank(bank, fileName);
    return uCount > before;
}

void PhantomCollection::menu_LoadBankFromFromFile()
{
    if (!ACTIVE)
        return;
    const auto path = Srv.DialogLoad("Load " + std::string(SynthName) + " Program Banks", TQ_FileTypes::VirirBanks());
    if (!path)
        return;
    const std::optional<Bytes> read = readChosen(*path);
    if (!read)
        return;
    const Bytes& file = *read;
    const size_t slash = path->find_last_of("/\\");
    Load_Bank_File(file, slash == std::string::npos ? *path : path->substr(slash + 1));
}

void PhantomCollection::menu_LoadFromProgramBank(int bank)
{
    if (!ACTIVE || bank < 0 || bank > RunState::BankBound)
        return;
    Bytes data;
    for (const auto& p : session_.BankSlots(bank))
        if (p && p->Data)
            data.insert(data.end(), p->Data->begin(), p->Data->end());
    add_Bank(data, std::string(SynthName) + " Bank " + letter(bank));
}

void PhantomCollection::menu_LoadFromGeneticsTopOffSpring()
{
    if (!ACTIVE)
        return;
    const std::vector<Bytes> kids = Srv.TopKids();
    int n = 1;
    Bytes bank;
    for (const Bytes& kid : kids) {
        if (bank.size() == size_t(BankSize)) {
            add_Bank(bank, "Top Offspring " + std::to_string(n++));
            bank.clear();
        }
        Bytes rec = kid;
        rec.resize(TQ_Program::Size, 0);
        bank.insert(bank.end(), rec.begin(), rec.end());
    }
    const Bytes init = InitialData(); // always 256 bytes, so the fill ends
    while (bank.size() < size_t(BankSize))
        bank.insert(bank.end(), init.begin(), init.end());
    add_Bank(bank, "Top Offspring " + std::to_string(n));
}

std::string PhantomCollection::Export_Name(int bank) const
{
    const std::string l = letter(bank);
    if (ACTIVE && uCount >= 0 && phan_BANK >= 0 && phan_BANK < BankCount())
        return BANK_NAME[size_t(phan_BANK)] + " (" + l + ")";
    if (!ACTIVE) {
        const std::string caption = Srv.FactorySelection();
        if (!caption.empty())
            return caption;
    }
    return std::string(SynthName) + " Bank " + l;
}

Bytes PhantomCollection::Format_Phantom_Program_Bank(int bank) const
{
    Bytes out;
    out.reserve(size_t(Programs) * 300);
    const Bytes header = SysexFormat::Header(session_);
    for (int k = 0; k < Programs; ++k) {
        out.insert(out.end(), header.begin(), header.end());
        out.push_back(0x02);
        out.push_back(uint8_t(bank));
        out.push_back(uint8_t(k));
        const Bytes packed = SysexPacking::PackData(PHAN_P[size_t(k)].Data ? *PHAN_P[size_t(k)].Data : Bytes{});
        out.insert(out.end(), packed.begin(), packed.end());
        out.push_back(0xF7);
    }
    return out;
}

void PhantomCollection::menu_ExportBank(int bank)
{
    const std::string name = Export_Name(bank);
    for (const auto& p : PHAN_P)
        if (!p.Data || p.Data->size() != size_t(TQ_Program::Size)) {
            message("Program Bank not complete!");
            return;
        }
    Srv.FileSaveAs(Format_Phantom_Program_Bank(bank), "Save " + std::string(SynthName) + " Program Bank", name);
}

void PhantomCollection::menu_EditAddCurrentProgram()
{
    Srv.RequestEditBuffer();
}

void PhantomCollection::menu_EditClearBank()
{
    if (!ACTIVE || !LIST_BANK)
        return;
    const int row = LIST_BANK->ListIndex();
    if (row < 0 || row >= BankCount())
        return;
    for (int i = row; i < BankCount() - 1; ++i) {
        DATA[size_t(i)] = DATA[size_t(i) + 1];
        BANK_NAME[size_t(i)] = BANK_NAME[size_t(i) + 1];
    }
    --uCount;
    populate(LIST_BANK, LIST_PROG);
    Select_Bank();
}

void PhantomCollection::menu_EditAddIntializedbank()
{
    if (ACTIVE)
        EXE_AddInitializedBank();
}

void PhantomCollection::menu_MIDIDumpBanktoBank(int bank)
{
    Srv.TransmitPhantomBank(bank);
}

// ---- factory banks ----

Bytes PhantomCollection::Factory_Bank(const Bytes& factoryFile, int n)
{
    Bytes section;
    if (n >= 0 && n <= 2) {
        section = DataFiles::GET_DATA_FROM_FILE(toBytes("Virir  Data >"), toBytes("< Virir  Data"), factoryFile);
        if (section.size() < size_t(BankSize) * size_t(n + 1))
            return {};
        return Bytes(section.begin() + long(n) * BankSize, section.begin() + long(n + 1) * BankSize);
    }
    if (n == 3) {
        section = DataFiles::GET_DATA_FROM_FILE(toBytes("Rereza4Data >"), toBytes("< Rereza4Data"), factoryFile);
        if (section.size() < size_t(BankSize))
            return {};
        return Bytes(section.begin(), section.begin() + BankSize);
    }
    return {};
}

void PhantomCollection::Change_FactoryList(int n)
{
    if (n < 0 || !LIST_PROG)
        return;
    Bytes bank = Factory_Bank(Srv.FactoryFile(), n);
    // A missing factory file shows initial programs rather than garbage.
    if (bank.size() != size_t(BankSize)) {
        const Bytes init = InitialData();
        bank.clear();
        for (int i = 0; i < Programs; ++i)
            bank.insert(bank.end(), init.begin(), init.end());
    }
    LIST_PROG->DeleteAllRows();
    for (int k = 0; k < Programs; ++k) {
        PHAN_P[size_t(k)] = TQ_Program();
        PHAN_P[size_t(k)].Data =
            std::make_shared<Bytes>(bank.begin() + long(k) * TQ_Program::Size, bank.begin() + long(k + 1) * TQ_Program::Size);
        LIST_PROG->AddRow(FormatPhan(k));
        LIST_PROG->SetCell(k, 1, nameText(PHAN_P[size_t(k)]));
        LIST_PROG->SetCell(k, 2, categoryText(PHAN_P[size_t(k)]));
    }
    LIST_PROG->SetListIndex(0);
    phan_BANK = LIST_BANK ? LIST_BANK->ListIndex() : -1;
    phan_PROG = LIST_PROG->ListIndex();
}

// ---- other windows ----

std::vector<std::string> PhantomCollection::Bank_Names() const
{
    return std::vector<std::string>(BANK_NAME.begin(), BANK_NAME.begin() + BankCount());
}

std::vector<std::string> PhantomCollection::Program_Names(int bank) const
{
    std::vector<std::string> names;
    for (int slot = 0; bank >= 0 && bank < BankCount() && slot < Programs; ++slot) {
        TQ_Program p;
        p.SetData(get_prgData(bank, slot));
        names.push_back(nameText(p));
    }
    return names;
}

std::vector<std::string> PhantomCollection::Program_Categories(int bank) const
{
    std::vector<std::string> categories;
    for (int slot = 0; bank >= 0 && bank < BankCount() && slot < Programs; ++slot) {
        TQ_Program p;
        p.SetData(get_prgData(bank, slot));
        categories.push_back(categoryText(p));
    }
    return categories;
}

bool PhantomCollection::Store_Program(int bank, int slot, const TQ_Program& program)
{
    if (bank < 0 || bank >= BankCount() || slot < 0 || slot >= Programs || !program.Data ||
        program.Data->size() != size_t(TQ_Program::Size))
        return false;
    set_prgData(bank, slot, *program.Data);
    // The shown bank's program and row follow.
    if (LIST_BANK && LIST_BANK->ListIndex() == bank && ACTIVE) {
        PHAN_P[size_t(slot)].SetData(*program.Data);
        if (LIST_PROG && slot < LIST_PROG->RowCount()) {
            LIST_PROG->SetCell(slot, 1, nameText(PHAN_P[size_t(slot)]));
            LIST_PROG->SetCell(slot, 2, categoryText(PHAN_P[size_t(slot)]));
        }
    }
    return true;
}

const TQ_Program* PhantomCollection::Shown_Program(int p) const
{
    if (p < 0 || p >= Programs)
        return nullptr;
    const TQ_Program& prog = PHAN_P[size_t(p)];
    return prog.Data && prog.Data->size() == size_t(TQ_Program::Size) ? &prog : nullptr;
}
