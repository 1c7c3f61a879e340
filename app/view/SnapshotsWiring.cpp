/*
 * Connects the snapshot list, the rename dialog and the sequence templates to the rest of the
 * editor through small adapter classes. Each adapter holds references to the session, library,
 * file commands or window owners it was given and forwards calls to them, adding null and range
 * checks where a window, program or row may be absent. Windows are looked up through their owners
 * on each call, so a closed window simply gets no redraw. The New functions at the end return the
 * adapters to the caller, which must drop them before the objects they refer to.
 */
#include "app/view/SnapshotsWiring.h"
#include "app/view/BankPanelViews.h"
#include "edit/MenuPresenter.h"
#include "piano/ComputerKeys.h"
#include "piano/view/KeyStatusPopup.h"
#include "model/EditSession.h"
#include "midi/PlayState.h"

#include "model/RunState.h"
#include "app/FileCommands.h"
#include "model/DataFiles.h"
#include "midi/ProgramSend.h"
#include "model/view/BundlePictures.h"
#include "model/EditViews.h"
#include "edit/EditorCommands.h"
#include "edit/RenameRules.h"
#include "library/ProgramLibrary.h"
#include "library/SnapshotList.h"
#include "library/view/SnapshotWindow.h"
#include "app/view/BankPanelsWiring.h"
#include "model/view/WindowOwner.h"
#include "library/view/LibraryPanel.h"
#include "library/PhantomCollection.h"
#include "midi/ClientBackEnd.h"
#include "model/Program.h"
#include "sequencer/SequenceTemplates.h"

#include <QtWidgets/QApplication>

namespace {

// The snapshot list's reach into its window, the library's copy buffer, the editor and the
// instrument.
class WiredSnapshotServices final : public SnapshotServices {
public:
    WiredSnapshotServices(EditSession& session, ProgramLibrary& library, FileCommands& files, WindowOwner<SnapshotWindow>& window,
                          WindowOwner<KeyStatusPopup>& keyStatus, MenuPresenter& menus)
        : session_(session), library_(library), files_(files), window_(window), keyStatus_(keyStatus), menus_(menus)
    {
    }
    void AddRow(int n) override
    {
        // A row is added only while the window reports itself opened; otherwise the call does
        // nothing.
        if (SnapshotWindow* w = window_.Window(); w && w->Opened())
            w->AddRow(n);
    }
    void Beep() override { QApplication::beep(); }
    void LoadLibrarySysexFile(const Bytes& data) override { DataFiles::LoadLibrarySysexFile(data); }
    void SendEditProgram(std::shared_ptr<Program> p, bool display) override
    {
        // A null program is ignored, so a caller can pass on an empty snapshot without testing it
        // first.
        if (p)
            ProgramSend::SendToEditBuffer(session_, *p, display);
    }
    void SetSilence() override { PlayState::SetSilence(session_.Out()); }
    void CopyAddProgramsFromSnap(const std::vector<std::shared_ptr<Program>>& programs) override
    {
        // The first program empties the copy buffer.
        for (size_t i = 0; i < programs.size(); ++i)
            if (programs[i])
                library_.CopyAddOneProgram(*programs[i], i == 0);
    }
    // The copy buffer is the library's, the one every program list copies into.
    int CopyCount() override { return int(library_.CopyCount()); }
    std::string CopyRangeString(bool all) override { return library_.CopyRangeString(all); }
    std::vector<std::shared_ptr<Program>> CopyPrograms() override
    {
        // Each entry is a new Program filled from the buffer, so the caller gets objects of its
        // own rather than pointers into the library.
        std::vector<std::shared_ptr<Program>> programs;
        // Stops at the smaller of the count and the buffer's size, so the index stays inside the
        // buffer. With a count of 5 and 3 programs held, 3 are returned; a count of 0 gives an
        // empty list.
        for (int64_t i = 0; i < library_.CopyCount() && i < int64_t(library_.CopyBuffer().size()); ++i) {
            auto p = std::make_shared<Program>();
            p->CopyFrom(library_.CopyBuffer()[size_t(i)]);
            programs.push_back(p);
        }
        return programs;
    }
    int SetCategory() override { return EditorCommands::SetCategory(session_, menus_); }
    int PopupMenu(const MenuItems& items) override
    {
        std::vector<EditorCommands::MenuItem> menu;
        // Text and tag are carried over; the third member of the editor's menu item is left empty.
        for (const auto& [text, tag] : items)
            menu.push_back({text, tag, {}});
        return menus_.PopupMenu(menu);
    }
    void SaveToFile(int kind, const std::string& name, int bank, const Bytes& data) override
    {
        files_.SaveToFile(kind, name, bank, data);
    }
    // A snapshot file opened goes into the list.
    void LoadFromFile(int kind, const std::string& name, int bank, int) override
    {
        // No value means there is nothing to take in, and the list stays as it is. For kinds other
        // than KindSnapsLoad the file command still runs, but its result is not used here. The
        // last parameter is ignored.
        const std::optional<Bytes> file = files_.LoadFromFile(kind, name, bank);
        if (file && kind == FileCommands::KindSnapsLoad)
            SnapshotList::LoadProgramSnaps(session_, *this, *file);
    }
    void ShowEditor() override
    {
        emit session_.EditorEvents().ShowEditor();
    }
    bool PlayNoteON(const std::string& key) override
    {
        // The key status pop-up is looked up through its owner at each note, since it can come and
        // go between notes.
        return ComputerKeys::PlayNoteON(session_, key, KeyStatusPopup::StatusIn(keyStatus_));
    }
    std::shared_ptr<const QImage> SendPicture() override { return BundlePictures::SendPhUp(); }

private:
    EditSession& session_;
    ProgramLibrary& library_;
    FileCommands& files_;
    WindowOwner<SnapshotWindow>& window_;
    // The key status pop-up the computer keyboard's notes show in.
    WindowOwner<KeyStatusPopup>& keyStatus_;
    MenuPresenter& menus_;
};
}

