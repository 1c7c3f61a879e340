/*
 * Builds the objects behind the bank window: the panels it shows, the services its menu commands
 * call and the routes that bring it up. A signal from the session's BankViews reaches the routes,
 * which get the window from its owner with those panels and services, switch its view and show it.
 * Panels are made through the BankPanelViews registry, and later calls find them there again,
 * doing nothing or returning a neutral value when one is missing. The librarian's list and the
 * menu commands share the library's copy buffer. Nearly everything is held by reference, so the
 * stores, owners and links must outlive the objects made here.
 */
#include "edit/RenameRules.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankMenuPopup.h"
#include "edit/view/RenameWindow.h"
#include "model/EditSession.h"
#include "app/view/BankWindowWiring.h"
#include "edit/EditorLinks.h"
#include "app/view/BankViewWiring.h"
#include "app/view/BankPanelsWiring.h"
#include "app/view/BankPanelViews.h"
#include "app/FileCommands.h"
#include "banks/BankWindowServices.h"
#include "banks/BankWriteCommands.h"
#include "midi/BankSelection.h"
#include "model/GeneratorResults.h"
#include "banks/view/BankWindow.h"
#include "banks/view/BankWindowOwners.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/BankWindowToolBar.h"
#include "banks/view/ProgramSearchWindow.h"
#include "edit/EditorWindowActions.h"
#include "edit/BankViewMenuBar.h"
#include "edit/LibrarianViewMenuBar.h"
#include "edit/PhantomViewMenuBar.h"
#include "edit/EditorCommands.h"
#include "edit/ParameterPaths.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/EditorWindows.h"
#include "edit/view/MenuBarView.h"
#include "model/GeneratorResults.h"
#include "library/ProgramLibrary.h"
#include "library/PhantomCollection.h"
#include "library/LibraryCommands.h"
#include "library/LibraryPanelServices.h"
#include "library/view/LibraryPanel.h"
#include "library/view/LibraryList.h"
#include "banks/view/LibrarianBankList.h"
#include "library/view/PhantomListView.h"
#include "library/view/PhantomPanel.h"
#include "midi/OnLineState.h"
#include "model/RunState.h"
#include "midi/ProgramReceive.h"
#include "model/Program.h"
#include "model/DataFiles.h"
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <algorithm>
#include <array>
#include <map>

