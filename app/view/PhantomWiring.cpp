#include "app/view/PhantomWiring.h"
#include "app/view/BankPanelViews.h"
#include "app/App.h"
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
#include "app/view/ToolWindows.h"
#include "model/PhantomBankSink.h"
#include "model/LibrarySink.h"
#include "model/BankDumps.h"
#include "app/view/ToolWindows.h"
#include "banks/WritePhantomStore.h"
#include "model/RunState.h"
#include "model/GeneratorResults.h"
#include <QApplication>
#include <QMenu>
#include <QMessageBox>

namespace {

QWidget* Active() { return QApplication::activeWindow(); }

// A received edit buffer bound for the collection, and the shown bank's programs once the
// Phantom panel has shown one.
class PhantomSink final : public PhantomBankSink {
public:
    PhantomSink(App& app, const BankPanelViews& bankPanels) : app_(app), bankPanels_(bankPanels) {}
    bool AddToPhantom(const std::string& name, int category, bool ask) override
    {
        return app_.PhantomStore() && app_.PhantomStore()->ExeAddCurrentProg(name, category, ask);
    }
    const Program* PhantomProgram(int p) override { return app_.PhantomStore() && bankPanels_.Phantom() ? app_.PhantomStore()->ShownProgram(p) : nullptr; }

private:
    App& app_;
    const BankPanelViews& bankPanels_;
};

// The write dialog's Phantom page: the edit program into the collection.
class PhantomWriteLinks final : public WritePhantomStore {
public:
    explicit PhantomWriteLinks(App& app) : app_(app), session_(&app.Session()) {}
    std::vector<std::string> BankNames() override
    {
        return app_.PhantomStore() ? app_.PhantomStore()->BankNames() : std::vector<std::string>{};
    }
    std::vector<std::string> ProgramNames(int bank) override
    {
        return app_.PhantomStore() ? app_.PhantomStore()->ProgramNames(bank) : std::vector<std::string>{};
    }
    std::vector<std::string> ProgramCategories(int bank) override
    {
        return app_.PhantomStore() ? app_.PhantomStore()->ProgramCategories(bank) : std::vector<std::string>{};
    }
    bool Store(const std::string& name, int category, int bank, int slot) override
    {
        const auto& edit = session_->EditProgram();
        if (!app_.PhantomStore() || !edit || !edit->Data())
            return false;
        // The edit program takes the typed name; the stored copy also takes the category.
        edit->SetName(name);
        Program program;
        program.SetData(*edit->Data());
        program.SetCat(category);
        if (!app_.PhantomStore()->StoreProgram(bank, slot, program))
            return false;
        SetCurrent(bank, slot);
        return true;
    }
    int CurrentBank() override { return app_.PhantomStore() ? app_.PhantomStore()->WriteBank() : -1; }
    int CurrentSlot() override { return app_.PhantomStore() ? app_.PhantomStore()->WriteProgram() : -1; }
    void SetCurrent(int bank, int slot) override
    {
        if (PhantomCollection* banks = app_.PhantomStore()) {
            banks->SetWriteBank(bank);
            banks->SetWriteProgram(slot);
        }
    }

private:
    App& app_;
    EditSession* session_;
};

// The Phantom banks' reach into the windows, the library's copy buffer, the generator and the
// instrument.
class WiredPhantomServices final : public PhantomServices {
public:
    WiredPhantomServices(App& app, FileDialogs& dialogs, ToolWindows& tools)
        : app_(app), session_(&app.Session()), dialogs_(dialogs), bankPanels_(tools.BankPanels)
    {
    }
    void Message(const std::string& text) override { MessageBoxes::MsgBox(*session_, text); }
    Answer Ask(const std::string& text, bool cancel) override
    {
        QMessageBox box(QMessageBox::Question, EditorName::Text(), QString::fromStdString(text),
                        cancel ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel : QMessageBox::Yes | QMessageBox::No,
                        Active());
        const int r = box.exec();
        return r == QMessageBox::Yes ? Answer::Yes : r == QMessageBox::No ? Answer::No : Answer::Cancel;
    }
    std::optional<std::string> DialogLoad(const std::string& title, const FileType* filter) override
    {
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
    std::string PrefFolder() override { return AppFolders::PreferFolder(*session_); }
    // Copies go into the library's copy buffer, the one the bank lists and the library share.
    void CopyClear() override
    {
        if (ProgramLibrary* l = app_.Library())
            l->ClearCopyBuffer();
    }
    void CopyAdd(const Program& p) override
    {
        if (ProgramLibrary* l = app_.Library())
            l->CopyAddOneProgram(p, false);
    }
    std::vector<Program> CopyBuffer() override
    {
        std::vector<Program> buffer;
        if (ProgramLibrary* l = app_.Library())
            for (int64_t i = 0; i < l->CopyCount() && i < int64_t(l->CopyBuffer().size()); ++i) {
                buffer.emplace_back();
                buffer.back().CopyFrom(l->CopyBuffer()[size_t(i)]);
            }
        return buffer;
    }
    void RequestEditBuffer() override { EditBufferRequests::ReqDumpToPhan(*session_); }
    void SendEdit(const Program& p) override { ProgramSend::SendToEditBuffer(*session_, p, true); }
    void ShowEditor() override
    {
        emit session_->EditorEvents().ShowEditor();
    }
    std::vector<Bytes> TopKids() override
    {
        std::vector<Bytes> kids;
        const GeneratorResults::State& results = session_->Generated();
        for (int64_t i = 0; i < results.TopKidsCount && i <= GeneratorResults::TopKidsBound; ++i)
            if (const auto& kid = results.TopKids[size_t(i)]; kid && kid->Data())
                kids.push_back(*kid->Data());
        return kids;
    }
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
    int PopMenu(const std::vector<std::pair<std::string, int>>& items, int x, int y) override
    {
        QMenu menu;
        for (const auto& [caption, code] : items) {
            if (caption == "-")
                menu.addSeparator();
            else
                menu.addAction(QString::fromStdString(caption))->setData(code);
        }
        QAction* a = menu.exec(QPoint(x, y));
        return a ? a->data().toInt() : 0;
    }
    void TransmitPhantomBank(int bank) override { BankDumps::TransmitPhantomBank(*session_, bank); }
    Bytes FactoryFile() override { return session_->Instrument().FactoryBanks(); }
    std::string FactorySelection() override
    {
        PhantomPanel* panel = bankPanels_.Phantom();
        return panel ? panel->FactorySelection() : std::string();
    }

private:
    App& app_;
    // The session of the collection made with these services.
    EditSession* session_;
    FileDialogs& dialogs_;
    // The bank window's panels: the factory selection is read from its Phantom view.
    const BankPanelViews& bankPanels_;
    static std::optional<std::string> Native(const std::optional<std::string>& p)
    {
        if (!p)
            return std::nullopt;
        return QuitAndSave::GetFolderPath(*p);
    }
};
}

std::shared_ptr<PhantomCollection> NewPhantomStore(App& app, FileDialogs& dialogs, ToolWindows& tools)
{
    // The services live as long as the collection that reaches through them.
    struct Made {
        WiredPhantomServices Services;
        PhantomCollection Collection;
        Made(App& a, FileDialogs& d, ToolWindows& t) : Services(a, d, t), Collection(a.Session(), Services, PhantomCollection::FromSavedFile{}) {}
    };
    auto made = std::make_shared<Made>(app, dialogs, tools);
    return std::shared_ptr<PhantomCollection>(made, &made->Collection);
}

std::unique_ptr<WritePhantomStore> NewPhantomWriteStore(App& app) { return std::make_unique<PhantomWriteLinks>(app); }

std::unique_ptr<PhantomBankSink> NewPhantomSink(App& app, const BankPanelViews& bankPanels)
{
    return std::make_unique<PhantomSink>(app, bankPanels);
}
