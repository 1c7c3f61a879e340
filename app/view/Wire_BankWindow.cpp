#include "model/Program_Hooks.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankWriteCommands_PopMenu.h"
#include "edit/view/RenameWindow.h"
#include "model/EditSession.h"
#include "app/view/Wire_BankWindow.h"
#include "app/view/Wire_Library.h"
#include "app/view/Wire_BankPanels.h"
#include "app/view/Wire_BankViewPanels.h"
#include "app/App.h"
#include "app/FileH.h"
#include "app/FileCommands.h"
#include "banks/BankWindowServices.h"
#include "banks/BankWriteCommands.h"
#include "midi/BankSelection.h"
#include "midi/RunLibrary.h"
#include "model/Module_GenSupport.h"
#include "banks/view/BankWindow.h"
#include "banks/view/BankViewPanel.h"
#include "banks/view/UserBanksPanel.h"
#include "banks/view/ToolBar_Container.h"
#include "banks/view/ProgramSearchWindow.h"
#include "edit/EditorWindowActions.h"
#include "edit/Menu_Bank.h"
#include "edit/Menu_Lib.h"
#include "edit/Menu_Phantom.h"
#include "edit/ModPop.h"
#include "edit/ParameterPaths.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/MenuBarView.h"
#include "model/Module_GenSupport.h"
#include "library/ProgramLibrary.h"
#include "library/PhantomCollection.h"
#include "library/ProgLib_Commands.h"
#include "library/LibraryPanel_BankOps.h"
#include "library/view/LibraryPanel.h"
#include "library/view/LibraryList.h"
#include "banks/view/LibrarianBankList.h"
#include "library/view/PhantomListView.h"
#include "library/view/PhantomPanel.h"
#include "midi/OnLineState.h"
#include "model/RunState.h"
#include "midi/Program_Module.h"
#include "model/TQ_Program.h"
#include "model/DataFiles.h"
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <algorithm>
#include <array>
#include <map>

namespace {
std::array<QPointer<MenuBarView>, 3> barViews;

// The handlers of one bar, kept as long as the window that shows it.
class BarHandlers : public QObject {
public:
    explicit BarHandlers(QObject* parent) : QObject(parent) {}
    MenuHandlers Handlers;
};

ProgramLibrary* lib(EditSession& session) { return RunLibrary::Of(session).PLIB.get(); }
// The librarian panel lives only in the bank window; it is reached while the window is
// still being built, so its opening can mark the current bank.
LibraryPanel* libw() { return LibraryPanel::Instance(); }
LibrarianBankList* prgGrid() { return libw() ? dynamic_cast<LibrarianBankList*>(libw()->PrgGrid()) : nullptr; }
BankWindow* win() { return BankWindow::Existing(); }

using Wire_BankViewPanelsLinks::prx;

// The bank window's panels: the librarian view (the current bank beside the library), the
// Phantom panel, the tool bar and the bank view, with the calls the window makes into them.
class BankWindowPanelsImpl final : public BankWindowPanels {
public:
    // The session of the wiring run that last connected the panels.
    EditSession* session = nullptr;

    QWidget* LIBW(QWidget* parent) override
    {
        auto* w = new LibraryPanel(*session, LibraryPanelOps(*session), parent);
        w->DISPLAY_CATS();
        return w;
    }
    // The Phantom panel takes the place the view gives it; its program list follows the height.
    QWidget* PCON(QWidget* parent) override
    {
        if (!FileH::Of(App::Instance().Session()).PhC)
            return nullptr;
        auto* panel = new PhantomPanel(*FileH::Of(App::Instance().Session()).PhC, parent);
        panel->setMinimumSize(0, 0);
        panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return panel;
    }
    QWidget* ToolBarC(QWidget* parent) override
    {
        return new ToolBar_Container(Wire_BankViewPanelsLinks::ToolBar(*session), parent);
    }
    QWidget* PRX(QWidget* parent) override
    {
        return new BankViewPanel(*session, Wire_BankPanelsLinks::BankView(*session), parent);
    }

