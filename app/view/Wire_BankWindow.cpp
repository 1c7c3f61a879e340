/*
 * Builds what the bank window shows and does: its panels and menu bars, the actions behind its
 * menu commands, and the routes that bring it up. Three factories at the end hand out these parts;
 * the routes keep references to the panels and the services, so both are made first and must
 * outlive them. The services pass a command on to the library, the Phantom collection, the files
 * or another window. The window and its librarian panel are looked up afresh when a call needs
 * them, and a lookup that finds none leaves the call without effect or with a neutral answer.
 */
#include "model/UserQuestions.h"
#include "edit/RenameRules.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankMenuPopup.h"
#include "edit/view/RenameWindow.h"
#include "model/EditSession.h"
#include "app/view/Wire_BankWindow.h"
#include "edit/EditorLinks.h"
#include "app/view/Wire_BankPanels.h"
#include "app/view/Wire_BankViewPanels.h"
#include "app/App.h"
#include "app/AppParts.h"
#include "app/FileH.h"
#include "app/FileCommands.h"
#include "banks/BankWindowServices.h"
#include "banks/BankWriteCommands.h"
#include "midi/BankSelection.h"
#include "midi/RunLibrary.h"
#include "model/GeneratorResults.h"
#include "banks/view/BankWindow.h"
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
// The object name of a bank-window view's menu bar view.
QString BarName(int view) { return QStringLiteral("BankMenuBar%1").arg(view); }

// The handlers of one bar, kept as long as the window that shows it.
class BarHandlers : public QObject {
public:
    explicit BarHandlers(QObject* parent) : QObject(parent) {}
    MenuHandlers Handlers;
};

// Null while the session holds no library, which is why the callers test it before each use.
ProgramLibrary* Lib(EditSession& session) { return RunLibrary::Of(session).Library.get(); }
// The librarian panel lives only in the bank window; it is reached while the window is
// still being built, so its opening can mark the current bank.
LibraryPanel* Libw() { return Wire_BankViewPanelsLinks::Librarian(); }
// Null both when there is no librarian panel and when its list is of another class, so one test
// covers the two cases.
LibrarianBankList* prgGrid() { return Libw() ? dynamic_cast<LibrarianBankList*>(Libw()->PrgGrid()) : nullptr; }
BankWindow* Win() { return BankWindow::Existing(); }

using Wire_BankViewPanelsLinks::Prx;

// The copy buffer goes through the bank write spool, which writes the slots one by one.
void PasteToBank(EditSession& session, int bank, int first)
{
    // The program list's paste and the window's own paste command both end here, so they write to
    // the bank in the same way. Without a library there is no copy buffer and nothing is written.
    if (Lib(session))
        Lib(session)->CopyPasteToBank(session, bank, first);
}

// The bank program list's copy and paste share the library's copy buffer; a paste goes
// through the write spool as the bank window's Paste does. Its menu and rename dialog.
class BankListServices final : public LibrarianBankList::Hooks {
public:
    BankListServices(EditSession& session, RenameRules::Targets& rename, BankWriteViews& writeViews)
        : session(session), rename(rename), writeViews(writeViews)
    {
    }
    EditSession& session;
    RenameRules::Targets& rename;
    BankWriteViews& writeViews;
    void CopyClear() override
    {
        // Only the count is reset here; the buffer counts as empty because CopyCount below reports
        // this number.
        if (Lib(session))
            Lib(session)->CopyCount = 0;
    }
    void CopyAdd(const Program& p) override
    {
        if (Lib(session))
            Lib(session)->CopyAddOneProgram(p, false);
    }
    // A missing library reads as an empty buffer: count 0 here and an empty range text below.
    int CopyCount() override { return Lib(session) ? int(Lib(session)->CopyCount) : 0; }
    std::string CopyRangeString() override { return Lib(session) ? Lib(session)->CopyRangeString(true) : std::string(); }
    void CopyPasteToBank(int bank, int first) override { PasteToBank(session, bank, first); }
    void Rename(std::shared_ptr<Program> program, int bank, int slot) override
    {
        RenameWindow::SetRename(session, rename, std::move(program), bank, slot, "BN");
    }
    int PopMenu(const std::vector<std::string>& items, int x, int y) override { return BankMenuPopup::Popup(items, x, y); }
    BankWriteViews& WriteViews() override { return writeViews; }
};

