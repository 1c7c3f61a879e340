/*
 * Shows the session's snapshots in a grid and lets the user send, rename, recategorise, copy,
 * paste, save and load them. A row leads to its program by the number in its first cell:
 * NumberOfRow turns that into a zero-based index, and SnapshotList::At looks it up. Clicks and
 * selection changes leave the index in currentSnapshot_, which the contextual menu starts from.
 * The grid reports typed and programmed cell changes alike, so SnapList sets filling_ around its
 * writes and only typed names become renames. Open makes the window once; closing it merely hides
 * it until the application quits.
 */
#include "library/view/SnapshotWindow.h"
#include "model/EditSession.h"
#include "model/LibrarySink.h"
#include "model/view/WindowOwner.h"

#include "model/RunState.h"
#include "model/StartValues.h"
#include "model/QuitAndSave.h"
#include "library/SnapshotList.h"
#include "model/Program.h"
#include "model/ProgramNameText.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <cstdio>

namespace {
constexpr int GridLeft = 8, GridTop = 27;

// A dark window colour is the dark appearance.
bool Dark() { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; }
}

// ---- Grid ----

SnapGrid::SnapGrid(SnapshotWindow* owner) : Listbox(owner), owner_(owner)
{
    setHeaderHidden(false);
    SetColumnCount(4);
    setHeaderLabels({"No.", "Program", "Category", "Send"});
    header()->setSectionsClickable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    SetColumnWidths("38,160,*,55");
    SetDefaultRowHeight(22);
    SetTextFont("Helvetica");
    SetTextSize(12);
    SetGridLinesVertical(2);
    SetNameColumn(1);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(false);
    // No click or key opens an editor by itself; SnGridDoubleClick opens it on the name cell.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, &Listbox::Change, owner, &SnapshotWindow::SnGridChange);
    connect(this, &Listbox::DoubleClick, owner, &SnapshotWindow::SnGridDoubleClick);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        owner_->SnGridCellTextChange(indexOfTopLevelItem(item), column, item->text(column).toStdString());
    });
    // The edited cell closes when the editor loses the focus.
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { owner_->SnGridLostFocus(); });
}

// The stripes belong to the light appearance only. The send picture is painted after them, or they
// would cover it, and only in rows that have a snapshot.
bool SnapGrid::EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column)
{
    if (!Dark())
        g.fillRect(QRect(QPoint(0, 0), cell), row % 2 == 0 ? QColor(0x35, 0x35, 0x35) : QColor(0x24, 0x24, 0x24));
    if (column == 3 && row >= 0 && owner_ && row < owner_->Session().Snapshots().SnapPrgCount)
        if (auto pic = owner_->Services().SendPicture())
            g.drawImage(2, 2, *pic);
    return false;
}

// Only sets the pen. A selected row turns black in the light appearance but keeps the column
// colours in the dark one. A cell that matches no branch, such as a name in the dark appearance,
// keeps the pen it was given.
bool SnapGrid::EventCellTextPaint(QPainter& g, QSize, int row, int column, int, int)
{
    const bool selected = row == ListIndex() || Selected(row);
    if (!Dark() && selected) {
        g.setPen(QColor(0, 0, 0));
        return false;
    }
    if (column == 0)
        g.setPen(QColor(0xEE, 0xC1, 0x39));
    else if (column == 1 && !Dark())
        g.setPen(QColor(0xFF, 0xFF, 0xFF));
    else if (column == 2)
        g.setPen(QColor(0x60, 0x98, 0xD7));
    return false;
}

// The click is handled before Listbox sees it, so the row comes from the mouse position; ListIndex
// still tells the earlier selection. When the menu opens, Listbox does not get the press, and the
// selected rows stay as they are. On macOS, MetaModifier is the Control key.
void SnapGrid::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex at = indexAt(e->position().toPoint());
    const bool contextual = e->button() == Qt::RightButton
        || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier));
    const int row = at.isValid() ? at.row() : -1;
    if (row >= 0 && owner_->SnGridCellClick(row, at.column(), contextual)) {
        owner_->SnGridContextualMenu();
        return;
    }
    Listbox::mousePressEvent(e);
}

void SnapGrid::focusOutEvent(QFocusEvent* e)
{
    Listbox::focusOutEvent(e);
    // An open cell editor holds the focus inside the grid; that is not a loss.
    if (owner_ && !isPersistentEditorOpen(currentIndex()) && !(QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget())))
        owner_->SnGridLostFocus();
}

// ---- Window ----

