/*
 * Builds the single library window and turns clicks, menus and drops in it into commands on the
 * shared library. The handlers fetch the library through lib() when they run and check it for
 * null, so the window can be open with no library loaded. Menus work by position: an Items method
 * supplies the texts, popup returns the index of the chosen one, and the matching Choice method
 * switches on that index, so texts and cases must stay in step. DISPLAY_CATS brings the list, the
 * category name and the boxes back in line with the library after a change.
 */
#include "library/view/LibraryWindow.h"
#include "library/Library_Class.h"
#include "library/ProgLib_Commands.h"
#include "library/drag_Class_Prg.h"
#include "library/new_sup_module.h"
#include "library/view/CatBox_Class.h"
#include "library/view/ListBox_ProgLib_Class.h"
#include <QtCore/QPointer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// The window deletes itself on close, which sets this QPointer back to null; the next
// Instance(true) then makes a new window instead of returning a dangling one.
QPointer<LibraryWindow> instance;
Library_Class* lib() { return new_sup_module::PLIB.get(); }

// Shows the menu at the cursor, waits, and returns the position of the chosen text in items, or -1
// when the menu is dismissed. Empty texts and "-" still take a slot, held by a null action: with
// {"", "Clear"} the visible entry returns 1, not 0. The null test in the search matters, as a
// dismissed menu also gives null and would otherwise match such a slot.
int popup(QWidget* at, const std::vector<std::string>& items)
{
    QMenu menu(at);
    std::vector<QAction*> actions;
    for (const std::string& t : items) {
        if (t == "-")
            menu.addSeparator();
        actions.push_back(t.empty() || t == "-" ? nullptr : menu.addAction(QString::fromStdString(t)));
    }
    QAction* chosen = menu.exec(QCursor::pos());
    for (size_t i = 0; i < actions.size(); ++i)
        if (actions[i] && actions[i] == chosen)
            return int(i);
    return -1;
}
}

LibraryWindow* LibraryWindow::Instance(bool create)
{
    if (!instance && create)
        instance = new LibraryWindow;
    return instance;
}

void LibraryWindow::ShowMe()
{
    LibraryWindow* w = Instance(true);
    w->DISPLAY_CATS();
    w->show();
    w->raise();
}

LibraryWindow::LibraryWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle("Program Library");
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(0x2A2A2A));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(1);
    for (int i = 0; i < 32; ++i) {
        auto* box = new CatBox_Class(i, this);
        CatBox[size_t(i)] = box;
        // Each box captures its own index by value, while the library is looked up anew on each
        // call, so the box holds no pointer that could outlive the library.
        box->GetCaption = [i] { return lib() ? lib()->CategoryLabel(i) : std::string(); };
        box->getNumOfItems = [i] { return lib() ? ProgLib_Commands::fun_getCatSizeString(*lib(), i) : std::string(); };
        box->getBackColor = [] { return 0x2A2A2Au; };
        box->getCurCat = [] { return lib() ? int(lib()->Current_Cat) : 0; };
        box->MouseDown_Name = [i] {
            if (lib())
                ProgLib_Commands::Select_CurCat(*lib(), i);
        };
        box->Notify = [this, i](const std::string& t) {
            NotifyT->setText(QString::fromStdString(t + (lib() ? lib()->CategoryLabel(i) : std::string())));
        };
        // The coordinates the box passes are ignored, because popup opens at the cursor. A
        // dismissed menu hands -1 to CatMenuChoice, which does nothing with it.
        box->PopUp_Name = [this, i, box](int, int) { CatMenuChoice(i, popup(box, CatMenuItems(i))); };
        box->DropObject = [this, i](const std::string& text) {
            if (!lib())
                return;
            // The library's own drag text means rows of this list, so the selection is moved to
            // category i; other texts go to the drag controller, if there is one.
            if (text == DragText::Lib)
                ProgLib_Commands::fun_MoveRowsToCat(*lib(), LibGrid->SelectedRows(), i);
            else if (Additions_Module::DRAG_P)
                Additions_Module::DRAG_P->drop_toLibList(text, i, text);
        };
        boxes->addWidget(box);
    }
    boxes->addStretch();

    CurCLab = new QLabel(this);
    NotifyT = new QLabel(this);
    LibGrid = new ListBox_ProgLib_Class(this);
    LibGrid->setMinimumSize(300, 400);
    LibGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LibGrid, &QWidget::customContextMenuRequested, this, [this] {
        const auto items = ListMenuItems();
        if (!items.empty())
            ListMenuChoice(popup(LibGrid, items));
    });
    connect(LibGrid, &Listbox::DoubleClick, this, [this] {
        if (lib() && LibGrid->ListIndex() >= 0)
            lib()->SEND_Item(LibGrid->ListIndex(), lib()->Current_Cat);
    });

    auto button = [this](const char* caption, auto action) {
        auto* b = new QPushButton(caption, this);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    But_LibNew = button("NEW", [] {
        if (lib())
            ProgLib_Commands::fun_New_Library(*lib());
    });
    But_LibLoad = button("LOAD", [] {
        if (lib())
            ProgLib_Commands::Load_LibraryPrg_As(*lib());
    });
    But_LibSave = button("SAVE", [] {
        if (lib())
            lib()->file_Save_Library_As("");
    });
    But_LibImport = button("IMPORT", [] {
        if (lib())
            ProgLib_Commands::Load_LibraryPrg_Import_As(*lib());
    });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {But_LibNew, But_LibLoad, But_LibSave, But_LibImport})
        buttons->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addWidget(CurCLab);
    right->addWidget(LibGrid, 1);
    right->addLayout(buttons);
    right->addWidget(NotifyT);
    auto* top = new QHBoxLayout(this);
    top->addLayout(boxes);
    top->addLayout(right, 1);
}

