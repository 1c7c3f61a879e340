#include "app/view/SnapshotsWiring.h"
#include "app/view/BankPanelViews.h"
#include "edit/MenuPresenter.h"
#include "piano/ComputerKeys.h"
#include "piano/view/KeyStatusPopup.h"
#include "model/EditSession.h"
#include "midi/PlayState.h"

#include "app/App.h"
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
    WiredSnapshotServices(App& app, WindowOwner<SnapshotWindow>& window, WindowOwner<KeyStatusPopup>& keyStatus, MenuPresenter& menus)
        : app_(&app), window_(window), keyStatus_(keyStatus), menus_(menus)
    {
    }
    void AddRow(int n) override
    {
        if (Session().Run().SnapshotWindowOpened == 1)
            if (SnapshotWindow* w = Window())
                w->AddRow(n);
    }
    void Beep() override { QApplication::beep(); }
    void LoadLibrarySysexFile(const Bytes& data) override { DataFiles::LoadLibrarySysexFile(data); }
    void SendEditProgram(std::shared_ptr<Program> p, bool display) override
    {
        if (p)
            ProgramSend::SendToEditBuffer(Session(), *p, display);
    }
    void SetSilence() override { PlayState::SetSilence(Session().Out()); }
    void CopyAddProgramsFromSnap(const std::vector<std::shared_ptr<Program>>& programs) override
    {
        // The first program empties the copy buffer.
        ProgramLibrary* library = app_->Library();
        for (size_t i = 0; i < programs.size() && library; ++i)
            if (programs[i])
                library->CopyAddOneProgram(*programs[i], i == 0);
    }
    // The copy buffer is the library's, the one every program list copies into.
    int CopyCount() override { return app_->Library() ? int(app_->Library()->CopyCount()) : 0; }
    std::string CopyRangeString(bool all) override
    {
        return app_->Library() ? app_->Library()->CopyRangeString(all) : std::string();
    }
    std::vector<std::shared_ptr<Program>> CopyPrograms() override
    {
        std::vector<std::shared_ptr<Program>> programs;
        if (ProgramLibrary* l = app_->Library())
            for (int64_t i = 0; i < l->CopyCount() && i < int64_t(l->CopyBuffer().size()); ++i) {
                auto p = std::make_shared<Program>();
                p->CopyFrom(l->CopyBuffer()[size_t(i)]);
                programs.push_back(p);
            }
        return programs;
    }
    int SetCategory() override { return EditorCommands::SetCategory(Session(), menus_); }
    int PopupMenu(const MenuItems& items) override
    {
        std::vector<EditorCommands::MenuItem> menu;
        for (const auto& [text, tag] : items)
            menu.push_back({text, tag, {}});
        return menus_.PopupMenu(menu);
    }
    void SaveToFile(int kind, const std::string& name, int bank, const Bytes& data) override
    {
        FileCommands::SaveToFile(*app_, kind, name, bank, data);
    }
    void LoadFromFile(int kind, const std::string& name, int bank, int unused) override
    {
        FileCommands::LoadFromFile(*app_, kind, name, bank, unused);
    }
    void ShowEditor() override
    {
        emit Session().EditorEvents().ShowEditor();
    }
    bool PlayNoteON(const std::string& key) override
    {
        return ComputerKeys::PlayNoteON(Session(), key, KeyStatusPopup::StatusIn(keyStatus_));
    }
    std::shared_ptr<const QImage> SendPicture() override { return BundlePictures::SendPhUp(); }

private:
    App* app_;
    WindowOwner<SnapshotWindow>& window_;
    // The key status pop-up the computer keyboard's notes show in.
    WindowOwner<KeyStatusPopup>& keyStatus_;
    MenuPresenter& menus_;
    // The application's session when asked: the services outlive a session.
    EditSession& Session() { return app_->Session(); }
    SnapshotWindow* Window() { return window_.Window(); }
};
}

namespace {
// What the rename dialog renames besides bank programs: snapshots, library entries and the
// rows of the shown Phantom bank, each redrawn after OK.
class WiredRenameTargets final : public RenameRules::Targets {
public:
    WiredRenameTargets(App& app, WindowOwner<SnapshotWindow>& snapshots, const BankPanelViews& bankPanels)
        : app_(app), snapshots_(snapshots), bankPanels_(bankPanels), session_(&app.Session())
    {
    }
    std::shared_ptr<Program> Snapshot(int i) override { return SnapshotList::At(*session_, i); }
    void SnapList(int i) override
    {
        if (SnapshotWindow* w = snapshots_.Window())
            w->SnapList(i);
    }
    std::string LibraryGetName(int category, int index) override
    {
        ProgramLibrary* lib = app_.Library();
        if (!lib || category < 0 || category >= ProgramLibrary::CatCount)
            return std::string();
        return lib->GetName(category, index);
    }
    void LibrarySetName(int category, int index, const std::string& name) override
    {
        ProgramLibrary* lib = app_.Library();
        if (lib && category >= 0 && category < ProgramLibrary::CatCount && index >= 0 && index < lib->GetCatSize(category))
            lib->SetName(category, index, name);
    }
    void LibraryListRedraw() override
    {
        if (LibraryPanel* w = bankPanels_.Librarian())
            w->ShowCurrentCategory();
    }
    // The collection's own program (not owned by the pointer).
    std::shared_ptr<Program> PhantomProgram(int row) override
    {
        if (!app_.PhantomStore() || row < 0 || row >= PhantomCollection::Programs || !app_.PhantomStore()->BankPrograms()[size_t(row)].Data())
            return nullptr;
        return std::shared_ptr<Program>(std::shared_ptr<Program>(), &app_.PhantomStore()->BankPrograms()[size_t(row)]);
    }
    void PhantomUpdateRow(int row) override
    {
        if (app_.PhantomStore())
            app_.PhantomStore()->UpdateRow(row);
    }

private:
    App& app_;
    WindowOwner<SnapshotWindow>& snapshots_;
    const BankPanelViews& bankPanels_;
    EditSession* session_;
};
}

std::unique_ptr<RenameRules::Targets> NewRenameTargets(App& app, WindowOwner<SnapshotWindow>& snapshots,
                                                       const BankPanelViews& bankPanels)
{
    return std::make_unique<WiredRenameTargets>(app, snapshots, bankPanels);
}

std::unique_ptr<SnapshotServices> NewSnapshotServices(App& app, WindowOwner<SnapshotWindow>& window,
                                                      WindowOwner<KeyStatusPopup>& keyStatus, MenuPresenter& menus)
{
    return std::make_unique<WiredSnapshotServices>(app, window, keyStatus, menus);
}

std::unique_ptr<SeqShared::TemplateTargets> NewTemplateFiles(App& app)
{
    class TemplateFiles final : public SeqShared::TemplateTargets {
    public:
        explicit TemplateFiles(App& app) : app_(app) {}
        void LoadFromFile(int kind, const std::string& name, int bank, int unused) override { FileCommands::LoadFromFile(app_, kind, name, bank, unused); }
        void SaveToFile(int kind, const std::string& name, int bank, const Bytes& data) override { FileCommands::SaveToFile(app_, kind, name, bank, data); }

    private:
        App& app_;
    };
    return std::make_unique<TemplateFiles>(app);
}
