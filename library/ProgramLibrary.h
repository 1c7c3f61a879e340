#pragma once
#include "base/Bytes.h"
#include <memory>
#include "model/Program.h"
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct FileType;
namespace LibraryCommands {
class View;
}

// The program library: 32 numbered categories of 256-byte program records (byte 117 the
// category, bytes 184..199 the name), their names, the library file and its auto-save, and the
// program-wide copy buffer. One object for the run, made with its session (App::Library()).
//
// Records go in and come out as copies. A category number outside 0..31 throws
// OutOfBoundsException and leaves the categories as they were.
class EditSession;

class ProgramLibrary {
public:
    static constexpr int CatCount = 32;
    static constexpr int LabelCount = 51;    // names 0..50; 32..50 stay empty
    static constexpr int CopyCapacity = 10001;
    static inline const std::string StartMarker = "Virir  Libr >";
    static inline const std::string EndMarker = "< Virir  Libr";
    static inline const std::string AutoSaveName = "varnholdlib.ini";

    // A file the user chose: its path and every byte of it.
    struct Chosen {
        std::string Path;
        Bytes Data;
    };

    // What the library needs from the application: the dialogs and the bank write, handed to
    // it when it is made.
    class Services {
    public:
        virtual ~Services() = default;
        // Save dialog and write: the file's pieces (written one after another), title, filter,
        // suggested name -> written.
        virtual bool FileSaveAs(EditSession& session, const std::vector<ByteSpan>& pieces, const std::string& title,
                                  const FileType* filter, const std::string& name) = 0;
        // Open dialog: title, filter, suggested name -> the chosen file; no bytes when cancelled
        // or empty, nothing when it could not be read.
        virtual std::optional<Chosen> FileLoadAs(EditSession& session, const std::string& title, const FileType* filter,
                                                 const std::string& name) = 0;
        // Question with Yes, No and Cancel: 1 Yes, 2 No, 0 Cancel.
        virtual int AskYesNoCancel(const std::string& text) = 0;
        // Plain message box with one OK button.
        virtual void ShowMessage(EditSession& session, const std::string& text) = 0;
        // The bank write spool of session: programs into slots first..last of bank, headed by
        // the two lines; nothing goes out before the user's OK there.
        virtual void WriteToBank(EditSession& session, int bank, int first, int last, const std::string& line1,
                                 const std::string& line2, const std::vector<Program>& programs) = 0;
    };

    // Each category's records, one after another; index 32 stays empty.
    const std::array<Bytes, CatCount + 1>& CategoryData() const { return categoryData_; }
    const std::array<std::string, LabelCount>& CategoryLabels() const { return categoryLabels_; }
    void SetCategoryLabel(int64_t category, const std::string& name) { categoryLabels_.at(size_t(category)) = name; }
    // The category the library list shows.
    int64_t CurrentCategory() const { return currentCategory_; }
    void SetCurrentCategory(int64_t category) { currentCategory_ = category; }
    // Entries 0..CopyCount()-1 are the buffer.
    const std::vector<Program>& CopyBuffer() const { return copyBuffer_; }
    int64_t CopyCount() const { return copyCount_; }
    void ClearCopyBuffer() { copyCount_ = 0; }

    // Empty categories with the default names, working through the dialogs and the list view
    // given; does not read the auto-save (PreLoadLib does).
    ProgramLibrary(EditSession& session, Services& services, LibraryCommands::View& view);
    // The session's own library, as the application makes it with the session: the same, its
    // category names kept in the session (EditSession::Library()), where everything that shows
    // a category reads them.
    struct OfSession {};
    ProgramLibrary(EditSession& session, Services& services, LibraryCommands::View& view, OfSession);
    ProgramLibrary(const ProgramLibrary&) = delete;
    ProgramLibrary& operator=(const ProgramLibrary&) = delete;
    Services& Dialogs() const { return *services_; }
    // The editing state whose files the library reads and writes.
    EditSession& Session() const { return *session_; }
    LibraryCommands::View& ListView() const { return *view_; }
    virtual ~ProgramLibrary() = default;