// The librarian panel's bank list is the bank window's program list, made with the services above.
class LibrarianGridOps final : public LibraryPanel::PrgGridOps {
public:
    // services_ is made once from the same session, and each list that Make creates is given this
    // one object, so they share the copy buffer and the rename targets.
    LibrarianGridOps(EditSession& session, RenameRules::Targets& rename, BankWriteViews& writeViews)
        : session(session), services_(session, rename, writeViews)
    {
    }
    EditSession& session;
    Listbox* Make(QWidget* parent, std::function<bool()> isAUTO, std::function<int()> left, std::function<int()> top) override
    {
        // The list belongs to parent. Its three callbacks are filled in only after construction,
        // so the list's constructor cannot rely on them.
        auto* list = new LibrarianBankList(session, services_, parent);
        list->IsAuto = std::move(isAUTO);
        list->GetParentLeft = std::move(left);
        list->GetParentTop = std::move(top);
        return list;
    }
    void SetListIndex(Listbox* list, int row) override
    {
        // The panel knows its list only as a Listbox; a list that Make did not create as a
        // LibrarianBankList is left alone.
        if (auto* p = dynamic_cast<LibrarianBankList*>(list))
            p->SetListIndexQuietly(row);
    }

private:
    BankListServices services_;
};

// The bank window's panels: the librarian view (the current bank beside the library), the
// Phantom panel, the tool bar and the bank view, with the calls the window makes into them.
class BankWindowPanelsImpl final : public BankWindowPanels {
public:
    // grid is built from the member session, not from a parameter, so session has to stay declared
    // before grid; otherwise grid would be given a reference not yet bound. writeViews is not kept
    // here, only passed on to grid.
    BankWindowPanelsImpl(App& app, LibraryPanelServices& libraryOps, RenameRules::Targets& rename, ToolBarLinks& toolBar,
                         BankViewLinks& bankView, BankWriteViews& writeViews)
        : app(app), session(app.Session()), libraryOps(libraryOps), grid(session, rename, writeViews), toolBar(toolBar), bankView(bankView)
    {
    }
    App& app;
    EditSession& session;
    LibraryPanelServices& libraryOps;
    // The librarian panel's bank list is made with the copy buffer and menus these hold.
    LibrarianGridOps grid;
    ToolBarLinks& toolBar;
    BankViewLinks& bankView;

    QWidget* Librarian(QWidget* parent) override
    {
        // The panel is filled with the current category before it is returned. The bank beside it
        // is filled separately, through LibrarianPrgGridRefreshMe.
        auto* w = new LibraryPanel(session, libraryOps, grid, parent);
        w->ShowCurrentCategory();
        return w;
    }
    // The Phantom panel takes the place the view gives it; its program list follows the height.
    QWidget* Phantom(QWidget* parent) override
    {
        // Without a Phantom collection there is no panel, so the caller has to accept null;
        // PhantomResizeMe likewise returns early when it finds no panel.
        if (!FileH::Of(app.Session()).PhantomBanks)
            return nullptr;
        auto* panel = new PhantomPanel(*FileH::Of(app.Session()).PhantomBanks, parent);
        // These two calls lift any size limits the panel set for itself, so that the view can give
        // it any size.
        panel->setMinimumSize(0, 0);
        panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return panel;
    }
    QWidget* ToolBarC(QWidget* parent) override
    {
        return new BankWindowToolBar(session, toolBar, parent);
    }
    QWidget* Banks(QWidget* parent) override
    {
        return new BankViewPanel(session, bankView, parent);
    }

