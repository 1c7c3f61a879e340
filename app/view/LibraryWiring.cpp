/*
 * Gives the program library, its list commands, the librarian panel and the program drags their
 * reach into dialogs, files and windows. Each adapter implements an interface the library side
 * calls, and the New functions at the end hand them out as that interface or, for drags, as the
 * finished controller. Windows are looked up through their owners at the moment of a call, so a
 * closed window means that a redraw or a drop is skipped. The adapters own none of the session,
 * owners or stores they refer to, which must outlive them.
 */
#include "app/view/LibraryWiring.h"
#include "app/view/BankPanelViews.h"
#include "model/view/EditorName.h"
#include "app/view/BankPanelsWiring.h"
#include "model/EditSession.h"
#include "banks/BankLists.h"
#include "banks/BankWriteCommands.h"
#include "banks/BankWriteViews.h"

#include "edit/EditorLinks.h"
#include "app/UserFiles.h"
#include "app/FileDialogs.h"
#include "app/FileCommands.h"
#include "app/InstrumentName.h"
#include "midi/BankSelection.h"
#include "banks/view/LibrarianBankList.h"
#include "banks/view/BankWindow.h"
#include "banks/view/BankWindowOwners.h"
#include "edit/ParameterPaths.h"
#include "midi/ProgramReceive.h"
#include "piano/ComputerKeys.h"
#include "piano/view/KeyStatusPopup.h"
#include "midi/FileIO.h"
#include "midi/MessageBoxes.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "edit/RenameRules.h"
#include "edit/view/RenameWindow.h"
#include "library/ProgramLibrary.h"
#include "library/LibraryCommands.h"
#include "library/ProgramDrag.h"
#include "library/PhantomCollection.h"
#include "generators/view/GeneratorsWindow.h"
#include "model/view/WindowOwner.h"
#include "generators/view/GeneticsPanel.h"
#include "model/GeneratorResults.h"
#include "library/LibraryPanelServices.h"
#include "library/view/LibraryPanel.h"
#include "library/view/LibraryList.h"
#include "model/Program.h"
#include <QMessageBox>