namespace {
// The handlers of one bar, kept as long as the window that shows it.
class BarHandlers : public QObject {
public:
    // The parent owns this object: Qt deletes it, and the handlers with it, when the window is
    // destroyed.
    explicit BarHandlers(QObject* parent) : QObject(parent) {}
    MenuHandlers Handlers;
};


// The bank program list's copy and paste share the library's copy buffer; a paste goes
// through the write spool as the bank window's Paste does. Its menu and rename dialog.
class BankListServices final : public LibrarianBankList::Hooks {
public:
    BankListServices(EditSession& session, ProgramLibrary& library, EditorLinks& links, RenameRules::Targets& rename,
                     WindowOwner<RenameWindow>& renameWindow, BankWriteViews& writeViews)
        : session_(session), library_(library), links_(links), rename_(rename), renameWindow_(renameWindow), writeViews_(writeViews)
    {
    }
    // This is the buffer the menu commands use too, so clearing it here also changes what
    // PlibCopyPasteToBank would paste.
    void CopyClear() override { library_.ClearCopyBuffer(); }
    void CopyAdd(const Program& p) override { library_.CopyAddOneProgram(p, false); }
    int CopyCount() override { return int(library_.CopyCount()); }
    // Asks for the whole range with true, where the bank view's link leaves that choice to its
    // caller.
    std::string CopyRangeString() override { return library_.CopyRangeString(true); }
    // Through the bank write spool, which writes the slots one by one.
    void CopyPasteToBank(int bank, int first) override { library_.CopyPasteToBank(session_, bank, first); }
    void Rename(std::shared_ptr<Program> program, int bank, int slot) override
    {
        // The place is fixed to BankMemory, because the rows of this list are slots of a bank; the
        // menu's SetRename gets its place from the caller instead.
        RenameWindow::SetRename(renameWindow_, session_, links_, rename_, program, bank, slot, ProgramPlace::BankMemory);
    }
    int PopMenu(const std::vector<std::string>& items, int x, int y) override { return BankMenuPopup::Popup(items, x, y); }
    BankWriteViews& WriteViews() override { return writeViews_; }

private:
    EditSession& session_;
    ProgramLibrary& library_;
    EditorLinks& links_;
    RenameRules::Targets& rename_;
    WindowOwner<RenameWindow>& renameWindow_;
    BankWriteViews& writeViews_;
};

// The librarian panel's bank list is the bank window's program list, made with the services above.
class LibrarianGridOps final : public LibraryPanel::PrgGridOps {
public:
    LibrarianGridOps(EditSession& session, ProgramLibrary& library, EditorLinks& links, RenameRules::Targets& rename,
                     WindowOwner<RenameWindow>& renameWindow, BankWriteViews& writeViews, BankPanelViews& panels)
        : session_(session), services_(session, library, links, rename, renameWindow, writeViews), panels_(panels)
    {
    }
    Listbox* Make(QWidget* parent, const ListHolder& holder, Listbox::RowDrag drag) override
    {
        // Made through the registry, which is where ShownLibrarianList finds the list later. The
        // services are a member of this object, so this object has to stay alive while the list
        // can still call its hooks.
        auto* list = panels_.Make<LibrarianBankList>(session_, services_, holder, std::move(drag), parent);
        made_ = list;
        return list;
    }
    void SetListIndex(Listbox* list, int row) override
    {
        // Acts on the list made last and ignores another Listbox. The comparison also replaces a
        // cast: the argument is a plain Listbox, while SetListIndexQuietly is called on the
        // LibrarianBankList kept in made_. As a QPointer, made_ turns null when Qt deletes the
        // list, so a late call ends here.
        if (made_ && list == made_)
            made_->SetListIndexQuietly(row);
    }

private:
    EditSession& session_;
    BankListServices services_;
    BankPanelViews& panels_;
    // The list made last, the one the librarian panel shows.
    QPointer<LibrarianBankList> made_;
};

// The bank window's panels: the librarian view (the current bank beside the library), the
// Phantom panel, the tool bar and the bank view, with the calls the window makes into them.
class BankWindowPanelsImpl final : public BankWindowPanels {
public:
    // The grid services are built from the constructor's arguments, not from the members, so they
    // do not depend on the order in which the members are initialized.
    BankWindowPanelsImpl(const BankWindowWiring::Stores& stores, EditorLinks& links, BankPanelViews& panels, LibraryPanelServices& libraryOps,
                         RenameRules::Targets& rename, WindowOwner<RenameWindow>& renameWindow, ToolBarLinks& toolBar,
                         BankViewLinks& bankView, BankWriteViews& writeViews)
        : stores_(stores), session_(stores.Session), links_(links), panels_(panels), libraryOps_(libraryOps), rename_(rename),
          renameWindow_(renameWindow), grid_(stores.Session, stores.Library, links, rename, renameWindow, writeViews, panels),
          toolBar_(toolBar), bankView_(bankView)
    {
    }
    QWidget* Librarian(QWidget* parent) override
    {
        // The panel is handed grid_, a member of this object, and makes its bank list through it.
        // This object must therefore live as long as the panel can call it.
        auto* w = panels_.Make<LibraryPanel>(session_, stores_.Library, stores_.Drag, libraryOps_, grid_, parent);
        // Shows the library's current category at once, so the window does not have to ask for it
        // after adding the panel.
        w->ShowCurrentCategory();
        return w;
    }
    // The Phantom panel takes the place the view gives it; its program list follows the height.
    QWidget* Phantom(QWidget* parent) override
    {
        // Its rename dialog sends and pops its categories up through this session's links.
        auto rename = [this](int row) { RenameWindow::SetRenamePhan(renameWindow_, session_, links_, rename_, row); };
        // The rename callback above captures this, so the panel must not call it once this object
        // is gone. The row it passes is the one the rename dialog opens for.
        auto* panel = panels_.Make<PhantomPanel>(stores_.Phantoms, stores_.Drag, rename, parent);
        // A minimum of 0 and Qt's largest permitted widget size as maximum lift the limits the
        // panel may have set while being built. Without these two calls such limits would keep the
        // view from giving it a smaller or larger place.
        panel->setMinimumSize(0, 0);
        panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return panel;
    }
    QWidget* ToolBarC(QWidget* parent) override
    {
        return panels_.Make<BankWindowToolBar>(session_.BankViews(), toolBar_, parent);
    }
    QWidget* Banks(QWidget* parent) override
    {
        return panels_.Make<BankViewPanel>(session_, bankView_, parent);
    }