    void BanksResizeMe() override
    {
        if (BankViewPanel* c = Prx())
            c->ResizeMe();
    }
    void LibrarianResizeMe() override
    {
        if (LibraryPanel* w = Libw())
            w->ResizeMe();
    }
    void PhantomResizeMe() override
    {
        BankWindow* w = BankWindow::Existing();
        auto* panel = w ? qobject_cast<PhantomPanel*>(w->Phantom()) : nullptr;
        if (!panel)
            return;
        // The list keeps its position and width and reaches down to 9 pixels above the panel's
        // bottom, but is at least 60 high. With the list at y 50, a panel 400 high gives 400 - 50
        // - 9 = 341; a panel 100 high gives 41, which is raised to 60.
        const QRect list = panel->ProgramCombo->geometry();
        panel->ProgramCombo->setGeometry(list.x(), list.y(), list.width(), std::max(60, panel->height() - list.y() - 9));
    }

    void BanksShowBanklist() override
    {
        if (BankViewPanel* c = Prx())
            c->ShowBanklist();
    }
    void BanksShowCatlist() override
    {
        if (BankViewPanel* c = Prx())
            c->ShowCatlist();
    }

    void LibrarianPrgGridSetEnabled(bool enabled) override
    {
        if (LibraryPanel* w = Libw())
            w->PrgGrid()->setEnabled(enabled);
    }
    void LibrarianLibGridSetEnabled(bool enabled) override
    {
        if (LibraryPanel* w = Libw())
            w->LibGrid()->setEnabled(enabled);
    }
    void LibrarianPrgGridSetListIndex(int row) override
    {
        if (LibrarianBankList* g = prgGrid())
            g->SetListIndexQuietly(row);
    }
    void LibrarianPrgGridRefreshMe() override
    {
        if (LibraryPanel* w = Libw())
            w->ShowCurrentBank();
    }
    // The row height the list view mode has just set.
    void LibrarianPrgGridChangeView(int) override { Wire_BankViewPanelsLinks::LibrarianChangeView(session); }
    void LibrarianBankNoSetValue(int bank, bool on) override
    {
        // Only the bank being switched on is marked; a call with on false changes nothing.
        if (LibraryPanel* w = Libw(); w && on)
            w->MarkBank(bank);
    }

    // The new state is not passed on: update only schedules a repaint, and the indicator paints
    // itself from what it finds at that time. The state therefore has to be set before the event
    // loop paints again.
    void ToolBarCSetOnLine(bool) override
    {
        BankWindow* w = BankWindow::Existing();
        auto* t = w ? dynamic_cast<BankWindowToolBar*>(w->ToolBarC()) : nullptr;
        if (t && t->StatOnLine())
            t->StatOnLine()->update();
    }

    // Makes the bar for one view: 0 is the bank view, 1 the librarian, and any other number the
    // Phantom view. The window's handlers are copied into a holder that the window owns, and the
    // bar is made from the view's menu table and that holder.
    QMenuBar* MenuBar(int view, QWidget* window) override
    {
        // The cast is unchecked, so window must be a BankWindow.
        auto* bank = static_cast<BankWindow*>(window);
        auto* holder = new BarHandlers(window);
        // The registry is copied once, so the window must have registered its handlers before it
        // asks for a bar; one added later does not reach this bar.
        for (const auto& [name, handler] : bank->MenuHandlerRegistry())
            holder->Handlers.Add(name, handler);
        // The three tables are of different classes, and the casts give the conditional expression
        // one common type.
        const MenuBarModel& model = view == 0   ? static_cast<const MenuBarModel&>(BankViewMenuBar::Table())
                                    : view == 1 ? static_cast<const MenuBarModel&>(LibrarianViewMenuBar::Table())
                                                : static_cast<const MenuBarModel&>(PhantomViewMenuBar::Table());
        auto* bar = new MenuBarView(model, holder->Handlers, window);
        // MenuBar(view) at the end of the file finds the bar again by this name, so both sides
        // must take it from BarName.
        bar->setObjectName(BarName(view));
        return bar->Bar();
    }
    bool PlayNoteON(const std::string& key) override
    {
        return EditorWindowActions::PlayKey(session, key);
    }
};