    // Items.
    void AddItem(Bytes& record, int64_t category);
    // Room for that many more records in the category, so that adding them grows it once.
    void Reserve(int64_t category, int64_t records);
    void DeleteItemS(const std::vector<int64_t>& indexes, int64_t category);
    Bytes GetItem(int64_t index, int64_t category) const;
    void ReplaceItem(int64_t category, int64_t index, const Bytes& record);
    std::string GetName(int64_t category, int64_t index);
    void SetName(int64_t category, int64_t index, const std::string& name);
    int GetCat(int64_t category, int64_t index) const;
    int64_t GetCatSize(int64_t category) const;
    void ClearCat(int64_t category);
    void ClearAll();
    bool HasData() const;
    int64_t TotalCount() const;

    // Categories.
    static std::string DefaultCategory(int64_t number);
    std::string CatFormatHeader(int64_t number) const;
    Bytes CatGetCategories() const;
    // The name of a category for display; "" outside 0..50.
    std::string CategoryLabel(int64_t number) const;

    // Library file.
    Bytes FileCollect() const;
    // The library file as the pieces FileCollect joins, in order: the markers, each
    // category's records (where they lie) and names, the category block given. Saves write
    // these pieces one after another instead of a copy of the whole library.
    std::vector<ByteSpan> FilePieces(const Bytes& categoryBlock) const;
    // The one reader of library files, the auto-save's and those the user chooses: adds every
    // whole record and reads the category names. A file cut short (a full disk, a crash while
    // something wrote it) keeps the whole records before the cut. False when it holds no record.
    bool FileLoad(const Bytes& data);
    bool FileSaveLibraryAs(const std::string& name);
    std::optional<Chosen> FileLoadAs(const std::string& title, const FileType* filter, const std::string& name);
    // The auto-save read in place of whatever the library held: its records and category names
    // (the default names where it has none).
    void PreLoadLib(EditSession& session);
    void PreSaveLib(EditSession& session);
    // Records of the last file read whose category byte was 32 or more (filed under 0).
    int64_t LastUnknownCategories() const { return lastUnknownCategories_; }
    // What the last file read gave: the records added, and whether the reader had to make do
    // (cut inside a record or inside the category names, records off their place).
    int64_t LastLoadAdded() const { return lastLoadAdded_; }
    bool LastLoadFellBack() const { return lastLoadFellBack_; }

    // Copy buffer.
    bool CopyAddOneProgram(const Program& program, bool reset);
    bool CopyAddProgramsFromLib(const std::vector<int64_t>& indexes, int64_t category, bool reset);
    void CopyAddEditProgram(EditSession& session);
    // The buffer into the bank from slot first on, through the write spool.
    void CopyPasteToBank(EditSession& session, int bank, int first);
    // The spool's two lines for writing slots first..last of bank.
    static std::pair<std::string, std::string> BankWriteLines(const EditSession& session, int bank, int first, int last);
    void CopyPasteToEdit(EditSession& session);
    std::string CopyRangeString(bool all) const;
    void SendItem(EditSession& session, int64_t index, int64_t category);

private:
    std::array<Bytes, CatCount + 1> categoryData_;
    // The names: its own, or the session's (OfSession).
    std::array<std::string, LabelCount> ownLabels_;
    std::array<std::string, LabelCount>& categoryLabels_;
    int64_t currentCategory_ = 0;
    std::vector<Program> copyBuffer_;
    int64_t copyCount_ = 0;
    int64_t lastUnknownCategories_ = 0;
    int64_t lastLoadAdded_ = 0;
    bool lastLoadFellBack_ = false;

    EditSession* session_;
    Services* services_;
    LibraryCommands::View* view_;
    void NameByDefault();
    Bytes& CategoryBytes(int64_t category, const char* operation);
    const Bytes& CategoryBytes(int64_t category, const char* operation) const;
    bool FileLoadData(const Bytes& data);
    void FileLoadLibCaps(const Bytes& data, size_t afterRecords);
    bool CopyRoom(int64_t adding);
};