    // The panel is looked up at each call instead of being kept as a pointer, so a resize that
    // arrives while it is missing is passed over. The other calls into panels below work the same
    // way.
    void BanksResizeMe() override
    {
        if (BankViewPanel* c = ShownBankView())
            c->ResizeMe();
    }
    void LibrarianResizeMe() override
    {
        if (LibraryPanel* w = ShownLibrarian())
            w->ResizeMe();
    }
    void PhantomResizeMe() override
    {
        if (PhantomPanel* panel = panels_.Phantom())
            panel->ResizeMe();
    }

    void BanksShowBanklist() override
    {
        if (BankViewPanel* c = ShownBankView())
            c->ShowBanklist();
    }
    void BanksShowCatlist() override
    {
        if (BankViewPanel* c = ShownBankView())
            c->ShowCatlist();
    }
    void BanksRefreshAll() override
    {
        // The view can be there before its holder is, so both are tested before the refresh.
        if (BankViewPanel* c = ShownBankView(); c && c->BankHolder())
            c->BankHolder()->RefreshAll();
    }

    void LibrarianPrgGridSetEnabled(bool enabled) override
    {
        if (LibraryPanel* w = ShownLibrarian())
            w->PrgGrid()->setEnabled(enabled);
    }
    void LibrarianLibGridSetEnabled(bool enabled) override
    {
        if (LibraryPanel* w = ShownLibrarian())
            w->LibGrid()->setEnabled(enabled);
    }
    void LibrarianPrgGridSetListIndex(int row) override
    {
        if (LibrarianBankList* g = ShownLibrarianList())
            g->SetListIndexQuietly(row);
    }
    void LibrarianPrgGridRefreshMe() override
    {
        // The refresh goes through the panel, which shows its current bank again, and not straight
        // to the list.
        if (LibraryPanel* w = ShownLibrarian())
            w->ShowCurrentBank();
    }
    // The row height the list view mode has just set.
    void LibrarianBankNoSetValue(int bank, bool on) override
    {
        // A call with on false is dropped, so switching a bank off leaves the mark as it is. For a
        // change from bank 1 to bank 2, (1, false) does nothing and (2, true) marks bank 2, in
        // whichever order they come.
        if (LibraryPanel* w = ShownLibrarian(); w && on)
            w->MarkBank(bank);
    }

    void ToolBarCSetOnLine(bool) override
    {
        BankWindowToolBar* t = panels_.ToolBar();
        // The new state is not handed on; the indicator is just told to repaint. Qt's update()
        // queues the paint for the event loop, so several calls in a row can end in a single
        // repaint.
        if (t && t->StatOnLine())
            t->StatOnLine()->update();
    }

    QMenuBar* MenuBar(int view, const std::map<std::string, std::function<bool(int)>>& handlers, QWidget* window) override
    {
        // Created per call and parented to the window, because the bar needs its handlers after
        // this method has returned; a local object would be gone by then.
        auto* holder = new BarHandlers(window);
        // The handlers are added before the bar is made, so it is built with the full set. They
        // are copied, and the caller's map may go away afterwards.
        for (const auto& [name, handler] : handlers)
            holder->Handlers.Add(name, handler);
        // View 0 takes the bank table and 1 the librarian table; another number, 2 or 5 alike,
        // takes the Phantom table. The casts bring the branches to one common type, as the
        // conditional operator needs.
        const MenuBarModel& model = view == 0   ? static_cast<const MenuBarModel&>(BankViewMenuBar::Table())
                                    : view == 1 ? static_cast<const MenuBarModel&>(LibrarianViewMenuBar::Table())
                                                : static_cast<const MenuBarModel&>(PhantomViewMenuBar::Table());
        // The registry gets the view number along with the model, and the caller receives the Qt
        // bar inside the object it returns.
        auto* bar = panels_.MakeMenuBar(view, model, holder->Handlers, window);
        return bar->Bar();
    }
    bool PlayNoteON(const std::string& key) override
    {
        return EditorWindowActions::PlayKey(links_.Services(), key);
    }

private:
    LibraryPanel* ShownLibrarian() { return panels_.Librarian(); }
    LibrarianBankList* ShownLibrarianList() { return panels_.LibrarianList(); }
    BankViewPanel* ShownBankView() { return panels_.Banks(); }

