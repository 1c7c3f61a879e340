/*
 * Connects the Phantom banks to the rest of the editor. One adapter lets the write dialog store
 * the edit program in the collection; the other gives the collection its questions, file dialogs,
 * menus, copy buffer and instrument traffic. The collection is made together with its services in
 * one shared block, and the write page is made afterwards on that collection. Both sides share the
 * collection's one write position, so a store from the dialog also moves the bank and row that
 * other users of that position read.
 */
#include "app/view/PhantomWiring.h"
#include "app/view/BankPanelViews.h"
#include "model/view/EditorName.h"
#include "model/EditSession.h"
#include "model/BundleFiles.h"
#include "app/UserFiles.h"
#include "app/FileDialogs.h"
#include "model/QuitAndSave.h"
#include "model/AppFolders.h"
#include "model/FileTypes.h"
#include "midi/MessageBoxes.h"
#include "midi/ProgramSend.h"
#include "midi/EditBufferRequests.h"
#include "library/ProgramLibrary.h"
#include "library/PhantomCollection.h"
#include "library/view/PhantomPanel.h"
#include "banks/view/BankWindow.h"
#include "model/LibrarySink.h"
#include "model/BankDumps.h"
#include "banks/WritePhantomStore.h"
#include "model/RunState.h"
#include "model/GeneratorResults.h"
#include <QMenu>
#include <QMessageBox>

