/*
 * Shows the programs of the library's current category as rows that hold no text of their own.
 * fun_DisplayCat sets the category and adds one empty row per program, and the paint event then
 * reads the record for each row number, so the row count must match the category's size. A press
 * is sorted into context click, send picture or ordinary selection before the base class sees it.
 * Drags in both directions go through the shared drag controller, and the library and controller
 * are checked for null at each use.
 */
#include "library/view/ListBox_ProgLib_Class.h"
#include "library/Library_Class.h"
#include "library/drag_Class_Prg.h"
#include "midi/RunLibrary.h"
#include "model/view/BundlePictures.h"
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

ListBox_ProgLib_Class::ListBox_ProgLib_Class(EditSession& session, QWidget* parent) : Listbox(parent), session_(session)
{
    SetColumnCount(1);
    SetMultipleSelection(true);
    SetDefaultRowHeight(LibraryRows::RowHeight(RowView));
    AcceptTextDrop();
    // Gives no drag text when the library or the controller is absent, or when the controller
    // turns the rows down.
    SetDragRow([this](int row) -> std::optional<std::string> {
        Library_Class* lib = RunLibrary::PLIB.get();
        auto& drag = Additions_Module::DRAG_P;
        if (!lib || !drag)
            return std::nullopt;
        std::string text;
        if (!drag->drag_row_LIBLIST(SelectedRows(), text, lib->Current_Cat, row))
            return std::nullopt;
        return text;
    });
    SetDragPicture([] { return Additions_Module::DRAG_P ? Additions_Module::DRAG_P->PictureLines() : std::vector<std::string>{}; });
    connect(this, &Listbox::DropObject, this, [](const QString& text) {
        Library_Class* lib = RunLibrary::PLIB.get();
        if (lib && Additions_Module::DRAG_P)
            Additions_Module::DRAG_P->drop_toLibList(text.toStdString(), lib->Current_Cat, DragText::Lib);
    });
}

void ListBox_ProgLib_Class::fun_DisplayCat(int64_t category)
{
    Library_Class* lib = RunLibrary::PLIB.get();
    if (!lib)
        return;
    lib->Current_Cat = category;
    // RowView is a public field and may have changed since the last fill, so the height is set
    // again before rows are added.
    SetDefaultRowHeight(LibraryRows::RowHeight(RowView));
    DeleteAllRows();
    const int64_t n = lib->getCatSize(category);
    // Painting is held off while rows are added, which spares a repaint for each one in a large
    // category.
    setUpdatesEnabled(false);
    for (int64_t i = 0; i < n; ++i)
        AddRow({""});
    setUpdatesEnabled(true);
}

// The selection model promises no row order, so the result is sorted: rows picked as 7, 2, 5 come
// back as 2, 5, 7.
std::vector<int64_t> ListBox_ProgLib_Class::SelectedRows() const
{
    std::vector<int64_t> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int ListBox_ProgLib_Class::RowAt(const QPoint& pos) const
{
    const QModelIndex i = indexAt(pos);
    return i.isValid() ? i.row() : -1;
}

bool ListBox_ProgLib_Class::Event_CellBackgroundPaint(QPainter& g, QSize cell, int row, int)
{
    Library_Class* lib = RunLibrary::PLIB.get();
    // Rows past the end have no record behind them and are filled black instead of being looked
    // up.
    if (!lib || row >= ListCount()) {
        g.fillRect(0, 0, cell.width(), cell.height(), Qt::black);
        return true;
    }
    LibraryRows::Draw(session_, RowView, *lib, g, Selected(row), int(lib->Current_Cat), row, cell);
    if (!autoAudition())
        if (const BundlePicture pic = _x_SendPh_up::SendPh_up(); pic && !pic->isNull())
            g.drawImage(SendSpot(cell), *pic);
    return true;
}

// Must agree with the hit test in mousePressEvent, which repeats these numbers. In a 32 high row
// the picture starts at (32 - 15) / 2 = 8.5, and the press test takes y from 9 to 23.
QPointF ListBox_ProgLib_Class::SendSpot(QSize cell) const
{
    if (RowView == LibraryRows::View::Expanded)
        return {240, 8};
    return {double(width() - 80), (cell.height() - 15) / 2.0};
}

void ListBox_ProgLib_Class::mousePressEvent(QMouseEvent* e)
{
    if (!isEnabled())
        return;
    const QPoint pos = e->position().toPoint();
    // The menu acts on the rows already selected: a contextual click leaves them alone.
    if (e->button() == Qt::RightButton || (e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier))) {
        e->accept();
        emit ContextClick(pos);
        return;
    }
    const int row = RowAt(pos);
    if (e->button() == Qt::LeftButton && row >= 0) {
        const QRect cell = visualItemRect(topLevelItem(row));
        const double x = pos.x() - cell.left(), y = pos.y() - cell.top();
        const int w = width(), h = DefaultRowHeight();
        const double top = (h - 15) / 2.0;
        const bool inSpot = RowView == LibraryRows::View::Expanded ? x > 240 && x < 283 && y > 7 && y < 23
                                                                   : x > w - 80 && x < w - 37 && y > top && y < top + 15;
        if (inSpot) {
            // The clicked row is made current first, because the send below uses ListIndex(). With
            // auto audition on, that send is skipped, or the program would go out twice.
            if (ListIndex() != row)
                SetListIndex(row); // with auto audition the change handler sends it
            Library_Class* lib = RunLibrary::PLIB.get();
            if (!autoAudition() && lib && ListIndex() >= 0)
                lib->SEND_Item(session_, ListIndex(), lib->Current_Cat);
            // Returning here keeps the base class from treating a press on the picture as the
            // start of a selection or drag.
            e->accept();
            return;
        }
    }
    Listbox::mousePressEvent(e);
}

void ListBox_ProgLib_Class::contextMenuEvent(QContextMenuEvent* e)
{
    // The mouse's menu came with its press; the keyboard's comes here.
    if (e->reason() != QContextMenuEvent::Mouse)
        emit ContextClick(e->pos());
    e->accept();
}

// Nothing is left to draw: the background pass has painted the row's texts, and the cell strings
// are empty.
bool ListBox_ProgLib_Class::Event_CellTextPaint(QPainter&, QSize, int, int, int, int) { return true; }

void ListBox_ProgLib_Class::dragMoveEvent(QDragMoveEvent* e)
{
    Listbox::dragMoveEvent(e);
    Library_Class* lib = RunLibrary::PLIB.get();
    // Reports the row under the pointer on each move, or -1 when it is below the last row.
    if (lib && Additions_Module::DRAG_P)
        Additions_Module::DRAG_P->Source_B(lib->Current_Cat, RowAt(e->position().toPoint()));
}