    void PRX_ResizeMe() override
    {
        if (BankViewPanel* c = prx())
            c->ResizeMe();
    }
    void LIBW_ResizeMe() override
    {
        if (LibraryPanel* w = libw())
            w->ResizeMe();
    }
    void PCON_ResizeMe() override
    {
        BankWindow* w = BankWindow::Existing();
        auto* panel = w ? qobject_cast<PhantomPanel*>(w->PCON()) : nullptr;
        if (!panel)
            return;
        const QRect list = panel->Combo_Prog->geometry();
        panel->Combo_Prog->setGeometry(list.x(), list.y(), list.width(), std::max(60, panel->height() - list.y() - 9));
    }

    void PRX_show_BANKLIST() override
    {
        if (BankViewPanel* c = prx())
            c->show_BANKLIST();
    }
    void PRX_show_CATLIST() override
    {
        if (BankViewPanel* c = prx())
            c->show_CATLIST();
    }

    void LIBW_PrgGrid_SetEnabled(bool enabled) override
    {
        if (LibraryPanel* w = libw())
            w->PrgGrid()->setEnabled(enabled);
    }
    void LIBW_LibGrid_SetEnabled(bool enabled) override
    {
        if (LibraryPanel* w = libw())
            w->LibGrid()->setEnabled(enabled);
    }
    void LIBW_PrgGrid_set_ListIndex(int row) override
    {
        if (LibrarianBankList* g = prgGrid())
            g->set_ListIndex(row);
    }
    void LIBW_PrgGrid_RefreshMe() override
    {
        if (LibraryPanel* w = libw())
            w->DISPLAY_BANK();
    }
    // The row height the list view mode has just set.
    void LIBW_PrgGrid_Change_View(int) override
    {
        if (LibraryPanel* w = libw()) {
            w->PrgGrid()->SetDefaultRowHeight(BankWriteCommands::Of(*session).RowsHeight);
            w->LibGrid()->SetDefaultRowHeight(BankWriteCommands::Of(*session).RowsHeight);
            w->DISPLAY_CATS();
        }
    }
    void LIBW_BankNo_SetValue(int bank, bool on) override
    {
        if (LibraryPanel* w = libw(); w && on)
            w->MarkBank(bank);
    }
    int LIBW_LibraryShift(int height) override
    {
        LibraryPanel* w = libw();
        return w ? w->LibraryShift(height) : 0;
    }

    void ToolBarC_SetOnLine(bool) override
    {
        BankWindow* w = BankWindow::Existing();
        auto* t = w ? dynamic_cast<ToolBar_Container*>(w->ToolBarC()) : nullptr;
        if (t && t->STAT_OnLine())
            t->STAT_OnLine()->update();
    }

