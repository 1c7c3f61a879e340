/*
 * Fills a tool window with a grid of sequence templates that mirrors the template list kept in the
 * session's sequencer state. Loads from a bank or a file and the Add button put their rows in
 * through AddSeqTemp, which appends to the list and the grid together. A load or Clear empties
 * both together as well, so grid row r stands for template r + 1. That number is what a click in
 * the "Send" column emits, so the list must not be changed without the grid.
 */
#include "sequencer/view/SeqTemplatesWindow.h"
#include "model/ProgramNameText.h"
#include "model/view/WindowOwner.h"
#include "model/EditSession.h"

#include "model/RunState.h"
#include "model/QuitAndSave.h"
#include "model/Program.h"
#include "sequencer/SequenceTemplates.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <cstdio>

namespace {
// The buttons end at y 23 (5 + 18), so this leaves 4 pixels above the grid; the constructor and
// resizeEvent both use it.
constexpr int GridTop = 27;

// Pads to at least three digits: 7 gives "007", 1000 stays "1000". The buffer holds the 20 digits
// of the largest 64-bit value.
std::string Number(size_t k)
{
    char n[24];
    std::snprintf(n, sizeof n, "%03zu", k);
    return n;
}
}

TemplateGrid::TemplateGrid(SeqTemplatesWindow* owner) : Listbox(owner), owner_(owner)
{
    setHeaderHidden(false);
    SetColumnCount(3);
    setHeaderLabels({"No.", "4 x Sequence", "Send"});
    SetColumnWidths("35,*,40");
    SetDefaultRowHeight(16);
    SetTextFont("Helvetica");
    SetTextSize(12);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without edit triggers a name cannot be changed in the grid alone, which would make it differ
    // from the stored template.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

bool TemplateGrid::EventCellBackgroundPaint(QPainter& g, QSize cell, int, int)
{
    g.fillRect(QRect(QPoint(0, 0), cell), QColor(0x28, 0x28, 0x28));
    return false;
}

bool TemplateGrid::EventCellTextPaint(QPainter& g, QSize, int row, int, int, int)
{
    // Sets only the pen and draws nothing itself: black on the current row, cyan on the others.
    g.setPen(row == ListIndex() ? QColor(0, 0, 0) : QColor(0x00, 0xFF, 0xFF));
    return false;
}

void TemplateGrid::mousePressEvent(QMouseEvent* e)
{
    // Looked up before the base class handles the press, so the click counts for the cell that was
    // under the mouse even if that handling scrolls the list.
    const QModelIndex at = indexAt(e->position().toPoint());
    Listbox::mousePressEvent(e);
    if (at.isValid())
        owner_->LbGridCellClick(at.row(), at.column());
}

SeqTemplatesWindow* SeqTemplatesWindow::Open(WindowOwner<SeqTemplatesWindow>& owner, EditSession& session,
                                             SeqShared::TemplateTargets& files)
{
    // The slot is taken by reference, so the new window is stored in the owner. An existing window
    // is returned as it stands, neither shown nor reloaded, and the session and files passed are
    // then ignored.
    QPointer<SeqTemplatesWindow>& window = owner.Slot();
    if (!window) {
        window = new SeqTemplatesWindow(session, files);
        // Shown before loading: LoadFrom lets events run between slots, so the rows can appear as
        // they are added.
        window->show();
        window->LoadFrom(0); // EventOpen: the first view shows bank U1
    }
    return window.data();
}

SeqTemplatesWindow::SeqTemplatesWindow(EditSession& session, SeqShared::TemplateTargets& files)
    : QWidget(nullptr, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint), session_(&session),
      files_(files)
{
    setWindowTitle("Sequencer Templates");
    // Keeps this window out of Qt's check for the last open window, which can end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window is still hidden, so Qt delivers the resize event only when it is shown; by then
    // grid_, which resizeEvent uses, exists.
    resize(240, 280);
    setMinimumSize(240, 280);
    setMaximumSize(240, 32000);
    QFont f = font();
    f.setPixelSize(12);

    add_ = new QPushButton("Add", this);
    add_->setObjectName("AddButton");
    add_->setGeometry(7, 5, 40, 18);
    load_ = new QPushButton("Load From...", this);
    load_->setGeometry(50, 5, 140, 18);
    save_ = new QPushButton("Save", this);
    save_->setObjectName("SaveButton");
    save_->setGeometry(193, 5, 40, 18);
    for (QPushButton* b : {add_, load_, save_})
        b->setFont(f);
    menu_ = new QMenu(load_);
    menu_->setObjectName("BevelBMenu");
    const char* items[] = {"From Bank U1", "From Bank U2", "From Bank U3", "From File...", "Clear"};
    // The action's data is its index, which LoadFrom takes as the source, so the order of the
    // items must match the branches there.
    for (int i = 0; i < 5; ++i)
        menu_->addAction(items[i])->setData(i);
    load_->setMenu(menu_);
    connect(menu_, &QMenu::triggered, this, [this](QAction* a) { BevelBAction(a->data().toInt()); });
    connect(save_, &QPushButton::clicked, this, &SeqTemplatesWindow::SaveClicked);
    connect(add_, &QPushButton::clicked, this, &SeqTemplatesWindow::AddClicked);

    grid_ = new TemplateGrid(this);
    grid_->setObjectName("LBGrid");
    grid_->setGeometry(7, GridTop, 226, 245);
}

void SeqTemplatesWindow::LbGridCellClick(int row, int column)
{
    if (column != 2 || row < 0 || row >= grid_->ListCount())
        return;
    // The row is selected before the signal goes out, and templates count from 1: a click on row 0
    // sends 1.
    grid_->SetListIndex(row);
    emit session_->EditorEvents().ApplySequenceTemplate(row + 1);
    repaint();
}

void SeqTemplatesWindow::BevelBAction(int index) { LoadFrom(index); }

void SeqTemplatesWindow::SaveClicked()
{
    files_.SaveToFile(12, "", 0, {});
}

void SeqTemplatesWindow::AddClicked()
{
    // An existing list is kept, since Add only appends; a new one is made just when there is none
    // to append to.
    if (!session_->Sequencer().Templates)
        SeqShared::NewList(session_->Sequencer());
    if (session_->EditProgram() && session_->EditProgram()->Data()) {
        const SeqShared::Template t = SeqShared::MakeTemplate(session_->Profile(), *session_->EditProgram());
        AddSeqTemp(t.Name, t.Data);
    }
    // Clear hides the grid, so it has to be shown again here.
    grid_->setVisible(true);
}

void SeqTemplatesWindow::AddSeqTemp(const std::string& name, const Bytes& data)
{
    SeqShared::Append(session_->Sequencer(), name, data);
    // The number comes from the count before the row is added: with 4 rows the new one is "005".
    // The list gets the name as given, the grid its ShownUtf8 form.
    grid_->AddRow({Number(size_t(grid_->ListCount()) + 1), ProgramNameText::ShownUtf8(name), "->"});
}

void SeqTemplatesWindow::LoadSequenceTemplates(const Bytes& fileBytes)
{
    // The file is read into records before the old list and rows are dropped.
    const std::vector<Bytes> records = SeqShared::ReadFile(fileBytes);
    SeqShared::NewList(session_->Sequencer());
    grid_->DeleteAllRows();
    for (const Bytes& r : records) {
        // The first NameBytes bytes of a record are the name and the rest is the data, so each
        // record must have at least NameBytes bytes.
        AddSeqTemp(std::string(r.begin(), r.begin() + SeqShared::NameBytes), Bytes(r.begin() + SeqShared::NameBytes, r.end()));
        QCoreApplication::processEvents();
    }
    grid_->setVisible(true);
}

void SeqTemplatesWindow::LoadFrom(int source)
{
    if (source >= 0 && source <= 2) {
        SeqShared::NewList(session_->Sequencer());
        grid_->DeleteAllRows();
        // Skipped slots leave no gap in the numbering: if only the first and third slots hold
        // data, the third becomes row "002".
        for (const auto& p : session_->BankSlots(source)) {
            // A bank not yet filled gives no template for that slot.
            if (p && p->Data()) {
                const SeqShared::Template t = SeqShared::MakeTemplate(session_->Profile(), *p);
                AddSeqTemp(t.Name, t.Data);
            }
            QCoreApplication::processEvents();
        }
        grid_->setVisible(true);
    } else if (source == 3) {
        // With no file returned, the present list and grid stay as they are.
        if (const std::optional<Bytes> file = files_.LoadFromFile(12, "", 0, 0))
            LoadSequenceTemplates(*file);
    } else if (source == 4) {
        SeqShared::NewList(session_->Sequencer());
        grid_->DeleteAllRows();
        grid_->setVisible(false);
    }
}

void SeqTemplatesWindow::closeEvent(QCloseEvent* e)
{
    // Closing only hides the window, until the application quits.
    if (session_->QuitSave().ExitConfirmed) {
        // While quitting the close must be accepted, because Qt stops closing the application's
        // windows at one that refuses.
        e->accept();
        return;
    }
    e->ignore();
    hide();
}

void SeqTemplatesWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Only the height follows the window, less a 10 pixel margin: a height of 280 gives 280 - 27 -
    // 10 = 243.
    grid_->setGeometry(grid_->x(), GridTop, grid_->width(), height() - GridTop - 10);
}