    const BankWindowWiring::Stores stores_;
    EditSession& session_;
    EditorLinks& links_;
    BankPanelViews& panels_;
    LibraryPanelServices& libraryOps_;
    // What the Phantom panel's rename dialog renames, and its owner.
    RenameRules::Targets& rename_;
    WindowOwner<RenameWindow>& renameWindow_;
    // The librarian panel's bank list is made with the copy buffer and menus these hold.
    LibrarianGridOps grid_;
    ToolBarLinks& toolBar_;
    BankViewLinks& bankView_;
};


void ShowSearchWindow(WindowOwner<ProgramSearchWindow>& owner, EditSession& session)
{
    ProgramSearchWindow* s = ProgramSearchWindow::OpenFor(owner, session);
    // show() alone can leave a window that is already open behind the others. raise() lifts it in
    // the stacking order and activateWindow() asks for the keyboard focus.
    s->show();
    s->raise();
    s->activateWindow();
}

// The bank number is used by LoadFromUserBank, ExportBank and DumpToUserBank; the other commands
// ignore it, so their callers may pass whatever they have.
void RunPhantomCommand(PhantomCollection& c, PhantomCommand command, int bank)
{
    // There is no default branch: a value without a case does nothing, and a compiler that checks
    // enum switches can point out a command added later but not handled here.
    switch (command) {
    case PhantomCommand::NewCollection: c.MenuEditNewCollection(); break;
    case PhantomCommand::LoadCollectionFile: c.MenuFileLoadBankCollectionFile(); break;
    case PhantomCommand::SaveCollectionFile: c.MenuFileSaveBankCollectionFile(); break;
    case PhantomCommand::LoadBankFromFile: c.MenuLoadBankFromFromFile(); break;
    case PhantomCommand::LoadFromUserBank: c.MenuLoadFromProgramBank(bank); break;
    case PhantomCommand::LoadTopOffspring: c.MenuLoadFromGeneticsTopOffSpring(); break;
    case PhantomCommand::ExportBank: c.MenuExportBank(bank); break;
    case PhantomCommand::Copy: c.MenuEditCopyX(); break;
    case PhantomCommand::Paste: c.MenuEditPaste(); break;
    case PhantomCommand::Initialize: c.MenuEditInitialize(); break;
    case PhantomCommand::AddCurrentProgram: c.MenuEditAddCurrentProgram(); break;
    case PhantomCommand::ClearBank: c.MenuEditClearBank(); break;
    case PhantomCommand::AddInitializedBank: c.MenuEditAddIntializedbank(); break;
    case PhantomCommand::DumpToUserBank: c.MenuMidiDumpBanktoBank(bank); break;
    }
}

// What the bank window's menu commands reach: the window, the librarian panel, the library,
// the Phantom collection, the other windows and the files.
class BankWindowServicesImpl final : public BankWindowServices {
public:
    BankWindowServicesImpl(const BankWindowWiring::Stores& stores, FileCommands& files, EditorLinks& links, BankWindowOwners& owners,
                           const BankPanelViews& panels, LibraryPanelServices& libraryOps, BankWriteViews& writeViews,
                           EditorWindows& windows)
        : session_(stores.Session), library_(stores.Library), phantoms_(stores.Phantoms), files_(files), links_(links), owners_(owners),
          panels_(panels), libraryOps_(libraryOps), writeViews_(writeViews), windows_(windows)
    {
    }
    // ---- the window itself ----
    int ViewType() override { return owners_.Bank.Window() ? owners_.Bank.Window()->ViewType() : 0; }
    void Close() override
    {
        if (BankWindow* w = owners_.Bank.Window())
            w->close();
    }
    void HideAndShowEditor() override
    {
        // hide() keeps the window object and its state, whereas Close() goes through Qt's close
        // handling.
        if (BankWindow* w = owners_.Bank.Window())
            w->hide();
        // Runs outside the test above, so the editor comes to the front even when there is no bank
        // window to hide.
        windows_.Main().ShowAndActivate();
    }
    // "Add From Top Offspring": each entry of the genetics Top Offspring list goes into the
    // library category its own category byte names.
    void CopyFromTopToLib() override
    {
        const GeneratorResults::State& results = session_.Generated();
        // Ends at the count or after index TopKidsBound, whichever comes first; the bound itself
        // is still a permitted index. With a count of 3 the entries 0, 1 and 2 are visited.
        for (int64_t i = 0; i < results.TopKidsCount && i <= GeneratorResults::TopKidsBound; ++i) {
            const auto& kid = results.TopKids[size_t(i)];
            // Passes over an empty entry, a program without data and one whose data is not exactly
            // Program::Size bytes long, so the library gets full-length programs from here. The
            // null tests have to stand before the size test, which reads through both pointers.
            if (!kid || !kid->Data() || kid->Data()->size() != size_t(Program::Size))
                continue;
            // A category outside 0..CatCount-1 does not lose the program: -1 or CatCount itself is
            // turned into category 0.
            const int category = kid->Cat();
            LibraryCommands::FunAddProgram(library_, *kid->Data(),
                                              category >= 0 && category < ProgramLibrary::CatCount ? category : 0);
        }
    }
    void LibrarianRenameB() override {}