    QMenuBar* MenuBar(int view, QWidget* window) override
    {
        auto* bank = static_cast<BankWindow*>(window);
        auto* holder = new BarHandlers(window);
        for (const auto& [name, handler] : bank->MenuHandlerRegistry())
            holder->Handlers.Add(name, handler);
        const MenuBarModel& model = view == 0   ? static_cast<const MenuBarModel&>(Menu_Bank::Table())
                                    : view == 1 ? static_cast<const MenuBarModel&>(Menu_Lib::Table())
                                                : static_cast<const MenuBarModel&>(Menu_Phantom::Table());
        auto* bar = new MenuBarView(model, holder->Handlers, window);
        barViews[size_t(view)] = bar;
        return bar->bar();
    }
    bool PlayNoteON(const std::string& key) override
    {
        return EditorWindowActions::PlayKey(key);
    }
};

BankWindowPanelsImpl& panels()
{
    static BankWindowPanelsImpl p;
    return p;
}

void showView(EditSession& session, void (BankWindow::*view)())
{
    BankWindow* w = BankWindow::Of(session);
    (w->*view)();
    if (view == &BankWindow::showBank)
        panels().PRX_show_BANKLIST();
    w->ShowWindow();
}

void showSearch(EditSession& session)
{
    ProgramSearchWindow* s = ProgramSearchWindow::ProgramSearchWindow_(session);
    s->show();
    s->raise();
    s->activateWindow();
}

using PhantomOp = std::function<void(PhantomCollection&, int)>;
const std::map<std::string, PhantomOp>& phantomOps()
{
    static const std::map<std::string, PhantomOp> ops = {
        {"menu_EditNewCollection", [](PhantomCollection& c, int) { c.menu_EditNewCollection(); }},
        {"menu_FileLoadBankCollectionFile", [](PhantomCollection& c, int) { c.menu_FileLoadBankCollectionFile(); }},
        {"menu_FileSaveBankCollectionFile", [](PhantomCollection& c, int) { c.menu_FileSaveBankCollectionFile(); }},
        {"menu_LoadBankFromFromFile", [](PhantomCollection& c, int) { c.menu_LoadBankFromFromFile(); }},
        {"menu_LoadFromProgramBank", [](PhantomCollection& c, int b) { c.menu_LoadFromProgramBank(b); }},
        {"menu_LoadFromGeneticsTopOffSpring", [](PhantomCollection& c, int) { c.menu_LoadFromGeneticsTopOffSpring(); }},
        {"menu_ExportBank", [](PhantomCollection& c, int b) { c.menu_ExportBank(b); }},
        {"menu_EditCopyX", [](PhantomCollection& c, int) { c.menu_EditCopyX(); }},
        {"menu_EditPaste", [](PhantomCollection& c, int) { c.menu_EditPaste(); }},
        {"menu_EditInitialize", [](PhantomCollection& c, int) { c.menu_EditInitialize(); }},
        {"menu_EditAddCurrentProgram", [](PhantomCollection& c, int) { c.menu_EditAddCurrentProgram(); }},
        {"menu_EditClearBank", [](PhantomCollection& c, int) { c.menu_EditClearBank(); }},
        {"menu_EditAddIntializedbank", [](PhantomCollection& c, int) { c.menu_EditAddIntializedbank(); }},
        {"menu_MIDIDumpBanktoBank", [](PhantomCollection& c, int b) { c.menu_MIDIDumpBanktoBank(b); }},
    };
    return ops;
}

// The copy buffer goes through the bank write spool, which writes the slots one by one.
void pasteToBank(EditSession& session, int bank, int first)
{
    if (lib(session))
        lib(session)->copy_PasteToBank(session, bank, first);
}

// What the bank window's menu commands reach: the window, the librarian panel, the library,
// the Phantom collection, the other windows and the files.
class BankWindowServicesImpl final : public BankWindowServices {
public:
    // The session of the wiring run that last connected the services.
    EditSession* session = nullptr;

    // ---- the window itself ----
    int VIEW_TYPE() override { return win() ? win()->VIEW_TYPE() : 0; }
    void Close() override
    {
        if (win())
            win()->close();
    }
    void HideAndShowEditor() override
    {
        if (win())
            win()->hide();
        EditorWindow* e = EditorWindow::Instance(*session);
        e->show();
        e->raise();
        e->activateWindow();
    }
    // "Add From Top Offspring": each entry of the genetics Top Offspring list goes into the
    // library category its own category byte names.
    void CopyFromTopToLib() override
    {
        if (!lib(*session))
            return;
        for (int64_t i = 0; i < Module_GenSupport::TopKidsCount && i <= Module_GenSupport::TopKidsBound; ++i) {
            const auto& kid = Module_GenSupport::TopKids[size_t(i)];
            if (!kid || !kid->Data || kid->Data->size() != size_t(TQ_Program::Size))
                continue;
            const int category = kid->Cat();
            ProgLib_Commands::fun_Add_Program(*lib(*session), *kid->Data,
                                              category >= 0 && category < ProgramLibrary::CatCount ? category : 0);
        }
    }
    void LIBW_RenameB() override {}