SnapshotWindow* SnapshotWindow::Open(WindowOwner<SnapshotWindow>& owner, EditSession& session, SnapshotServices& services,
                                     RenameDialog rename)
{
    QPointer<SnapshotWindow>& window = owner.Slot();
    if (!window) {
        window = new SnapshotWindow(session, services, std::move(rename));
        // The slot already holds the window here, so an Open call that arrives while EventOpen
        // processes events gets this window and makes no second one.
        window->EventOpen();
        window->show();
    }
    return window.data();
}

// A focused grid loses its focus while the window is taken apart, when the window is no
// longer whole.
SnapshotWindow::~SnapshotWindow() { grid_->Detach(); }

SnapshotWindow::SnapshotWindow(EditSession& session, SnapshotServices& services, RenameDialog rename)
    : QWidget(nullptr, Qt::Window), session_(session), services_(services), rename_(std::move(rename))
{
    setWindowTitle("Snapshots");
    // Qt then leaves this window out when it decides whether the last one has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(387, 389);
    setMinimumSize(387, 312);
    setMaximumSize(387, 32000);
    QFont buttons = font();
    buttons.setPixelSize(11);

    grid_ = new SnapGrid(this);
    grid_->setObjectName("SnGrid");
    grid_->setGeometry(GridLeft, GridTop, 371, 355);
    edit_ = new QPushButton("Edit", this);
    edit_->setObjectName("PushEdit");
    edit_->setGeometry(256, 3, 56, 20);
    edit_->setFont(buttons);
    send_ = new QPushButton("Send", this);
    send_->setObjectName("PushSend");
    send_->setGeometry(322, 3, 56, 20);
    send_->setFont(buttons);
    send_->setDefault(true);
    stat_ = new QLabel("-", this);
    stat_->setObjectName("Stat");
    stat_->setGeometry(80, 1, 172, 20);
    QFont small = font();
    small.setPixelSize(10);
    stat_->setFont(small);
    stat_->setStyleSheet("color: #FFFFFF");
    stat_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    timer_ = new QTimer(this);
    timer_->setObjectName("TimerStat");
    timer_->setInterval(1000);
    timer_->setSingleShot(true);
    file_ = new QPushButton("File", this);
    file_->setObjectName("PushFile");
    file_->setGeometry(8, 3, 56, 20);
    file_->setFont(buttons);

    connect(edit_, &QPushButton::clicked, this, &SnapshotWindow::PushEditAction);
    connect(send_, &QPushButton::clicked, this, &SnapshotWindow::SendOne);
    connect(file_, &QPushButton::clicked, this, &SnapshotWindow::PushFileAction);
    connect(timer_, &QTimer::timeout, this, [this] { stat_->setText(QString()); });

    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - QPoint(387 / 2, 389 / 2));
}

void SnapshotWindow::EventOpen()
{
    currentSnapshot_ = -1;
    opened_ = true;
    filling_ = true;
    grid_->DeleteAllRows();
    // The count is read again on each pass, since processEvents may run code that changes the
    // list.
    for (int i = 0; i < session_.Snapshots().SnapPrgCount; ++i) {
        grid_->AddRow({});
        SnapList(i);
        QCoreApplication::processEvents();
    }
    filling_ = false;
    grid_->setVisible(true);
}

// Undoes the numbering of SnapList: the text 5 in the first cell gives index 4. A row outside the
// grid, or a cell that std::stoi cannot read, gives -1.
int SnapshotWindow::NumberOfRow(int row) const
{
    if (row < 0 || row >= grid_->ListCount())
        return -1;
    try {
        return std::stoi(grid_->Cell(row, 0)) - 1;
    } catch (...) {
        return -1;
    }
}

// Appends at the end, so row must be the new last index and its snapshot must already be stored;
// otherwise SnapList finds no program and the new row stays blank.
void SnapshotWindow::AddRow(int row)
{
    filling_ = true;
    grid_->AddRow({});
    filling_ = false;
    SnapList(row);
}

// Rewrites an existing row and adds none. Without filling_, the write to the name column would
// reach RenameOne and put this row's name on the program of the selected row.
void SnapshotWindow::SnapList(int row)
{
    auto p = SnapshotList::At(session_.Snapshots(), row);
    if (!p || row >= grid_->ListCount())
        return;
    filling_ = true;
    grid_->SetCell(row, 0, std::to_string(row + 1));
    grid_->SetCell(row, 1, ProgramNameText::ShownUtf8(p->TrimName()));
    std::string category;
    // Catching here also lets filling_ be cleared below; left set, it would make later typed names
    // be ignored.
    try {
        category = session_.Library().CategoryOf(*p);
    } catch (const std::exception&) {
        // No library yet: the category has no name to show.
    }
    grid_->SetCell(row, 2, category);
    grid_->SetCell(row, 3, "");
    filling_ = false;
}

