#include "model/Program_Hooks.h"
#include "model/EditSession.h"
#include "app/view/Wire_BankWindow.h"
#include "app/view/Wire_Library.h"
#include "app/App.h"
#include "app/FileH.h"
#include "app/Files_Module.h"
#include "banks/BankWindowCommands.h"
#include "banks/NewLibrary_Module1.h"
#include "midi/new_sup_module.h"
#include "model/Module_GenSupport.h"
#include "banks/view/P_BANK.h"
#include "edit/EditXActions.h"
#include "edit/Menu_Bank.h"
#include "edit/Menu_Lib.h"
#include "edit/Menu_Phantom.h"
#include "edit/ModPop.h"
#include "edit/ModuleNew.h"
#include "edit/view/EditX.h"
#include "edit/view/MenuBarView.h"
#include "model/Module_GenSupport.h"
#include "library/Library_Class.h"
#include "library/PhantomClass.h"
#include "library/ProgLib_Commands.h"
#include "library/LIBWIN_BankOps.h"
#include "library/view/LIBWIN.h"
#include "library/view/ListBox_ProgLib_Class.h"
#include "banks/view/ListBox_Prog_Class.h"
#include "library/view/PhantomListView.h"
#include "library/view/Phantom_control.h"
#include "midi/on_line_module.h"
#include "model/Declaration_Module.h"
#include "midi/Program_Module.h"
#include "model/TQ_Program.h"
#include "model/ZOR_FileL_Module.h"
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