namespace {
// Category names everywhere (the panel's label, the menus, the rename dialog), and a
// received edit buffer bound for the library or for the copy buffer.
// The library's dialogs, and its programs and copy buffer into a bank through the write spool.
class WiredLibraryServices final : public ProgramLibrary::Services {
public:
    WiredLibraryServices(FileDialogs& dialogs, const WindowOwner<BankWindow>& bank) : dialogs_(dialogs), bank_(bank) {}
    bool FileSaveAs(EditSession& session, const std::vector<ByteSpan>& pieces, const std::string& title,
                    const FileType* filter, const std::string& name) override
    {
        return UserFiles::FileSaveAs(dialogs_, session, pieces, title, filter, name);
    }
    // Has three outcomes the library can tell apart: a cancelled dialog gives an empty Chosen, a
    // file that can't be read gives nullopt after the user has been told, and a good file gives
    // its path with its bytes.
    std::optional<ProgramLibrary::Chosen> FileLoadAs(EditSession& session, const std::string& title,
                                                     const FileType* filter, const std::string& name) override
    {
        const auto path = UserFiles::AskOpenPath(dialogs_, title, filter, name);
        if (!path)
            return ProgramLibrary::Chosen{};
        try {
            // The read is the step expected to throw; catching it here turns it into a message, so
            // the library's commands need no handling of their own.
            return ProgramLibrary::Chosen{*path, FileIO::ReadFileBytes(*path)};
        } catch (...) {
            session.ShowMessage("The file could not be read:\n" + *path);
            return std::nullopt;
        }
    }
    // Returns 1 for Yes, 2 for No and 0 for Cancel. Cancel is the default button, so a stray Enter
    // changes nothing, and whatever is neither Yes nor No also counts as 0. Without an open bank
    // window the question has no parent and stands alone.
    int AskYesNoCancel(const std::string& text) override
    {
        const auto b = QMessageBox::question(bank_.Window(), EditorName::Text(), QString::fromStdString(text),
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        return b == QMessageBox::Yes ? 1 : b == QMessageBox::No ? 2 : 0;
    }
    void ShowMessage(EditSession& session, const std::string& text) override
    {
        session.ShowMessage(text);
    }
    void WriteToBank(EditSession& session, int bank, int first, int last, const std::string& line1, const std::string& line2,
                     const std::vector<Program>& programs) override
    {
        // The bank write takes shared programs, so each one is duplicated with CopyFrom; the
        // library's own programs are not the objects handed to the write.
        std::vector<std::shared_ptr<Program>> copy;
        for (const Program& p : programs) {
            copy.push_back(std::make_shared<Program>());
            copy.back()->CopyFrom(p);
        }
        // The spool's window is held here while it runs; no list's view mode changes.
        BankWindowOwners spool;
        // These views look at the spool's own bank window owner, not the editor's, which keeps the
        // write away from the panels on screen. They refer to spool and so are declared after it.
        // Both end with this method, so the write must be over when the call below returns.
        const BankPanelViews noPanels(spool.Bank);
        BankWriteCommands::ExePasteToProgramBank(*BankPanelsWiring::MakeWriteViews(session, spool, noPanels), bank, first, last, line1, line2,
                                                 copy);
    }

private:
    FileDialogs& dialogs_;
    // The library is worked in the bank window: its questions show in front of it.
    const WindowOwner<BankWindow>& bank_;
};

// The library panel (the bank window's librarian view) is redrawn after every command.
class WiredLibraryListView final : public LibraryCommands::View {
public:
    // Keeps the views and not a panel: the bank window may open and close between commands, so
    // each method asks for the librarian panel again and does nothing when there is none.
    explicit WiredLibraryListView(const BankPanelViews& bankPanels) : bankPanels_(bankPanels) {}
    // The panel shows whatever category is current, so a changed category needs no more than the
    // redraw that DisplayCats does.
    void ChangeCategory() override { DisplayCats(); }
    void DisplayCats() override
    {
        if (LibraryPanel* w = bankPanels_.Librarian())
            w->ShowCurrentCategory();
    }
    void DisplayBank() override
    {
        if (LibraryPanel* w = bankPanels_.Librarian())
            w->ShowCurrentBank();
    }
    void ImportProgress(int64_t done, int64_t total) override
    {
        if (LibraryPanel* w = bankPanels_.Librarian())
            w->ShowImportProgress(done, total);
    }

private:
    const BankPanelViews& bankPanels_;
};

// The drag controller's reach into the genetics lists, the shown Phantom bank and the library
// list; made with the controller, in its session.
class WiredProgramDrag final : public ProgramDragTargets {
public:
    // The generated results are held by reference, so the row checks below see the counts as they
    // are at the moment of a drag, not those of the start.
    WiredProgramDrag(const GeneratorResults::State& generated, PhantomCollection& phantoms, WindowOwner<GeneratorsWindow>& generators,
                     const BankPanelViews& bankPanels)
        : generated_(generated), phantoms_(phantoms), generators_(generators), bankPanels_(bankPanels)
    {
    }
    // Null covers both a row outside the bred children and a row whose program is missing or has
    // no data, so a pointer given back can be used as a filled program.
    const Program* Kid(int64_t row) override
    {
        if (row < 0 || row >= int64_t(generated_.BredChildren.size()))
            return nullptr;
        const auto& kid = generated_.BredChildren[size_t(row)];
        return kid && kid->Data() ? kid.get() : nullptr;
    }
    const Program* TopKid(int64_t row) override
    {
        // TopKidsCount is exclusive and TopKidsBound inclusive. With a count of 5, rows 0 to 4
        // pass; a row above the bound is refused whatever the count says, which keeps the index
        // inside the list.
        if (row < 0 || row >= generated_.TopKidsCount || row > GeneratorResults::TopKidsBound)
            return nullptr;
        const auto& entry = generated_.TopKids[size_t(row)];
        return entry && entry->Data() ? entry.get() : nullptr;
    }
    // Needs both the generator window and its genetics panel; when either is absent the program is
    // not added and nothing is reported.
    void AddToTopOf(const Program& p) override
    {
        if (GeneratorsWindow* w = generators_.Window())
            if (GeneticsPanel* g = w->SndMut())
                g->AddToTopOf(p);
    }
    // Drags into and out of the Phantom program list act on the shown bank.
    bool PhantomActive() override { return phantoms_.Active(); }
    // Writes bank and row only on success. After a false return they still hold the caller's old
    // values and must not be taken as a position.
    bool AssertBp(int64_t& bank, int64_t& row) override
    {
        if (!phantoms_.AssertBp())
            return false;
        bank = phantoms_.WriteBank();
        row = phantoms_.WriteProgram();
        return true;
    }
    // An empty slot counts as no program. The pointer leads into the collection's shown bank, so a
    // change through it lands there directly, and the collection stays its owner.
    Program* PhantomProgram(int64_t row) override
    {
        if (row < 0 || row >= PhantomCollection::Programs || !phantoms_.BankPrograms()[size_t(row)].Data())
            return nullptr;
        return &phantoms_.BankPrograms()[size_t(row)];
    }
    void UpdateRow(int64_t row) override { phantoms_.UpdateRow(int(row)); }
    void LibListRefresh() override
    {
        // A Qt item view paints on its viewport, so that is the widget to update; update() only
        // schedules the repaint, which lets several calls in a row end in one.
        if (LibraryPanel* w = bankPanels_.Librarian())
            w->LibGrid()->viewport()->update();
    }

private:
    const GeneratorResults::State& generated_;
    PhantomCollection& phantoms_;
    WindowOwner<GeneratorsWindow>& generators_;
    const BankPanelViews& bankPanels_;
};
}

// The librarian panel's bank side (the current bank and the bank lists' redraw belong to the
// bank window) and its rename dialog.
class WiredLibraryPanelOps final : public LibraryPanelServices {
public:
    // All six are kept as references and reached again at each call. The two window owners are
    // passed on instead of windows, so the pop-up and the rename dialog need not exist yet.
    WiredLibraryPanelOps(EditSession& session, FileCommands& files, RenameRules::Targets& rename, EditorLinks& links,
                         WindowOwner<KeyStatusPopup>& keyStatus, WindowOwner<RenameWindow>& renameWindow)
        : session_(session), files_(files), rename_(rename), links_(links), keyStatus_(keyStatus), renameWindow_(renameWindow)
    {
    }
    void ReceiveBank(int bank) override { BankSelection::ReceiveBank(session_.BankViews(), bank); }
    void LoadBank(int bank) override { files_.LoadFromFile(FileCommands::KindBank, "", bank); }
    void SaveBank(int bank) override { files_.SaveToFile(FileCommands::KindBank, "", bank, Bytes{}); }
    // Goes through the session's reception as well as its bank views, unlike ReceiveBank and
    // DisplayBanks, which need the views alone.
    void ChangeCurrentBank(int bank) override { ProgramReceive::ChooseCurrentBank(session_.Reception(), session_.BankViews(), bank); }
    void DisplayBanks() override { BankLists::DisplayBanks(session_.BankViews()); }
    bool PlayNoteON(const std::string& key) override
    {
        return ComputerKeys::PlayNoteON(session_, key, KeyStatusPopup::StatusIn(keyStatus_));
    }
    std::string SynthName() override { return InstrumentName::SynthName(); }
    const ModelProfile& Profile() override { return session_.Profile(); }
    void RenameItem(int category, int row) override { RenameWindow::SetRenameLib(renameWindow_, session_, links_, rename_, category, row); }

private:
    EditSession& session_;
    FileCommands& files_;
    RenameRules::Targets& rename_;
    EditorLinks& links_;
    WindowOwner<KeyStatusPopup>& keyStatus_;
    WindowOwner<RenameWindow>& renameWindow_;
};

std::unique_ptr<ProgramLibrary::Services> NewLibraryDialogs(FileDialogs& dialogs, const WindowOwner<BankWindow>& bank)
{
    return std::make_unique<WiredLibraryServices>(dialogs, bank);
}

std::unique_ptr<LibraryCommands::View> NewLibraryListView(const BankPanelViews& bankPanels)
{
    return std::make_unique<WiredLibraryListView>(bankPanels);
}

std::unique_ptr<LibraryPanelServices> NewLibraryPanelOps(EditSession& session, FileCommands& files, RenameRules::Targets& rename,
                                                         EditorLinks& links, WindowOwner<KeyStatusPopup>& keyStatus,
                                                         WindowOwner<RenameWindow>& renameWindow)
{
    return std::make_unique<WiredLibraryPanelOps>(session, files, rename, links, keyStatus, renameWindow);
}

// Builds the drag controller together with its targets in one shared block and returns a pointer
// to the controller alone. The session, Phantom store, window owner and panel views are only
// referred to, so they must outlive the last copy of that pointer.
std::shared_ptr<ProgramDrag> NewProgramDrag(EditSession& session, PhantomCollection& phantoms, WindowOwner<GeneratorsWindow>& generators,
                                            const BankPanelViews& bankPanels)
{
    // The targets live as long as the controller that reaches through them.
    struct Made {
        // Must stay before Drag: members are made in this order, so the controller is handed
        // finished targets, and they are destroyed in reverse, so it never outlives them.
        WiredProgramDrag Targets;
        ProgramDrag Drag;
        Made(EditSession& s, PhantomCollection& p, WindowOwner<GeneratorsWindow>& g, const BankPanelViews& b)
            : Targets(s.Generated(), p, g, b), Drag(s, Targets)
        {
        }
    };
    auto made = std::make_shared<Made>(session, phantoms, generators, bankPanels);
    // The pointer shares ownership of the whole Made but points at its Drag; the targets are freed
    // only when the last ProgramDrag pointer goes.
    return std::shared_ptr<ProgramDrag>(made, &made->Drag);
}