    // ---- the librarian panel and the library ----
    std::vector<int> LIBW_PrgGrid_get_Selected() override
    {
        std::vector<int> rows;
        if (LibrarianBankList* g = prgGrid())
            for (int i = 0; i < g->ListCount(); ++i)
                if (g->Selected(i))
                    rows.push_back(i);
        return rows;
    }
    void LIBW_PrgGrid_set_Selected(const std::vector<int>& rows) override
    {
        if (LibrarianBankList* g = prgGrid())
            g->set_Selected(rows);
    }
    std::string LIBW_PrgGrid_getFunctionString(int k) override
    {
        LibrarianBankList* g = prgGrid();
        return g ? g->getFunctionString(k) : std::string();
    }
    void LIBW_PrgGrid_ExecuteMe(int k) override
    {
        if (LibrarianBankList* g = prgGrid())
            g->ExecuteMe(k);
    }
    void LIBW_LibGrid_fun_CopyProgramsFromLib() override
    {
        if (lib(*session) && libw())
            ProgLib_Commands::fun_CopyProgramsFromLib(*lib(*session), libw()->LibGrid()->SelectedRows());
    }
    void LIBW_LibGrid_fun_Add_FromCopyToLib() override
    {
        if (lib(*session))
            ProgLib_Commands::fun_Add_FromCopyToLib(*lib(*session), lib(*session)->Current_Cat);
    }
    void LIBW_LibGrid_fun_DeleteSelected() override
    {
        if (!lib(*session) || !libw())
            return;
        const auto rows = libw()->LibGrid()->SelectedRows();
        if (!rows.empty())
            ProgLib_Commands::fun_DeleteRows(*lib(*session), rows);
    }
    void LIBW_LibGrid_fun_DeleteCurrentCat() override
    {
        if (lib(*session))
            ProgLib_Commands::fun_DeleteCurrentCat(*lib(*session));
    }
    void LIBW_LibGrid_RenameItem() override
    {
        if (lib(*session) && libw() && libw()->LibGrid()->ListIndex() >= 0)
            LibraryPanelOps(*session).RenameItem(int(lib(*session)->Current_Cat), libw()->LibGrid()->ListIndex());
    }
    void LIBW_LibGrid_fun_New_Library() override
    {
        if (lib(*session))
            ProgLib_Commands::fun_New_Library(*lib(*session));
    }
    void LIBW_LibGrid_Load_LibraryPrg_Import_As() override
    {
        if (lib(*session))
            ProgLib_Commands::Load_LibraryPrg_Import_As(*lib(*session));
    }
    void LIBW_LibGrid_fun_Add_BankToLib() override
    {
        if (lib(*session))
            ProgLib_Commands::fun_Add_BankToLib(*session, *lib(*session), Program_Module::Of(*session).Cur_SBn);
    }
    int LIBW_LibGrid_ListIndex() override { return libw() ? libw()->LibGrid()->ListIndex() : -1; }
    bool LIBW_LibGrid_notAsserted(int row) override
    {
        const int n = libw() ? libw()->LibGrid()->ListCount() : 0;
        return row < 0 || n == 0 || row >= n;
    }
    void LIBW_LibGrid_SEND(int row) override
    {
        if (lib(*session) && row >= 0)
            lib(*session)->SEND_Item(*session, row, lib(*session)->Current_Cat);
    }
    void PLIB_copy_Add_OneProgram(std::shared_ptr<TQ_Program> program) override
    {
        if (lib(*session) && program)
            lib(*session)->copy_Add_OneProgram(*program, false);
    }
    void PLIB_copy_PasteToBank(int bank, int first) override { pasteToBank(*session, bank, first); }
    void PLIB_file_Save_Library_As() override
    {
        if (lib(*session))
            lib(*session)->file_Save_Library_As("");
    }

    // ---- the Phantom collection ----
    void PhC(const std::string& operation, int bank) override
    {
        auto it = phantomOps().find(operation);
        if (FileH::Of(App::Instance().Session()).PhC && it != phantomOps().end())
            it->second(*FileH::Of(App::Instance().Session()).PhC, bank);
    }