template <class F, class... A>
void call(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

Library_Class* lib() { return new_sup_module::PLIB.get(); }
// The librarian panel lives only in the bank window; it is reached while the window is
// still being built, so its opening can mark the current bank.
LIBWIN* libw() { return LIBWIN::Instance(); }
ListBox_Prog_Class* prgGrid() { return libw() ? dynamic_cast<ListBox_Prog_Class*>(libw()->PrgGrid()) : nullptr; }
P_BANK* win() { return P_BANK::Existing(); }

void showView(void (P_BANK::*view)())
{
    P_BANK* w = P_BANK::Instance();
    (w->*view)();
    if (view == &P_BANK::showBank)
        call(P_BANK::Panels().PRX_show_BANKLIST);
    w->ShowWindow();
}

void fillPanels()
{
    BankWindowPanels& p = P_BANK::Panels();
    // The librarian view: the current bank beside the library.
    p.LIBW = [](QWidget* parent) -> QWidget* {
        auto* w = new LIBWIN(LibraryPanelOps(), parent);
        w->DISPLAY_CATS();
        return w;
    };
    p.LIBW_ResizeMe = [] {
        if (LIBWIN* w = libw())
            w->ResizeMe();
    };
    p.LIBW_PrgGrid_SetEnabled = [](bool enabled) {
        if (LIBWIN* w = libw())
            w->PrgGrid()->setEnabled(enabled);
    };
    p.LIBW_PrgGrid_set_ListIndex = [](int row) {
        if (ListBox_Prog_Class* g = prgGrid())
            g->set_ListIndex(row);
    };
    p.LIBW_PrgGrid_RefreshMe = [] {
        if (LIBWIN* w = libw())
            w->DISPLAY_BANK();
    };
    // The row height the list view mode has just set.
    p.LIBW_PrgGrid_Change_View = [](int) {
        if (LIBWIN* w = libw()) {
            w->PrgGrid()->SetDefaultRowHeight(NewLibrary_Module1::RowsHeight);
            w->LibGrid()->SetDefaultRowHeight(NewLibrary_Module1::RowsHeight);
            w->DISPLAY_CATS();
        }
    };
    p.LIBW_BankNo_SetValue = [](int bank, bool on) {
        if (LIBWIN* w = libw(); w && on)
            w->MarkBank(bank);
    };
    p.LIBW_LibraryShift = [](int height) {
        LIBWIN* w = libw();
        return w ? w->LibraryShift(height) : 0;
    };
    // The Phantom panel takes the place the view gives it; its program list follows the height.
    p.PCON = [](QWidget* parent) -> QWidget* {
        if (!FileH::PhC)
            return nullptr;
        auto* panel = new Phantom_control(*FileH::PhC, parent);
        panel->setMinimumSize(0, 0);
        panel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return panel;
    };
    p.PCON_ResizeMe = [] {
        P_BANK* w = P_BANK::Existing();
        auto* panel = w ? qobject_cast<Phantom_control*>(w->PCON()) : nullptr;
        if (!panel)
            return;
        const QRect list = panel->Combo_Prog->geometry();
        panel->Combo_Prog->setGeometry(list.x(), list.y(), list.width(), std::max(60, panel->height() - list.y() - 9));
    };
    p.LIBW_LibGrid_SetEnabled = [](bool enabled) {
        if (LIBWIN* w = libw())
            w->LibGrid()->setEnabled(enabled);
    };
    p.MenuBar = [](int view, QWidget* window) -> QMenuBar* {
        auto* bank = static_cast<P_BANK*>(window);
        auto* holder = new BarHandlers(window);
        for (const auto& [name, handler] : bank->MenuHandlerRegistry())
            holder->Handlers.Add(name, handler);
        const MenuBarModel& model = view == 0   ? static_cast<const MenuBarModel&>(Menu_Bank::Instance())
                                    : view == 1 ? static_cast<const MenuBarModel&>(Menu_Lib::Instance())
                                                : static_cast<const MenuBarModel&>(Menu_Phantom::Instance());
        auto* bar = new MenuBarView(model, holder->Handlers, window);
        barViews[size_t(view)] = bar;
        return bar->bar();
    };
    p.PlayNoteON = [](const std::string& key) {
        return EditXActions::PlayKey(key);
    };
}

void fillWindowCommands(BankWindowCommands::Hooks& h)
{
    h.VIEW_TYPE = [] { return win() ? win()->VIEW_TYPE() : 0; };
    h.Close = [] {
        if (win())
            win()->close();
    };
    h.HideAndShowEditor = [] {
        if (win())
            win()->hide();
        EditX* e = EditX::Instance();
        e->show();
        e->raise();
        e->activateWindow();
    };
    // "Add From Top Offspring": each entry of the genetics Top Offspring list goes into the
    // library category its own category byte names.
    h.CopyFromTopToLib = [] {
        if (!lib())
            return;
        for (int64_t i = 0; i < Module_GenSupport::TopKidsCount && i <= Module_GenSupport::TopKidsBound; ++i) {
            const auto& kid = Module_GenSupport::TopKids[size_t(i)];
            if (!kid || !kid->Data || kid->Data->size() != size_t(TQ_Program::Size))
                continue;
            const int category = kid->Cat();
            ProgLib_Commands::fun_Add_Program(*lib(), *kid->Data,
                                              category >= 0 && category < Library_Class::CatCount ? category : 0);
        }
    };
    h.LIBW_RenameB = [] {};
}

void fillLibraryCommands(BankWindowCommands::Hooks& h)
{
    h.LIBW_PrgGrid_get_Selected = [] {
        std::vector<int> rows;
        if (ListBox_Prog_Class* g = prgGrid())
            for (int i = 0; i < g->ListCount(); ++i)
                if (g->Selected(i))
                    rows.push_back(i);
        return rows;
    };
    h.LIBW_PrgGrid_set_Selected = [](const std::vector<int>& rows) {
        if (ListBox_Prog_Class* g = prgGrid())
            g->set_Selected(rows);
    };
    h.LIBW_PrgGrid_getFunctionString = [](int k) {
        ListBox_Prog_Class* g = prgGrid();
        return g ? g->getFunctionString(k) : std::string();
    };
    h.LIBW_PrgGrid_ExecuteMe = [](int k) {
        if (ListBox_Prog_Class* g = prgGrid())
            g->ExecuteMe(k);
    };
    h.LIBW_LibGrid_fun_CopyProgramsFromLib = [] {
        if (lib() && libw())
            ProgLib_Commands::fun_CopyProgramsFromLib(*lib(), libw()->LibGrid()->SelectedRows());
    };
    h.LIBW_LibGrid_fun_Add_FromCopyToLib = [] {
        if (lib())
            ProgLib_Commands::fun_Add_FromCopyToLib(*lib(), lib()->Current_Cat);
    };
    h.LIBW_LibGrid_fun_DeleteSelected = [] {
        if (!lib() || !libw())
            return;
        const auto rows = libw()->LibGrid()->SelectedRows();
        if (!rows.empty())
            ProgLib_Commands::fun_DeleteRows(*lib(), rows);
    };
    h.LIBW_LibGrid_fun_DeleteCurrentCat = [] {
        if (lib())
            ProgLib_Commands::fun_DeleteCurrentCat(*lib());
    };
    h.LIBW_LibGrid_RenameItem = [] {
        if (lib() && libw() && libw()->LibGrid()->ListIndex() >= 0)
            LibraryPanelOps().RenameItem(int(lib()->Current_Cat), libw()->LibGrid()->ListIndex());
    };
    h.LIBW_LibGrid_fun_New_Library = [] {
        if (lib())
            ProgLib_Commands::fun_New_Library(*lib());
    };
    h.LIBW_LibGrid_Load_LibraryPrg_Import_As = [] {
        if (lib())
            ProgLib_Commands::Load_LibraryPrg_Import_As(*lib());
    };
    h.LIBW_LibGrid_fun_Add_BankToLib = [] {
        if (lib())
            ProgLib_Commands::fun_Add_BankToLib(*lib(), Program_Module::Cur_SBn);
    };
    h.LIBW_LibGrid_ListIndex = [] { return libw() ? libw()->LibGrid()->ListIndex() : -1; };
    h.LIBW_LibGrid_notAsserted = [](int row) {
        const int n = libw() ? libw()->LibGrid()->ListCount() : 0;
        return row < 0 || n == 0 || row >= n;
    };
    h.LIBW_LibGrid_SEND = [](int row) {
        if (lib() && row >= 0)
            lib()->SEND_Item(row, lib()->Current_Cat);
    };
    h.PLIB_copy_Add_OneProgram = [](std::shared_ptr<TQ_Program> program) {
        if (lib() && program)
            lib()->copy_Add_OneProgram(*program, false);
    };
    // The copy buffer goes through the bank write spool, which writes the slots one by one.
    h.PLIB_copy_PasteToBank = [](int bank, int first) {
        if (lib())
            lib()->copy_PasteToBank(bank, first);
    };
    h.PLIB_file_Save_Library_As = [] {
        if (lib())
            lib()->file_Save_Library_As("");
    };
}

void fillPhantomCommands(BankWindowCommands::Hooks& h)
{
    using Op = std::function<void(PhantomClass&, int)>;
    static const std::map<std::string, Op> ops = {
        {"menu_EditNewCollection", [](PhantomClass& c, int) { c.menu_EditNewCollection(); }},
        {"menu_FileLoadBankCollectionFile", [](PhantomClass& c, int) { c.menu_FileLoadBankCollectionFile(); }},
        {"menu_FileSaveBankCollectionFile", [](PhantomClass& c, int) { c.menu_FileSaveBankCollectionFile(); }},
        {"menu_LoadBankFromFromFile", [](PhantomClass& c, int) { c.menu_LoadBankFromFromFile(); }},
        {"menu_LoadFromProgramBank", [](PhantomClass& c, int b) { c.menu_LoadFromProgramBank(b); }},
        {"menu_LoadFromGeneticsTopOffSpring", [](PhantomClass& c, int) { c.menu_LoadFromGeneticsTopOffSpring(); }},
        {"menu_ExportBank", [](PhantomClass& c, int b) { c.menu_ExportBank(b); }},
        {"menu_EditCopyX", [](PhantomClass& c, int) { c.menu_EditCopyX(); }},
        {"menu_EditPaste", [](PhantomClass& c, int) { c.menu_EditPaste(); }},
        {"menu_EditInitialize", [](PhantomClass& c, int) { c.menu_EditInitialize(); }},
        {"menu_EditAddCurrentProgram", [](PhantomClass& c, int) { c.menu_EditAddCurrentProgram(); }},
        {"menu_EditClearBank", [](PhantomClass& c, int) { c.menu_EditClearBank(); }},
        {"menu_EditAddIntializedbank", [](PhantomClass& c, int) { c.menu_EditAddIntializedbank(); }},
        {"menu_MIDIDumpBanktoBank", [](PhantomClass& c, int b) { c.menu_MIDIDumpBanktoBank(b); }},
    };
    h.PhC = [](const std::string& operation, int bank) {
        auto it = ops.find(operation);
        if (FileH::PhC && it != ops.end())
            it->second(*FileH::PhC, bank);
    };
}

void fillServices(BankWindowCommands::Hooks& h)
{
    h.Set_Rename = [](std::shared_ptr<TQ_Program> program, int bank, int slot, const std::string& mode) {
        if (EditorCommandTargets* t = ModPop::Connected())
            t->Set_Rename(std::move(program), bank, slot, mode);
    };
    h.ShowGen = [](bool morpher) {
        if (EditorCommandTargets* t = ModPop::Connected())
            t->ShowGen(morpher);
    };
    h.ShowVPiano = [] {
        if (EditorCommandTargets* t = ModPop::Connected())
            t->ShowPiano();
    };
    h.ShowMousePad = [] {
        if (EditorCommandTargets* t = ModPop::Connected())
            t->ShowMousePad();
    };
    h.ShowAbout = [] {
        if (MainWindowServices* s = EditXActions::Connected())
            s->ShowAbout();
    };
    h.OpenHelpPage = [] {
        if (MainWindowServices* s = EditXActions::Connected())
            s->OpenHelpPage();
    };
    h.OSUPDATER = [] { call(Program_Hooks::ShowOSUpdate); };
    h.Show_MIDI_Setup = [] {
        if (EditorCommandTargets* t = ModPop::Connected())
            t->Show_MIDI_Setup();
    };
    h.ShowGlobal = [] {
        if (EditorCommandTargets* t = ModPop::Connected())
            t->ShowGlobal(int(EditSession::Current().Model()));
    };
    h.EditorsListMenu = [](const std::string& name) { ModPop::EditorsListMenu(name); };
    h.F_LOAD = [](int kind, int bank) { Files_Module::F_LOAD(kind, "", bank, 0); };
    h.F_SAVE = [](int kind, int bank) { Files_Module::F_SAVE(kind, "", bank, {}); };
    h.SaveBankAsked = [](int bank) {
        Bytes bytes = ZOR_FileL_Module::Save_Program_Bank(bank);
        if (bytes.empty())
            return false;
        Files_Module::FILEMANData = std::make_shared<Bytes>(std::move(bytes));
        return Files_Module::SetFileDial(Files_Module::KindBank, 2, "Bank U" + std::to_string(bank + 1));
    };
    h.AskYesNoCancel = [](const std::string& text) {
        const auto b = QMessageBox::question(QApplication::activeWindow(), QString(), QString::fromStdString(text),
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        return b == QMessageBox::Yes ? 1 : b == QMessageBox::No ? 2 : 0;
    };
}
}

namespace Wire_BankWindowView {
MenuBarView* MenuBar(int view) { return view >= 0 && view < 3 ? barViews[size_t(view)].data() : nullptr; }
}

void Wire_BankWindow()
{
    fillPanels();
    BankWindowCommands::Hooks& h = BankWindowCommands::hooks();
    fillWindowCommands(h);
    fillLibraryCommands(h);
    fillPhantomCommands(h);
    fillServices(h);

    // Every route into the bank window switches its view first, then shows it.
    new_sup_module::Hooks& n = new_sup_module::hooks();
    n.P08_SHOW_BANKS = [] { showView(&P_BANK::showBank); };
    n.P08_SHOW_LIB = [] { showView(&P_BANK::showLib); };
    n.P08_SHOW_PHAN = [] { showView(&P_BANK::showPhan); };
    // The bank program list's copy and paste share the library's copy buffer; a paste goes
    // through the write spool as the bank window's Paste does.
    ListBox_Prog_Class::Hooks& list = ListBox_Prog_Class::hooks();
    list.CopyClear = [] {
        if (lib())
            lib()->COPY_COUNT = 0;
    };
    list.CopyAdd = [](const TQ_Program& p) {
        if (lib())
            lib()->copy_Add_OneProgram(p, false);
    };
    list.CopyCount = [] { return lib() ? int(lib()->COPY_COUNT) : 0; };
    list.CopyRangeString = [] { return lib() ? lib()->Copy_RangeString(true) : std::string(); };
    list.CopyPasteToBank = h.PLIB_copy_PasteToBank;
}