void showSearch(EditSession& session)
{
    ProgramSearchWindow* s = ProgramSearchWindow::OpenFor(session);
    // show by itself does not bring forward a window that is already visible but covered; raise
    // and activate do.
    s->show();
    s->raise();
    s->activateWindow();
}

using PhantomOp = std::function<void(PhantomCollection&, int)>;
// Maps a menu command's name to the collection method it runs. The collection is an argument and
// nothing is captured, so one table, built on first use, serves whichever collection is passed.
// The bank number reaches only the entries that name it b: menu_ExportBank with bank 2 calls
// MenuExportBank(2), while menu_EditPaste with bank 2 calls MenuEditPaste().
const std::map<std::string, PhantomOp>& PhantomOps()
{
    static const std::map<std::string, PhantomOp> ops = {
        {"menu_EditNewCollection", [](PhantomCollection& c, int) { c.MenuEditNewCollection(); }},
        {"menu_FileLoadBankCollectionFile", [](PhantomCollection& c, int) { c.MenuFileLoadBankCollectionFile(); }},
        {"menu_FileSaveBankCollectionFile", [](PhantomCollection& c, int) { c.MenuFileSaveBankCollectionFile(); }},
        {"menu_LoadBankFromFromFile", [](PhantomCollection& c, int) { c.MenuLoadBankFromFromFile(); }},
        {"menu_LoadFromProgramBank", [](PhantomCollection& c, int b) { c.MenuLoadFromProgramBank(b); }},
        {"menu_LoadFromGeneticsTopOffSpring", [](PhantomCollection& c, int) { c.MenuLoadFromGeneticsTopOffSpring(); }},
        {"menu_ExportBank", [](PhantomCollection& c, int b) { c.MenuExportBank(b); }},
        {"menu_EditCopyX", [](PhantomCollection& c, int) { c.MenuEditCopyX(); }},
        {"menu_EditPaste", [](PhantomCollection& c, int) { c.MenuEditPaste(); }},
        {"menu_EditInitialize", [](PhantomCollection& c, int) { c.MenuEditInitialize(); }},
        {"menu_EditAddCurrentProgram", [](PhantomCollection& c, int) { c.MenuEditAddCurrentProgram(); }},
        {"menu_EditClearBank", [](PhantomCollection& c, int) { c.MenuEditClearBank(); }},
        {"menu_EditAddIntializedbank", [](PhantomCollection& c, int) { c.MenuEditAddIntializedbank(); }},
        {"menu_MIDIDumpBanktoBank", [](PhantomCollection& c, int b) { c.MenuMidiDumpBanktoBank(b); }},
    };
    return ops;
}

// What the bank window's menu commands reach: the window, the librarian panel, the library,
// the Phantom collection, the other windows and the files.
class BankWindowServicesImpl final : public BankWindowServices {
public:
    // All arguments are kept as references and must outlive this object. session is bound once,
    // here, whereas the Phantom and file calls below ask app again.
    BankWindowServicesImpl(App& app, LibraryPanelServices& libraryOps, BankWriteViews& writeViews, EditorWindows& windows)
        : app(app), session(app.Session()), libraryOps(libraryOps), writeViews(writeViews), windows(windows)
    {
    }
    App& app;
    EditSession& session;
    LibraryPanelServices& libraryOps;
    BankWriteViews& writeViews;
    EditorWindows& windows;