    // ---- other windows and services ----
    void Set_Rename(std::shared_ptr<TQ_Program> program, int bank, int slot, const std::string& mode) override
    {
        if (EditorCommandTargets* t = ModPop::Connected(*session))
            t->Set_Rename(std::move(program), bank, slot, mode);
    }
    void ShowSearch() override { showSearch(*session); }
    void ShowGen(bool morpher) override
    {
        if (EditorCommandTargets* t = ModPop::Connected(*session))
            t->ShowGen(morpher);
    }
    void ShowVPiano() override
    {
        if (EditorCommandTargets* t = ModPop::Connected(*session))
            t->ShowPiano();
    }
    void ShowMousePad() override
    {
        if (EditorCommandTargets* t = ModPop::Connected(*session))
            t->ShowMousePad();
    }
    void ShowAbout() override
    {
        if (MainWindowServices* s = EditorWindowActions::Connected())
            s->ShowAbout();
    }
    void OpenHelpPage() override
    {
        if (MainWindowServices* s = EditorWindowActions::Connected())
            s->OpenHelpPage();
    }
    void OSUPDATER() override { Program_Hooks::User().ShowOSUpdate(); }
    void Show_MIDI_Setup() override
    {
        if (EditorCommandTargets* t = ModPop::Connected(*session))
            t->Show_MIDI_Setup();
    }
    void ShowGlobal() override
    {
        if (EditorCommandTargets* t = ModPop::Connected(*session))
            t->ShowGlobal(int(session->Model()));
    }
    void EditorsListMenu(const std::string& name) override { ModPop::EditorsListMenu(*session, name); }
    void F_LOAD(int kind, int bank) override { FileCommands::F_LOAD(kind, "", bank, 0); }
    void F_SAVE(int kind, int bank) override { FileCommands::F_SAVE(kind, "", bank, {}); }
    bool SaveBankAsked(int bank) override
    {
        Bytes bytes = DataFiles::Save_Program_Bank(*session, bank);
        if (bytes.empty())
            return false;
        FileCommands::Of(*session).FILEMANData = std::make_shared<Bytes>(std::move(bytes));
        return FileCommands::SetFileDial(FileCommands::KindBank, 2, "Bank U" + std::to_string(bank + 1));
    }
    // The same Yes/No/Cancel box as the library's.
    int AskYesNoCancel(const std::string& text) override { return ProgramLibrary::Hooks().AskYesNoCancel(text); }
};
}

namespace {
// The bank program list's copy and paste share the library's copy buffer; a paste goes
// through the write spool as the bank window's Paste does. Its menu and rename dialog.
class BankListServices final : public LibrarianBankList::Hooks {
public:
    EditSession* session = nullptr;
    void CopyClear() override
    {
        if (lib(*session))
            lib(*session)->COPY_COUNT = 0;
    }
    void CopyAdd(const TQ_Program& p) override
    {
        if (lib(*session))
            lib(*session)->copy_Add_OneProgram(p, false);
    }
    int CopyCount() override { return lib(*session) ? int(lib(*session)->COPY_COUNT) : 0; }
    std::string CopyRangeString() override { return lib(*session) ? lib(*session)->Copy_RangeString(true) : std::string(); }
    void CopyPasteToBank(int bank, int first) override { pasteToBank(*session, bank, first); }
    void Rename(std::shared_ptr<TQ_Program> program, int bank, int slot) override
    {
        RenameWindow::Set_Rename(*session, std::move(program), bank, slot, "BN");
    }
    int PopMenu(const std::vector<std::string>& items, int x, int y) override { return BankWriteCommands::PopMenu(items, x, y); }
};

// Every route into the bank window switches its view first, then shows it; the receive
// window comes up in front.
class BankRoutes final : public BankSelection::Hooks {
public:
    EditSession* session = nullptr;
    void ShowReceive() override
    {
        BankReceiveWindow* w = BankReceiveWindow::Of(*session);
        w->show();
        w->raise();
        w->activateWindow();
    }
    void P08_SHOW_BANKS() override { showView(*session, &BankWindow::showBank); }
    void P08_SHOW_LIB() override { showView(*session, &BankWindow::showLib); }
    void P08_SHOW_PHAN() override { showView(*session, &BankWindow::showPhan); }
    bool BankWindowExists(EditSession& s) override { return BankWindow::ExistingFor(s) != nullptr; }
};
}

namespace Wire_BankWindowView {
MenuBarView* MenuBar(int view) { return view >= 0 && view < 3 ? barViews[size_t(view)].data() : nullptr; }
BankWindowPanels& Panels() { return panels(); }
}

void Wire_BankWindow(EditSession& session)
{
    static BankWindowServicesImpl services;
    services.session = &session;
    panels().session = &session;
    BankWindow::Connect(session, panels(), services);

    static BankRoutes routes;
    routes.session = &session;
    BankSelection::Connect(&routes);
    static BankListServices list;
    list.session = &session;
    LibrarianBankList::Connect(session, &list);
}