    // ---- the librarian panel and the library ----
    std::vector<int> LibrarianPrgGridGetSelected() override
    {
        // Scanned from the top, so the result is in ascending order without duplicates: with rows
        // 4 and 1 selected it is {1, 4}. Without a list it stays empty, which looks the same to
        // the caller as no selection.
        std::vector<int> rows;
        if (LibrarianBankList* g = ShownLibrarianList())
            for (int i = 0; i < g->ListCount(); ++i)
                if (g->Selected(i))
                    rows.push_back(i);
        return rows;
    }
    void LibrarianPrgGridSetSelected(const std::vector<int>& rows) override
    {
        if (LibrarianBankList* g = ShownLibrarianList())
            g->SelectRowsQuietly(rows);
    }
    std::string LibrarianPrgGridGetFunctionString(int k) override
    {
        LibrarianBankList* g = ShownLibrarianList();
        // Without a list the answer is an empty string, so a menu can ask before the librarian
        // panel has been made.
        return g ? g->GetFunctionString(k) : std::string();
    }
    void LibrarianPrgGridExecuteMe(int k) override
    {
        if (LibrarianBankList* g = ShownLibrarianList())
            g->ExecuteMe(k);
    }
    void LibrarianLibGridFunCopyProgramsFromLib() override
    {
        // The rows come from the panel's library list, but the copying itself is done on the
        // library.
        if (ShownLibrarian())
            LibraryCommands::FunCopyProgramsFromLib(library_, ShownLibrarian()->LibGrid()->SelectedRows());
    }
    void LibrarianAddCopiedToLibrary() override
    {
        // The target is the library's own current category, so this works without the librarian
        // panel.
        LibraryCommands::AddCopiedProgramsToLibrary(library_, library_.CurrentCategory());
    }
    void LibrarianLibGridFunDeleteSelected() override
    {
        if (!ShownLibrarian())
            return;
        // A copy of the selection, so the deletion below cannot change the rows it is working
        // from.
        const auto rows = ShownLibrarian()->LibGrid()->SelectedRows();
        // With nothing selected the delete command is not started at all.
        if (!rows.empty())
            LibraryCommands::FunDeleteRows(library_, rows);
    }
    void LibrarianLibGridFunDeleteCurrentCat() override { LibraryCommands::FunDeleteCurrentCat(library_); }
    void LibrarianLibGridRenameItem() override
    {
        // A negative index means there is no current row, and the rename is not begun. The
        // category is read from the library at the same moment, so the pair names the item as it
        // is now shown.
        if (ShownLibrarian() && ShownLibrarian()->LibGrid()->ListIndex() >= 0)
            libraryOps_.RenameItem(int(library_.CurrentCategory()), ShownLibrarian()->LibGrid()->ListIndex());
    }
    void LibrarianLibGridFunNewLibrary() override { LibraryCommands::FunNewLibrary(library_); }
    void LibrarianLibGridLoadLibraryPrgImportAs() override { LibraryCommands::LoadLibraryPrgImportAs(library_); }
    void LibrarianLibGridFunAddBankToLib() override
    {
        // The bank is the one the session's reception holds as current, not a selection in the
        // librarian's list.
        LibraryCommands::FunAddBankToLib(session_, library_, session_.Reception().CurrentBank());
    }
    int LibrarianLibGridListIndex() override { return ShownLibrarian() ? ShownLibrarian()->LibGrid()->ListIndex() : -1; }
    bool LibrarianLibGridNotAsserted(int row) override
    {
        // Without a panel the count is 0, which makes the answer true for whatever row is asked
        // about. With 10 rows, 0 to 9 give false while -1 and 10 give true.
        const int n = ShownLibrarian() ? ShownLibrarian()->LibGrid()->ListCount() : 0;
        return row < 0 || n == 0 || row >= n;
    }
    void LibrarianLibGridSend(int row) override
    {
        // Stops the -1 that LibrarianLibGridListIndex gives when there is no panel. The row counts
        // within the library's current category, read at the time of the call.
        if (row >= 0)
            library_.SendItem(session_, row, library_.CurrentCategory());
    }
    void PlibCopyAddOneProgram(std::shared_ptr<Program> program) override
    {
        // A null program adds nothing. Otherwise it is added to the same buffer, and with the same
        // flag, as a copy made in the librarian's bank list.
        if (program)
            library_.CopyAddOneProgram(*program, false);
    }
    // Through the bank write spool, which writes the slots one by one.
    void PlibCopyPasteToBank(int bank, int first) override { library_.CopyPasteToBank(session_, bank, first); }
    void PlibFileSaveLibraryAs() override { library_.FileSaveLibraryAs(""); }