    // ---- the window itself ----
    int ViewType() override { return Win() ? Win()->ViewType() : 0; }
    void Close() override
    {
        if (Win())
            Win()->close();
    }
    void HideAndShowEditor() override
    {
        // The window is hidden, not closed, so it keeps its panels and their contents for the next
        // time it is shown. The editor comes up even if there was no bank window to hide.
        if (Win())
            Win()->hide();
        windows.Main().ShowAndActivate();
    }
    // "Add From Top Offspring": each entry of the genetics Top Offspring list goes into the
    // library category its own category byte names.
    void CopyFromTopToLib() override
    {
        if (!Lib(session))
            return;
        const GeneratorResults::State& results = GeneratorResults::Of(session);
        // Both limits apply: the count says how many entries are in use, and TopKidsBound is the
        // last valid index, so the index stays inside the array even if the count is larger.
        for (int64_t i = 0; i < results.TopKidsCount && i <= GeneratorResults::TopKidsBound; ++i) {
            const auto& kid = results.TopKids[size_t(i)];
            // Empty places, entries without data and data of the wrong length are passed over, so
            // the library receives only complete programs.
            if (!kid || !kid->Data || kid->Data->size() != size_t(Program::Size))
                continue;
            const int category = kid->Cat();
            // A category the library does not have goes to category 0: with the byte equal to
            // CatCount, one past the last category, the program lands in 0, while CatCount - 1 is
            // kept.
            LibraryCommands::FunAddProgram(*Lib(session), *kid->Data,
                                              category >= 0 && category < ProgramLibrary::CatCount ? category : 0);
        }
    }
    void LibrarianRenameB() override {}

    // ---- the librarian panel and the library ----
    std::vector<int> LibrarianPrgGridGetSelected() override
    {
        // The rows come out in ascending order because the list is walked from the top: with rows
        // 5 and 2 selected the result is 2, 5. Without a list it is empty.
        std::vector<int> rows;
        if (LibrarianBankList* g = prgGrid())
            for (int i = 0; i < g->ListCount(); ++i)
                if (g->Selected(i))
                    rows.push_back(i);
        return rows;
    }
    void LibrarianPrgGridSetSelected(const std::vector<int>& rows) override
    {
        if (LibrarianBankList* g = prgGrid())
            g->SelectRowsQuietly(rows);
    }
    std::string LibrarianPrgGridGetFunctionString(int k) override
    {
        LibrarianBankList* g = prgGrid();
        return g ? g->GetFunctionString(k) : std::string();
    }
    void LibrarianPrgGridExecuteMe(int k) override
    {
        if (LibrarianBankList* g = prgGrid())
            g->ExecuteMe(k);
    }
    void LibrarianLibGridFunCopyProgramsFromLib() override
    {
        // Both are needed: the library holds the copy buffer, the panel knows which rows are
        // selected.
        if (Lib(session) && Libw())
            LibraryCommands::FunCopyProgramsFromLib(*Lib(session), Libw()->LibGrid()->SelectedRows());
    }
    void LibrarianLibGridFunAddFromCopyToLib() override
    {
        // The copied programs go into the category the library has as current, whatever category
        // they were copied from.
        if (Lib(session))
            LibraryCommands::AddCopiedProgramsToLibrary(*Lib(session), Lib(session)->CurrentCategory);
    }
    void LibrarianLibGridFunDeleteSelected() override
    {
        if (!Lib(session) || !Libw())
            return;
        // The selection is read once, before anything is deleted, as removing rows changes the
        // list it refers to. An empty selection ends here and the library is not touched.
        const auto rows = Libw()->LibGrid()->SelectedRows();
        if (!rows.empty())
            LibraryCommands::FunDeleteRows(*Lib(session), rows);
    }
    void LibrarianLibGridFunDeleteCurrentCat() override
    {
        if (Lib(session))
            LibraryCommands::FunDeleteCurrentCat(*Lib(session));
    }
    void LibrarianLibGridRenameItem() override
    {
        // A negative index means that no row is chosen, and then there is nothing to rename. The
        // entry is named by its category and its row together.
        if (Lib(session) && Libw() && Libw()->LibGrid()->ListIndex() >= 0)
            libraryOps.RenameItem(int(Lib(session)->CurrentCategory), Libw()->LibGrid()->ListIndex());
    }
    void LibrarianLibGridFunNewLibrary() override
    {
        if (Lib(session))
            LibraryCommands::FunNewLibrary(*Lib(session));
    }
    void LibrarianLibGridLoadLibraryPrgImportAs() override
    {
        if (Lib(session))
            LibraryCommands::LoadLibraryPrgImportAs(*Lib(session));
    }
    void LibrarianLibGridFunAddBankToLib() override
    {
        // The bank added is the one the receive side holds as current, not a choice made in the
        // library list.
        if (Lib(session))
            LibraryCommands::FunAddBankToLib(session, *Lib(session), ProgramReceive::Of(session).CurrentBank);
    }
    // The -1 for a missing panel can be handed on as it is: LibrarianLibGridSend ignores negative
    // rows and LibrarianLibGridNotAsserted reports them as unusable.
    int LibrarianLibGridListIndex() override { return Libw() ? Libw()->LibGrid()->ListIndex() : -1; }
    bool LibrarianLibGridNotAsserted(int row) override
    {
        // The answer is true when the row cannot be used. In a list of 5 rows, row 4 gives false
        // and row 5 gives true; without a panel the count is 0, so every row gives true.
        const int n = Libw() ? Libw()->LibGrid()->ListCount() : 0;
        return row < 0 || n == 0 || row >= n;
    }
    void LibrarianLibGridSend(int row) override
    {
        if (Lib(session) && row >= 0)
            Lib(session)->SendItem(session, row, Lib(session)->CurrentCategory);
    }
    void PlibCopyAddOneProgram(std::shared_ptr<Program> program) override
    {
        // The program is passed on by reference to its contents, so a null pointer has to be
        // stopped here.
        if (Lib(session) && program)
            Lib(session)->CopyAddOneProgram(*program, false);
    }
    void PlibCopyPasteToBank(int bank, int first) override { PasteToBank(session, bank, first); }
    void PlibFileSaveLibraryAs() override
    {
        if (Lib(session))
            Lib(session)->FileSaveLibraryAs("");
    }