void LibraryWindow::DISPLAY_CATS()
{
    if (!lib())
        return;
    LibGrid->fun_DisplayCat(lib()->Current_Cat);
    CurCLab->setText(QString::fromStdString(lib()->CategoryLabel(lib()->Current_Cat)));
    for (CatBox_Class* b : CatBox)
        b->refreshMe();
}

// Ignores names under 2 bytes and categories outside 0 to 31, and cuts longer names to 20 bytes.
// It redraws nothing, so the caller follows it with DISPLAY_CATS.
void LibraryWindow::RenameCategory(const std::string& name, int category)
{
    if (lib() && name.size() >= 2 && category >= 0 && category < 32)
        lib()->Cat_Label[size_t(category)] = name.substr(0, 20);
}

std::vector<std::string> LibraryWindow::ListMenuItems() const
{
    return lib() ? ProgLib_Commands::ListMenuTexts(*lib(), LibGrid->SelectedRows()) : std::vector<std::string>{};
}

void LibraryWindow::ListMenuChoice(int choice)
{
    Library_Class* l = lib();
    if (!l)
        return;
    // Taken once before the switch, so a command with two steps works on the same rows in both.
    const std::vector<int64_t> rows = LibGrid->SelectedRows();
    switch (choice) {
    case 0: ProgLib_Commands::fun_CopyProgramsFromLib(*l, rows); break;
    case 1: ProgLib_Commands::fun_Add_FromCopyToLib(*l, l->Current_Cat); break;
    case 2:
        // Cut has to copy before it deletes: rows are positions, and after the deletion they would
        // name other programs or none.
        ProgLib_Commands::fun_CopyProgramsFromLib(*l, rows);
        ProgLib_Commands::fun_DeleteRows(*l, rows);
        break;
    case 3: ProgLib_Commands::fun_DeleteRows(*l, rows); break;
    case 4:
        // Rename acts on the current row alone, not on the whole selection, and does nothing while
        // no RenameItem handler is set.
        if (RenameItem && LibGrid->ListIndex() >= 0)
            RenameItem(int(l->Current_Cat), LibGrid->ListIndex());
        break;
    case 6:
        for (int r = 0; r < LibGrid->ListCount(); ++r)
            LibGrid->SetSelected(r, true);
        break;
    default: break;
    }
}

void LibraryWindow::Execute_Com(const std::string& command)
{
    // A word's index is the position ListMenuChoice expects. The empty word holds the place of
    // position 5, which has no command, so that "selectall" stays at 6; the test of the first
    // character skips it. Unknown words do nothing.
    static const char* const words[] = {"copy", "paste", "cut", "delete", "rename", "", "selectall"};
    const QString c = QString::fromStdString(command);
    for (int i = 0; i < 7; ++i)
        if (words[i][0] && c.compare(QLatin1String(words[i]), Qt::CaseInsensitive) == 0)
            ListMenuChoice(i);
}

std::vector<std::string> LibraryWindow::CatMenuItems(int category) const
{
    if (!lib())
        return {};
    const std::string name = lib()->CategoryLabel(category);
    const std::string range = lib()->Copy_RangeString(true);
    // With nothing copied the first text is empty rather than left out. popup then shows no paste
    // entry, yet "Clear" keeps position 1 and the later entries keep theirs.
    return {range.empty() ? "" : "Paste: " + range, "Clear " + name + " Category", "Rename -" + name + "- Category",
            "Reset Category Name to -" + Library_Class::Default_Category(category) + "-"};
}

void LibraryWindow::CatMenuChoice(int category, int choice)
{
    Library_Class* l = lib();
    if (!l)
        return;
    switch (choice) {
    case 0: ProgLib_Commands::fun_Add_FromCopyToLib(*l, category); break;
    case 1:
        l->ClearCat(category);
        DISPLAY_CATS();
        break;
    case 2: {
        bool ok = false;
        const QString n = QInputDialog::getText(this, QString(), QString(), QLineEdit::Normal,
                                                QString::fromStdString(l->CategoryLabel(category)), &ok);
        // Cancelling leaves ok false and the name as it was; a name that is too short is dropped
        // inside RenameCategory.
        if (ok)
            RenameCategory(n.toStdString(), category);
        DISPLAY_CATS();
        break;
    }
    case 3:
        // Indexes the label array without a range check, so category must be 0 to 31; the boxes
        // pass their own index, which fits.
        l->Cat_Label[size_t(category)] = Library_Class::Default_Category(category);
        DISPLAY_CATS();
        break;
    default: break;
    }
}