    // ---- the Phantom collection ----
    void PhantomOperation(PhantomCommand command, int bank) override { RunPhantomCommand(phantoms_, command, bank); }

    // ---- other windows and services ----
    void SetRename(std::shared_ptr<Program> program, int bank, int slot, ProgramPlace place) override
    {
        // Goes through the links' targets, unlike the list's own rename, which opens the rename
        // window directly. The shared pointer is moved along and is empty here afterwards.
        links_.Targets().SetRename(std::move(program), bank, slot, place);
    }
    void ShowSearch() override { ShowSearchWindow(owners_.Search, session_); }
    void ShowGen(bool morpher) override { links_.Targets().ShowGen(morpher); }
    void ShowVPiano() override { links_.Targets().ShowPiano(); }
    void ShowMousePad() override { links_.Targets().ShowMousePad(); }
    void ShowAbout() override { links_.Services().ShowAbout(); }
    void OpenHelpPage() override { links_.Services().OpenHelpPage(); }
    void ShowOSUpdate() override { session_.ShowOSUpdate(); }
    void ShowMidiSetup() override { links_.Targets().ShowMidiSetup(); }
    void ShowGlobal() override { links_.Targets().ShowGlobal(); }
    void EditorsListMenu(EditorNamedCommand command) override { EditorCommands::EditorsListMenu(session_, links_, command); }
    void LoadFromFile(int kind, int bank) override { files_.LoadFromFile(kind, "", bank); }
    void SaveToFile(int kind, int bank) override { files_.SaveToFile(kind, "", bank, {}); }
    bool SaveBankAsked(int bank) override
    {
        Bytes bytes = DataFiles::SaveProgramBank(session_, bank);
        // Leaves before the dialog is touched, so its earlier contents stay in place. The caller
        // sees false here as well as when the dialog call itself returns false.
        if (bytes.empty())
            return false;
        // Has to be set before the dialog starts, as the bytes are not among the arguments of
        // SetFileDial. They are moved, not copied, so the local variable must not be read after
        // this.
        files_.Dialog().Contents = std::make_shared<Bytes>(std::move(bytes));
        // Banks count from 0 in the code and from 1 in the suggested name: bank 0 becomes "Bank
        // U1" and bank 3 "Bank U4".
        return files_.SetFileDial(FileCommands::KindBank, 2, "Bank U" + std::to_string(bank + 1));
    }
    // The same Yes/No/Cancel box as the library's.
    int AskYesNoCancel(const std::string& text) override { return library_.Dialogs().AskYesNoCancel(text); }
    BankWriteViews& WriteViews() override { return writeViews_; }

    // Asked anew at each use, so a panel made after this object is found as well.
    LibraryPanel* ShownLibrarian() { return panels_.Librarian(); }
    LibrarianBankList* ShownLibrarianList() { return panels_.LibrarianList(); }

    EditSession& session_;
    ProgramLibrary& library_;
    PhantomCollection& phantoms_;
    FileCommands& files_;
    EditorLinks& links_;
    BankWindowOwners& owners_;
    const BankPanelViews& panels_;
    LibraryPanelServices& libraryOps_;
    BankWriteViews& writeViews_;
    EditorWindows& windows_;
};
}