    // ---- the Phantom collection ----
    void PhantomOperation(const std::string& operation, int bank) override
    {
        // A name that is not in the table does nothing and raises no message, so a new menu
        // command needs its entry in PhantomOps under exactly the same spelling.
        auto it = PhantomOps().find(operation);
        if (FileH::Of(app.Session()).PhantomBanks && it != PhantomOps().end())
            it->second(*FileH::Of(app.Session()).PhantomBanks, bank);
    }

    // ---- other windows and services ----
    void SetRename(std::shared_ptr<Program> program, int bank, int slot, const std::string& mode) override
    {
        // The links can be absent for a session, and the request is then dropped without a
        // message. The other commands that go through EditorLinks keep the same rule.
        if (EditorLinks* l = EditorLinks::Of(session))
            l->Targets().SetRename(std::move(program), bank, slot, mode);
    }
    void ShowSearch() override { showSearch(session); }
    void ShowGen(bool morpher) override
    {
        if (EditorLinks* l = EditorLinks::Of(session))
            l->Targets().ShowGen(morpher);
    }
    void ShowVPiano() override
    {
        if (EditorLinks* l = EditorLinks::Of(session))
            l->Targets().ShowPiano();
    }
    void ShowMousePad() override
    {
        if (EditorLinks* l = EditorLinks::Of(session))
            l->Targets().ShowMousePad();
    }
    void ShowAbout() override
    {
        if (EditorLinks* l = EditorLinks::Of(session))
            l->Services().ShowAbout();
    }
    void OpenHelpPage() override
    {
        if (EditorLinks* l = EditorLinks::Of(session))
            l->Services().OpenHelpPage();
    }
    void ShowOSUpdate() override { UserQuestions::Of(session).ShowOSUpdate(); }
    void ShowMidiSetup() override
    {
        if (EditorLinks* l = EditorLinks::Of(session))
            l->Targets().ShowMidiSetup();
    }
    void ShowGlobal() override
    {
        if (EditorLinks* l = EditorLinks::Of(session))
            l->Targets().ShowGlobal();
    }
    void EditorsListMenu(const std::string& name) override { EditorCommands::EditorsListMenu(session, name); }
    void LoadFromFile(int kind, int bank) override { FileCommands::LoadFromFile(app, kind, "", bank, 0); }
    void SaveToFile(int kind, int bank) override { FileCommands::SaveToFile(app, kind, "", bank, {}); }
    bool SaveBankAsked(int bank) override
    {
        // The bank's bytes are made before any dialog appears: if there are none, the result is
        // false and FILEMANData keeps what it held.
        Bytes bytes = DataFiles::SaveProgramBank(session, bank);
        if (bytes.empty())
            return false;
        // The bytes are not an argument of SetFileDial, so they must be in place here before it is
        // called. The text passed to it counts banks from 1: bank 0 gives Bank U1.
        FileCommands::Of(session).FILEMANData = std::make_shared<Bytes>(std::move(bytes));
        return FileCommands::SetFileDial(app, FileCommands::KindBank, 2, "Bank U" + std::to_string(bank + 1));
    }
    // The same Yes/No/Cancel box as the library's.
    int AskYesNoCancel(const std::string& text) override { return app.Parts().LibraryServices().AskYesNoCancel(text); }
    BankWriteViews& WriteViews() override { return writeViews; }
};
}