namespace {

// The write dialog's Phantom page: the edit program into the collection.
class PhantomWriteLinks final : public WritePhantomStore {
public:
    // Binds to the shared pointer itself and does not copy it, so the pointer handed in must
    // outlive this object; a temporary would leave edit_ dangling.
    PhantomWriteLinks(const std::shared_ptr<Program>& edit, PhantomCollection& phantoms) : edit_(edit), phantoms_(phantoms) {}
    std::vector<std::string> BankNames() override { return phantoms_.BankNames(); }
    std::vector<std::string> ProgramNames(int bank) override { return phantoms_.ProgramNames(bank); }
    std::vector<std::string> ProgramCategories(int bank) override { return phantoms_.ProgramCategories(bank); }
    bool Store(const std::string& name, int category, int bank, int slot) override
    {
        // With no edit program, or one without data, the store is refused before any name is
        // changed.
        const auto& edit = edit_;
        if (!edit || !edit->Data())
            return false;
        // The edit program takes the typed name; the stored copy also takes the category.
        edit->SetName(name);
        Program program;
        program.SetData(*edit->Data());
        program.SetCat(category);
        // The write position moves only after the collection has taken the program, so a refused
        // store leaves CurrentBank and CurrentSlot where they were.
        if (!phantoms_.StoreProgram(bank, slot, program))
            return false;
        SetCurrent(bank, slot);
        return true;
    }
    int CurrentBank() override { return phantoms_.WriteBank(); }
    int CurrentSlot() override { return phantoms_.WriteProgram(); }
    void SetCurrent(int bank, int slot) override
    {
        phantoms_.SetWriteBank(bank);
        phantoms_.SetWriteProgram(slot);
    }

private:
    // The session's edit program, whichever program it holds when a store comes.
    const std::shared_ptr<Program>& edit_;
    PhantomCollection& phantoms_;
};

// The Phantom banks' reach into the windows, the library's copy buffer, the generator and the
// instrument.
class WiredPhantomServices final : public PhantomServices {
public:
    WiredPhantomServices(EditSession& session, ProgramLibrary& library, FileDialogs& dialogs, const BankPanelViews& bankPanels)
        : session_(&session), library_(library), dialogs_(dialogs), bankPanels_(bankPanels)
    {
    }
    void Message(const std::string& text) override { MessageBoxes::MsgBox(*session_, text); }
    // The flag adds the third button; a result that is neither Yes nor No is reported as Cancel,
    // so callers should be ready for it in either form.
    Answer Ask(const std::string& text, bool cancel) override
    {
        QMessageBox box(QMessageBox::Question, EditorName::Text(), QString::fromStdString(text),
                        cancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No,
                        bankPanels_.Window());
        const int r = box.exec();
        return r == QMessageBox::Yes ? Answer::Yes : r == QMessageBox::No ? Answer::No : Answer::Cancel;
    }
    std::optional<std::string> DialogLoad(const std::string& title, const FileType* filter) override
    {
        // A dismissed dialog stays nullopt through Native, so the collection sees a cancelled
        // choice and not an empty path. DialogSave does the same.
        return Native(UserFiles::AskOpenPath(dialogs_, title, filter, ""));
    }
    std::optional<std::string> DialogSave(const std::string& title, const FileType* filter) override
    {
        return Native(UserFiles::AskSavePath(dialogs_, title, filter, ""));
    }
    bool FileSaveAs(const Bytes& data, const std::string& title, const std::string& name) override
    {
        return UserFiles::SaveBytesAs(dialogs_, *session_, data, title, FileTypes::VirirBanks(), name);
    }
    std::string PrefFolder() override { return AppFolders::PreferFolder(session_->Profile()); }
    // Copies go into the library's copy buffer, the one the bank lists and the library share.
    void CopyClear() override { library_.ClearCopyBuffer(); }
    void CopyAdd(const Program& p) override { library_.CopyAddOneProgram(p, false); }
    // Returns duplicates, so the collection can change them without touching the library's buffer.
    std::vector<Program> CopyBuffer() override
    {
        std::vector<Program> buffer;
        // Stops at the smaller of the count and the buffer's real size: a count of 10 over 8
        // stored programs gives 8.
        for (int64_t i = 0; i < library_.CopyCount() && i < int64_t(library_.CopyBuffer().size()); ++i) {
            buffer.emplace_back();
            buffer.back().CopyFrom(library_.CopyBuffer()[size_t(i)]);
        }
        return buffer;
    }
    void RequestEditBuffer() override { EditBufferRequests::ReqDumpToPhan(*session_); }
    void SendEdit(const Program& p) override { ProgramSend::SendToEditBuffer(*session_, p, true); }
    void ShowEditor() override
    {
        emit session_->EditorEvents().ShowEditor();
    }
    // Collects the data of the filled entries only, so positions in the result need not match
    // rows: with a count of 3 and an empty second entry, two blocks come back, the second from row
    // 2.
    std::vector<Bytes> TopKids() override
    {
        std::vector<Bytes> kids;
        const GeneratorResults::State& results = session_->Generated();
        // The bound is the last valid index, hence <= here beside the exclusive count.
        for (int64_t i = 0; i < results.TopKidsCount && i <= GeneratorResults::TopKidsBound; ++i)
            if (const auto& kid = results.TopKids[size_t(i)]; kid && kid->Data())
                kids.push_back(*kid->Data());
        return kids;
    }
    // Each entry carries its category number as data, so names may be equal or empty without harm.
    // Category 0 is a real choice, which is why a dismissed menu gives -1.
    int PopCategory() override
    {
        QMenu menu;
        for (int c = 0; c < 32; ++c) {
            std::string name = session_->Library().CategoryName(c);
            menu.addAction(QString::fromStdString(name))->setData(c);
        }
        QAction* a = menu.exec(QCursor::pos());
        return a ? a->data().toInt() : -1;
    }
    // Opens at the given screen point. A dismissed menu gives 0, so an entry needs a code other
    // than 0 to be told apart from no choice.
    int PopMenu(const std::vector<std::pair<std::string, int>>& items, int x, int y) override
    {
        QMenu menu;
        for (const auto& [caption, code] : items) {
            // A caption of "-" is drawn as a dividing line, and its code is not used.
            if (caption == "-")
                menu.addSeparator();
            else
                menu.addAction(QString::fromStdString(caption))->setData(code);
        }
        QAction* a = menu.exec(QPoint(x, y));
        return a ? a->data().toInt() : 0;
    }
    void TransmitPhantomBank(int bank, const std::vector<const Program*>& shown) override
    {
        BankDumps::TransmitPhantomBank(*session_, bank, shown);
    }
    Bytes FactoryFile() override { return session_->Instrument().FactoryBanks(); }
    std::string FactorySelection() override
    {
        // The selection lives in the Phantom panel, so without that panel the answer is an empty
        // string.
        PhantomPanel* panel = bankPanels_.Phantom();
        return panel ? panel->FactorySelection() : std::string();
    }

private:
    // The session of the collection made with these services.
    EditSession* session_;
    ProgramLibrary& library_;
    FileDialogs& dialogs_;
    // The bank window's panels: the factory selection is read from its Phantom view, and the
    // questions show in front of the window.
    const BankPanelViews& bankPanels_;
    // Passes a chosen path through GetFolderPath before the collection gets it and leaves an
    // absent one absent.
    static std::optional<std::string> Native(const std::optional<std::string>& p)
    {
        if (!p)
            return std::nullopt;
        return QuitAndSave::GetFolderPath(*p);
    }
};
}

std::shared_ptr<PhantomCollection> NewPhantomStore(EditSession& session, ProgramLibrary& library, FileDialogs& dialogs,
                                                   const BankPanelViews& bankPanels)
{
    // The services live as long as the collection that reaches through them.
    struct Made {
        // Must stay before Collection, whose constructor is handed it; destruction runs in
        // reverse, so the services are still there while the collection goes.
        WiredPhantomServices Services;
        PhantomCollection Collection;
        Made(EditSession& s, ProgramLibrary& l, FileDialogs& d, const BankPanelViews& b) : Services(s, l, d, b), Collection(s, Services) {}
    };
    auto made = std::make_shared<Made>(session, library, dialogs, bankPanels);
    // Points at the collection but shares ownership of the whole Made, so the services last as
    // long as any holder of the collection.
    return std::shared_ptr<PhantomCollection>(made, &made->Collection);
}

// Takes the session's own pointer by reference, which lets the page follow a later change of edit
// program.
std::unique_ptr<WritePhantomStore> NewPhantomWriteStore(const std::shared_ptr<Program>& edit, PhantomCollection& phantoms)
{
    return std::make_unique<PhantomWriteLinks>(edit, phantoms);
}