namespace {
// Every route into the bank window switches its view first, then shows it; the receive
// window comes up in front.
class BankRoutes final : public QObject {
public:
    BankRoutes(EditSession& session, InstrumentLink& link, EditorWindows& editor, BankWindowOwners& owners,
               QPointer<BankReceive>& runningReceive, BankWindowPanels& panels, BankWindowServices& services)
        : session_(session), link_(link), editor_(editor), owners_(owners), runningReceive_(runningReceive), panels_(panels), services_(services)
    {
        BankWindows& told = session.BankViews();
        // Naming this object as the receiver makes Qt drop the connections when it is destroyed,
        // so the lambdas below cannot run on a dead object.
        connect(&told, &BankWindows::ShowReceive, this, &BankRoutes::ShowReceive);
        // The three view routes differ just in the member function they pass; ShowView does the
        // rest in the same order for each.
        connect(&told, &BankWindows::ShowBanks, this, [this] { ShowView(&BankWindow::ShowBank); });
        connect(&told, &BankWindows::ShowLibrary, this, [this] { ShowView(&BankWindow::ShowLib); });
        connect(&told, &BankWindows::ShowPhantoms, this, [this] { ShowView(&BankWindow::ShowPhan); });
    }
    void ShowReceive(int kind)
    {
        // The main window is asked for at each opening instead of being stored at construction.
        // The running receive is passed as the shared QPointer, which becomes null by itself when
        // the object it points to is deleted.
        BankReceiveWindow* w = BankReceiveWindow::Open(owners_.Receive, editor_.Main(), session_, link_, runningReceive_, kind);
        w->show();
        w->raise();
        w->activateWindow();
    }

private:
    EditSession& session_;
    InstrumentLink& link_;
    // The receive window is the main window's: it lives on whichever window was in front.
    EditorWindows& editor_;
    BankWindowOwners& owners_;
    QPointer<BankReceive>& runningReceive_;
    BankWindowPanels& panels_;
    BankWindowServices& services_;

    void ShowView(void (BankWindow::*view)())
    {
        // The window has to be obtained first, since the view is then switched by calling a member
        // function on it.
        BankWindow* w = BankWindow::Open(owners_.Bank, session_, panels_, services_);
        (w->*view)();
        // The bank route also puts the panel on its bank list, so it opens there even if it was
        // last left on the category list. This happens before ShowWindow, so the change is not
        // seen. The library and Phantom routes leave the bank panel as it was.
        if (view == &BankWindow::ShowBank)
            panels_.BanksShowBanklist();
        w->ShowWindow();
    }
};
}

namespace BankWindowWiring {
// The result keeps its own copy of stores but borrows the other arguments, which therefore have to
// outlive it.
std::unique_ptr<BankWindowPanels> MakePanels(const Stores& stores, EditorLinks& links, BankPanelViews& panels,
                                             LibraryPanelServices& libraryOps, RenameRules::Targets& rename,
                                             WindowOwner<RenameWindow>& renameWindow, ToolBarLinks& toolBar, BankViewLinks& bankView,
                                             BankWriteViews& writeViews)
{
    return std::make_unique<BankWindowPanelsImpl>(stores, links, panels, libraryOps, rename, renameWindow, toolBar, bankView, writeViews);
}

// The registry is const here because the services look panels up but do not make them; making them
// is the job of the object from MakePanels.
std::unique_ptr<BankWindowServices> MakeServices(const Stores& stores, FileCommands& files, EditorLinks& links, BankWindowOwners& owners,
                                                 const BankPanelViews& panels, LibraryPanelServices& libraryOps, BankWriteViews& writeViews,
                                                 EditorWindows& windows)
{
    return std::make_unique<BankWindowServicesImpl>(stores, files, links, owners, panels, libraryOps, writeViews, windows);
}

// Returned as a plain QObject, since the caller has nothing to call on it: holding it keeps the
// routes connected, and destroying it disconnects them. The panels and services must live at least
// as long.
std::unique_ptr<QObject> MakeRoutes(EditSession& session, InstrumentLink& link, EditorWindows& editor, BankWindowOwners& owners,
                                    QPointer<BankReceive>& runningReceive, BankWindowPanels& panels, BankWindowServices& services)
{
    return std::make_unique<BankRoutes>(session, link, editor, owners, runningReceive, panels, services);
}
}