namespace {
// Every route into the bank window switches its view first, then shows it; the receive
// window comes up in front.
class BankRoutes final : public BankSelection::Hooks {
public:
    // The window is made from these panels and services, so both must live as long as the routes
    // do.
    BankRoutes(EditSession& session, BankWindowPanels& panels, BankWindowServices& services)
        : session(session), panels(panels), services(services)
    {
    }
    EditSession& session;
    BankWindowPanels& panels;
    BankWindowServices& services;
    void ShowReceive() override
    {
        BankReceiveWindow* w = BankReceiveWindow::Of(session);
        w->show();
        w->raise();
        w->activateWindow();
    }
    void P08ShowBanks() override { ShowView(&BankWindow::ShowBank); }
    void P08ShowLib() override { ShowView(&BankWindow::ShowLib); }
    void P08ShowPhan() override { ShowView(&BankWindow::ShowPhan); }
    // Asks about the session passed in, which need not be the one these routes belong to.
    bool BankWindowExists(EditSession& s) override { return BankWindow::ExistingFor(s) != nullptr; }

private:
    // The view is given as a member function of BankWindow, so the three routes share one order of
    // steps: get the window, switch it, then show it. Showing it first would let the previous view
    // appear for a moment.
    void ShowView(void (BankWindow::*view)())
    {
        BankWindow* w = BankWindow::Of(session, panels, services);
        (w->*view)();
        // The bank view may have been left on its category list, so this route puts it back on the
        // bank list. The library and Phantom routes leave that choice as it was.
        if (view == &BankWindow::ShowBank)
            panels.BanksShowBanklist();
        w->ShowWindow();
    }
};
}

namespace Wire_BankWindowView {
// Searches the window's direct children for the name that the panels gave the bar, for example
// BankMenuBar1 for view 1. The result is null while there is no window or that view's bar has not
// been made. The bar goes with the window, so callers should not keep the pointer.
MenuBarView* MenuBar(int view)
{
    if (BankWindow* w = BankWindow::Existing())
        for (QObject* child : w->children())
            if (child->objectName() == BarName(view))
                return dynamic_cast<MenuBarView*>(child);
    return nullptr;
}

// The caller owns the result, which keeps references to all these arguments; they have to outlive
// it. Its session is the one app has at this moment.
std::unique_ptr<BankWindowPanels> MakePanels(App& app, LibraryPanelServices& libraryOps, RenameRules::Targets& rename,
                                             ToolBarLinks& toolBar, BankViewLinks& bankView, BankWriteViews& writeViews)
{
    return std::make_unique<BankWindowPanelsImpl>(app, libraryOps, rename, toolBar, bankView, writeViews);
}

std::unique_ptr<BankWindowServices> MakeServices(App& app, LibraryPanelServices& libraryOps, BankWriteViews& writeViews,
                                                 EditorWindows& windows)
{
    return std::make_unique<BankWindowServicesImpl>(app, libraryOps, writeViews, windows);
}

// Called last of the three factories, since it needs what MakePanels and MakeServices return.
std::unique_ptr<BankSelection::Hooks> MakeRoutes(EditSession& session, BankWindowPanels& panels, BankWindowServices& services)
{
    return std::make_unique<BankRoutes>(session, panels, services);
}
}