// Returns true only for a contextual click, which tells the grid to open the menu.
// currentSnapshot_ is set before that return because the menu's commands read it.
bool SnapshotWindow::SnGridCellClick(int row, int column, bool contextual)
{
    if (session_.Quiet() == 1 || row < 0)
        return false;
    currentSnapshot_ = NumberOfRow(row);
    if (contextual)
        return true;
    auto p = SnapshotList::At(session_.Snapshots(), int(currentSnapshot_));
    if (!p || !p->IsWhole())
        return false;
    SnapshotServices& h = services_;
    if (column == 2) {
        const int c = h.SetCategory();
        if (c >= 0) {
            p->SetCat(c);
            SnapList(int(currentSnapshot_));
        }
    } else if (column == 3) {
        // Quiet stays 1 during the send, so a click that arrives meanwhile is turned away at the
        // top of this method.
        session_.SetQuiet(1);
        timer_->start();
        stat_->setText("Sent: " + ProgramNameText::Shown(p->TrimName()));
        h.SendEditProgram(p, session_.Run().LiveEdit);
        session_.SetQuiet(0);
    }
    h.SetSilence();
    return false;
}

// The typed text comes back through itemChanged to RenameOne; then closeEditor leads to
// SnGridLostFocus, which finds the row in lastRow_ even if the selection has moved.
void SnapshotWindow::SnGridDoubleClick()
{
    const int row = grid_->ListIndex();
    if (row < 0)
        return;
    currentSnapshot_ = NumberOfRow(row);
    auto p = SnapshotList::At(session_.Snapshots(), int(currentSnapshot_));
    if (!p || !p->IsWhole())
        return;
    lastRow_ = row;
    QTreeWidgetItem* item = grid_->topLevelItem(row);
    // editItem opens no editor on an item without this flag, and tree items lack it by default.
    // Setting flags can raise itemChanged too, hence filling_.
    filling_ = true;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    filling_ = false;
    grid_->editItem(item, 1);
}

// When nothing is selected, currentSnapshot_ keeps its last value.
void SnapshotWindow::SnGridChange()
{
    const int row = grid_->ListIndex();
    if (row >= 0)
        currentSnapshot_ = NumberOfRow(row);
}

void SnapshotWindow::SnGridCellTextChange(int, int column, const std::string& text)
{
    if (filling_ || column != 1)
        return;
    RenameOne(text);
}

// Takes back the flag that SnGridDoubleClick gave. The closing editor and the grid's loss of focus
// both call it, so it may run twice, which changes nothing, or after rows have been deleted, which
// the range check catches.
void SnapshotWindow::SnGridLostFocus()
{
    if (grid_->ListCount() == 0 || lastRow_ < 0 || lastRow_ >= grid_->ListCount())
        return;
    QTreeWidgetItem* item = grid_->topLevelItem(int(lastRow_));
    filling_ = true;
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    filling_ = false;
}

// Index 4 with the name Pad gives 005 Pad. The result is empty without a whole program, and the
// menu then shows its commands without a name.
std::string SnapshotWindow::SnapshotCaption() const
{
    auto p = SnapshotList::At(session_.Snapshots(), int(currentSnapshot_));
    if (!p || !p->IsWhole())
        return {};
    char n[16];
    std::snprintf(n, sizeof n, "%03d", int(currentSnapshot_ + 1));
    return std::string(n) + " " + ProgramNameText::ShownUtf8(p->TrimName());
}

void SnapshotWindow::SnGridContextualMenu()
{
    SnapshotServices& h = services_;
    const std::string l = SnapshotCaption();
    const int count = h.CopyCount();
    const std::string paste = count != 0 ? "Paste " + h.CopyRangeString(true) : "Paste";
    // The numbers are what PopupMenu answers for the chosen item, so they must match the cases
    // below; any other answer does nothing.
    const SnapshotList::MenuItems items{
        {l.empty() ? "Copy" : "Copy " + l, 1}, {paste, 2}, {l.empty() ? "Rename" : "Rename " + l, 3}};
    switch (h.PopupMenu(items)) {
    case 1: MnuCopy(); break;
    case 2: MnuPaste(); break;
    case 3: MnuRename(); break;
    default: break;
    }
}

