#pragma once
#include "library/PhantomBank.h"
#include "library/PhantomList.h"
#include "library/PhantomServices.h"
#include "base/Bytes.h"
#include "model/Program.h"
#include "model/WholeFile.h"
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class EditSession;

struct FileType;

// The Phantom banks: up to 1001 named banks of 128 programs kept only in the editor, held as
// raw 32768-byte blocks (only the shown bank is unpacked into BankPrograms). Read at start-up from
// tesk_phantombanks.dat and written back at quit.
//
// It keeps the rows it shows, a bank list and a program list, whose selection its operations
// act on; a panel draws them. Active is true while the editable banks are shown and false
// while a read-only factory bank is; everything that changes the collection does nothing
// while it is false.
class PhantomCollection {
public:
    static constexpr int BankSize = 32768;
    static constexpr int MaxBanks = 1001;
    static constexpr int Programs = 128;

    // The last bank in use (-1: none).
    int64_t UsedCount() const { return usedCount_; }
    // The banks, grown to at most MaxBanks, and their names.
    const std::vector<std::shared_ptr<PhantomBank>>& Banks() const { return banks_; }
    const std::vector<std::string>& BankName() const { return bankName_; }
    // The rows shown: filled from the first Populate on, empty before.
    PhantomList& BankRows() { return bankRows_; }
    const PhantomList& BankRows() const { return bankRows_; }
    PhantomList& ProgRows() { return progRows_; }
    const PhantomList& ProgRows() const { return progRows_; }
    // Whether the Phantom page shows: drags into and out of its list act on the shown bank.
    bool Active() const { return active_; }
    void SetActive(bool on) { active_ = on; }
    // The shown bank's programs.
    std::array<Program, Programs>& BankPrograms() { return bankPrograms_; }
    const std::array<Program, Programs>& BankPrograms() const { return bankPrograms_; }
    // The slot a write or an added program goes to.
    int WriteBank() const { return writeBank_; }
    int WriteProgram() const { return writeProgram_; }
    void SetWriteBank(int bank) { writeBank_ = bank; }
    void SetWriteProgram(int program) { writeProgram_ = program; }

    // Empty, until a file is read with Load.
    PhantomCollection(EditSession& session, PhantomServices& services) : services_(services), session_(session) {}
    PhantomCollection(const PhantomCollection&) = delete;
    PhantomCollection& operator=(const PhantomCollection&) = delete;
    // As the start-up makes it: loaded from PathPhantomData.
    struct FromSavedFile {};
    PhantomCollection(EditSession& session, PhantomServices& services, FromSavedFile);
    // What the collection asks of the windows and the instrument.
    PhantomServices& Services() const { return services_; }
    EditSession& Session() const { return session_; }
    // Reads the file at path, or starts with one bank "INITIAL PROGRAMS". A file that cannot
    // be read or read whole is marked damaged; one cut short keeps its whole programs.
    void Load(const std::string& path);
    std::string PathPhantomData() const;

    // Collection file.
    bool PreLoadPhantom(const std::string& path);
    bool LoadCollection(const Bytes& file);
    // The same from a file read into one buffer: the banks stay there, each a view into it.
    // With orCut, a file without its marker (cut short) gives every whole program it holds:
    // its whole banks, and a bank cut short filled up with the initial program.
    bool LoadCollection(const WholeFile::Buffer& file, bool orCut = false);
    // Whether a file chosen by hand is a collection, whole or cut short: its marker behind whole
    // banks, or its records (the whole ones before any marker) program records, not the bytes
    // of a file of another kind.
    static bool HoldsCollection(const uint8_t* data, size_t size);
    // The last LoadCollection had to make do: marker off a bank boundary, names missing, cut.
    bool LastLoadFellBack() const { return lastLoadFellBack_; }
    // Programs it read from the file, and initial programs that fill a bank cut short.
    // What it kept, for the damaged-files message ("236 programs kept, the other 20 from the
    // initial program").
    std::string LastLoadKept() const;
    void PreSavePhantom(const std::string& path);
    Bytes FormatCollection() const;
    // The collection file as the pieces FormatCollection joins, in order: each bank where it
    // lies, the marker, each bank's name and line end. Saves write these one after another.
    std::vector<ByteSpan> FilePieces() const;
    void FileSaveSet();