namespace {
// What the rename dialog renames besides bank programs: snapshots, library entries and the
// rows of the shown Phantom bank, each redrawn after OK.
class WiredRenameTargets final : public RenameRules::Targets {
public:
    WiredRenameTargets(EditSession& session, ProgramLibrary& library, PhantomCollection& phantoms, WindowOwner<SnapshotWindow>& snapshots,
                       const BankPanelViews& bankPanels)
        : session_(session), library_(library), phantoms_(phantoms), snapshots_(snapshots), bankPanels_(bankPanels)
    {
    }
    std::shared_ptr<Program> Snapshot(int i) override { return SnapshotList::At(session_, i); }
    void SnapList(int i) override
    {
        // Unlike AddRow above, this asks only that the window exists, not that it is opened.
        if (SnapshotWindow* w = snapshots_.Window())
            w->SnapList(i);
    }
    std::string LibraryGetName(int category, int index) override
    {
        // A category outside 0 to CatCount - 1 gives an empty name instead of reaching the
        // library.
        if (category < 0 || category >= ProgramLibrary::CatCount)
            return std::string();
        return library_.GetName(category, index);
    }
    void LibrarySetName(int category, int index, const std::string& name) override
    {
        // Category and index are both checked before writing, and a pair out of range changes
        // nothing. In a category of 10 entries, indexes 0 to 9 are accepted and 10 is dropped. The
        // category test must stay first, because GetCatSize is called with it.
        if (category >= 0 && category < ProgramLibrary::CatCount && index >= 0 && index < library_.GetCatSize(category))
            library_.SetName(category, index, name);
    }
    void LibraryListRedraw() override
    {
        // Without a librarian panel there is nothing to redraw; the new name is already in the
        // library.
        if (LibraryPanel* w = bankPanels_.Librarian())
            w->ShowCurrentCategory();
    }
    // The collection's own program (not owned by the pointer).
    std::shared_ptr<Program> PhantomProgram(int row) override
    {
        // The range test comes first so that the array is never indexed with a bad row. A row
        // whose program has no data also gives null, so it cannot be renamed.
        if (row < 0 || row >= PhantomCollection::Programs || !phantoms_.BankPrograms()[size_t(row)].Data())
            return nullptr;
        // Shares ownership with an empty pointer, so nothing is deleted when the last copy goes.
        // It still tests as non-null, and a rename through it changes the collection's program
        // directly. It must not be kept longer than the collection.
        return std::shared_ptr<Program>(std::shared_ptr<Program>(), &phantoms_.BankPrograms()[size_t(row)]);
    }
    void PhantomUpdateRow(int row) override { phantoms_.UpdateRow(row); }

private:
    EditSession& session_;
    ProgramLibrary& library_;
    PhantomCollection& phantoms_;
    WindowOwner<SnapshotWindow>& snapshots_;
    const BankPanelViews& bankPanels_;
};
}

std::unique_ptr<RenameRules::Targets> NewRenameTargets(EditSession& session, ProgramLibrary& library, PhantomCollection& phantoms,
                                                       WindowOwner<SnapshotWindow>& snapshots, const BankPanelViews& bankPanels)
{
    return std::make_unique<WiredRenameTargets>(session, library, phantoms, snapshots, bankPanels);
}

std::unique_ptr<SnapshotServices> NewSnapshotServices(EditSession& session, ProgramLibrary& library, FileCommands& files,
                                                      WindowOwner<SnapshotWindow>& window, WindowOwner<KeyStatusPopup>& keyStatus,
                                                      MenuPresenter& menus)
{
    return std::make_unique<WiredSnapshotServices>(session, library, files, window, keyStatus, menus);
}

std::unique_ptr<SeqShared::TemplateTargets> NewTemplateFiles(FileCommands& files)
{
    // Passes the loaded bytes straight back to the templates, where the snapshot adapter takes
    // them into its list itself. The load's fourth parameter is ignored.
    class TemplateFiles final : public SeqShared::TemplateTargets {
    public:
        explicit TemplateFiles(FileCommands& files) : files_(files) {}
        std::optional<Bytes> LoadFromFile(int kind, const std::string& name, int bank, int) override
        {
            return files_.LoadFromFile(kind, name, bank);
        }
        void SaveToFile(int kind, const std::string& name, int bank, const Bytes& data) override { files_.SaveToFile(kind, name, bank, data); }

    private:
        FileCommands& files_;
    };
    return std::make_unique<TemplateFiles>(files);
}