// EventOpen leaves currentSnapshot_ at -1, so the button does nothing until a row has been clicked
// or selected. After that, the selected row decides what is sent.
void SnapshotWindow::SendOne()
{
    if (currentSnapshot_ < 0)
        return;
    const int row = grid_->ListIndex();
    if (row < 0)
        return;
    currentSnapshot_ = NumberOfRow(row);
    auto p = SnapshotList::At(session_.Snapshots(), int(currentSnapshot_));
    if (!p || !p->IsWhole())
        return;
    stat_->setText("Sent: " + ProgramNameText::Shown(p->TrimName()));
    services_.SendEditProgram(p, true);
}

// The checks come before hide, so the window stays open when there is no whole program to edit.
void SnapshotWindow::PushEditAction()
{
    const int row = grid_->ListIndex();
    if (row < 0)
        return;
    auto p = SnapshotList::At(session_.Snapshots(), NumberOfRow(row));
    if (!p || !p->IsWhole())
        return;
    SnapshotServices& h = services_;
    h.SendEditProgram(p, true);
    hide();
    h.ShowEditor();
}

void SnapshotWindow::PushFileAction()
{
    SnapshotServices& h = services_;
    const SnapshotList::MenuItems items{{"Save Programs", 1}, {"Load Programs", 2}, {"-", 0}, {"Clear the list", 3}};
    switch (h.PopupMenu(items)) {
    case 1:
        h.SaveToFile(14, "", 0, {});
        break;
    case 2:
        h.LoadFromFile(13, "", 0, 0);
        break;
    case 3:
        SnapshotList::Clear(session_.Snapshots());
        grid_->DeleteAllRows();
        break;
    default: break;
    }
}

// Works on the selected row. The cell is not rewritten here, so it goes on showing the text as
// typed.
void SnapshotWindow::RenameOne(const std::string& name)
{
    const int row = grid_->ListIndex();
    if (row < 0)
        return;
    auto p = SnapshotList::At(session_.Snapshots(), NumberOfRow(row));
    if (!p || !p->IsWhole())
        return;
    p->SetName(ProgramNameText::ToBytes(QString::fromStdString(name)));
}

void SnapshotWindow::MnuCopy()
{
    auto p = SnapshotList::At(session_.Snapshots(), int(currentSnapshot_));
    if (!p || !p->IsWhole())
        return;
    // The rows are walked from the top, so the programs are handed over in list order, not in the
    // order they were selected.
    std::vector<std::shared_ptr<Program>> chosen;
    for (int r = 0; r < grid_->ListCount(); ++r)
        if (grid_->Selected(r))
            if (auto s = SnapshotList::At(session_.Snapshots(), NumberOfRow(r)))
                chosen.push_back(s);
    services_.CopyAddProgramsFromSnap(chosen);
}

// Null entries and programs without data are passed over, and the rest are still added.
void SnapshotWindow::MnuPaste()
{
    for (const auto& p : services_.CopyPrograms())
        if (p && p->Data())
            SnapshotList::AddSnapShot(session_.Snapshots(), services_, *p);
}

// The dialog gets the program itself and its zero-based index. Open needs a callable rename, as an
// empty std::function throws when called.
void SnapshotWindow::MnuRename()
{
    auto p = SnapshotList::At(session_.Snapshots(), int(currentSnapshot_));
    if (!p || !p->IsWhole())
        return;
    rename_(p, 0, int(currentSnapshot_), ProgramPlace::Snapshot);
}

void SnapshotWindow::ResizeMe()
{
    grid_->setGeometry(GridLeft, GridTop, width() - 2 * GridLeft, height() - GridTop - 14);
}

void SnapshotWindow::closeEvent(QCloseEvent* e)
{
    // The application's quit closes it; otherwise closing only hides: rows, selection and
    // currentSnapshot_ stay for the next showing.
    if (session_.QuitSave().ExitConfirmed) {
        e->accept();
        return;
    }
    e->ignore();
    hide();
}

// The first resize event leaves the grid at the constructor's 355 pixels. Later ones run ResizeMe,
// which at a window height of 500 gives 500 - 27 - 14 = 459.
void SnapshotWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (resized_)
        ResizeMe();
    resized_ = true;
}

// The light appearance gets a black background, against which the white status text can be read.
void SnapshotWindow::paintEvent(QPaintEvent*)
{
    if (Dark())
        return;
    QPainter g(this);
    g.fillRect(rect(), Qt::black);
}

// Only keys that the focused child left unhandled arrive here; those that play no note go on to
// QWidget.
void SnapshotWindow::keyPressEvent(QKeyEvent* e)
{
    if (!services_.PlayNoteON(e->text().toStdString()))
        QWidget::keyPressEvent(e);
}