    void AddBank(const Bytes& data, const std::string& name);
    void ExeAddInitializedBank();
    Bytes GetPrgData(int bank, int prog) const;
    void SetPrgData(int bank, int prog, const Bytes& block);
    int BankCount() const { return int(usedCount_ + 1); }

    // Lists. A panel that opens shows the rows afresh: both emptied, then the banks, the write
    // bank selected and its programs; the collection keeps them up to date from then on.
    void Populate();
    // The programs of the bank selected in the bank list.
    void SelectBank();

    // Program operations.
    bool AssertBp();
    void UpdateRow(int row);
    static std::string FormatPhan(int n);
    void ExeCopyFromPhantom();
    void ExePasteToPhantom();
    void ExeInitializePhantom();
    void MenuEditInitialize() { ExeInitializePhantom(); }
    // Opens the rename dialog on a row of the shown bank.
    using RenameDialog = std::function<void(int row)>;
    void ExeChangeName(const RenameDialog& rename);
    void ExeRenamePhantomRow(int row);
    void ExeChangeCategory();
    void ExeRenamePhantomBank(int row);
    bool ExeAddCurrentProg(const std::string& name, int category, bool ask);
    void SendAndEdit();

    // Pop-up menu.
    std::vector<std::pair<std::string, int>> ProgMenuItems();
    void ConstructProgPopmenu(int x, int y, const RenameDialog& rename);
    void ExeProgMenu(int code, const RenameDialog& rename);
    std::vector<int> GetSelected();
    std::string StringPhantomRange(int first, int last) const;

    // Menu commands.
    void MenuEditNewCollection();
    void MenuFileLoadBankCollectionFile();
    void MenuFileSaveBankCollectionFile() { FileSaveSet(); }
    void MenuLoadBankFromFromFile();
    bool LoadBankFile(const Bytes& file, const std::string& fileName);
    void MenuLoadFromProgramBank(int bank);
    void MenuLoadFromGeneticsTopOffSpring();
    void MenuExportBank(int bank);
    std::string ExportName(int bank) const;
    Bytes FormatPhantomProgramBank(int bank) const;
    void MenuEditCopyX() { ExeCopyFromPhantom(); }
    void MenuEditPaste() { ExePasteToPhantom(); }
    void MenuEditAddCurrentProgram();
    void MenuEditClearBank();
    void MenuEditAddIntializedbank();
    void MenuMidiDumpBanktoBank(int bank);

    // Factory banks.
    void ChangeFactoryList(int n);
    static Bytes FactoryBank(const Bytes& factoryFile, int n);

    // For the write dialog: bank names, and storing a program into bank k, slot p.
    std::vector<std::string> BankNames() const;
    // The stored names and the category names of bank k's 128 slots (empty for no bank k).
    std::vector<std::string> ProgramNames(int bank) const;
    std::vector<std::string> ProgramCategories(int bank) const;
    bool StoreProgram(int bank, int slot, const Program& program);
    // For the Phantom bank transmit: program p of the shown bank, or null when it holds no data.
    const Program* ShownProgram(int p) const;

    // The model's initial program, always 256 bytes (zeros when the bundle has none).
    Bytes InitialData() const;

private:
    int64_t usedCount_ = -1;
    std::vector<std::shared_ptr<PhantomBank>> banks_;
    std::string newLine_ = "\r\n";
    std::vector<std::string> bankName_;
    PhantomList bankRows_;
    PhantomList progRows_;
    // Whether the rows are shown yet: until then nothing fills them.
    bool listed_ = false;
    bool active_ = false;
    std::array<Program, Programs> bankPrograms_;
    int writeBank_ = -1;
    int writeProgram_ = -1;
    bool lastLoadFellBack_ = false;
    int64_t lastLoadPrograms_ = 0;
    int64_t lastLoadFilled_ = 0;

    PhantomServices& services_;
    EditSession& session_;
    // A chosen file's bytes; nothing, after saying so, when it cannot be read.
    std::optional<Bytes> ReadChosen(const std::string& path) const;
    void ShowMessage(const std::string& text) const;
    PhantomServices::Answer AskUser(const std::string& text, bool cancel) const;
    void ReselectRun(int first, int count);
    // The rows again after a change of the banks, once they are shown.
    void Refill();
};
