#include "library/view/LibraryList.h"
#include "library/ProgramLibrary.h"
#include "library/ProgramDrag.h"
#include "midi/RunLibrary.h"
#include "model/view/BundlePictures.h"
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDragMoveEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

LibraryList::LibraryList(EditSession& session, QWidget* parent) : Listbox(parent), session_(session)
{
    SetColumnCount(1);
    SetMultipleSelection(true);
    SetDefaultRowHeight(LibraryRows::RowHeight(RowView));
    AcceptTextDrop();
    SetDragRow([this](int row) -> std::optional<std::string> {
        ProgramLibrary* lib = RunLibrary::PLIB.get();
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
        ProgramLibrary* lib = RunLibrary::PLIB.get();
        if (lib && Additions_Module::DRAG_P)
            Additions_Module::DRAG_P->drop_toLibList(text.toStdString(), lib->Current_Cat, DragText::Lib);
    });
}

void LibraryList::fun_DisplayCat(int64_t category)
{
    ProgramLibrary* lib = RunLibrary::PLIB.get();
    if (!lib)
        return;
    lib->Current_Cat = category;
    SetDefaultRowHeight(LibraryRows::RowHeight(RowView));
    DeleteAllRows();
    const int64_t n = lib->getCatSize(category);
    setUpdatesEnabled(false);
    for (int64_t i = 0; i < n; ++i)
        AddRow({""});
    setUpdatesEnabled(true);
}

std::vector<int64_t> LibraryList::SelectedRows() const
{
    std::vector<int64_t> rows;
    for (const QModelIndex& i : selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int LibraryList::RowAt(const QPoint& pos) const
{
    const QModelIndex i = indexAt(pos);
    return i.isValid() ? i.row() : -1;
}

bool LibraryList::Event_CellBackgroundPaint(QPainter& g, QSize cell, int row, int)
{
    ProgramLibrary* lib = RunLibrary::PLIB.get();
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

QPointF LibraryList::SendSpot(QSize cell) const
{
    if (RowView == LibraryRows::View::Expanded)
        return {240, 8};
    return {double(width() - 80), (cell.height() - 15) / 2.0};
}

void LibraryList::mousePressEvent(QMouseEvent* e)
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
            if (ListIndex() != row)
                SetListIndex(row); // with auto audition the change handler sends it
            ProgramLibrary* lib = RunLibrary::PLIB.get();
            if (!autoAudition() && lib && ListIndex() >= 0)
                lib->SEND_Item(session_, ListIndex(), lib->Current_Cat);
            e->accept();
            return;
        }
    }
    Listbox::mousePressEvent(e);
}

void LibraryList::contextMenuEvent(QContextMenuEvent* e)
{
    // The mouse's menu came with its press; the keyboard's comes here.
    if (e->reason() != QContextMenuEvent::Mouse)
        emit ContextClick(e->pos());
    e->accept();
}

bool LibraryList::Event_CellTextPaint(QPainter&, QSize, int, int, int, int) { return true; }

void LibraryList::dragMoveEvent(QDragMoveEvent* e)
{
    Listbox::dragMoveEvent(e);
    ProgramLibrary* lib = RunLibrary::PLIB.get();
    if (lib && Additions_Module::DRAG_P)
        Additions_Module::DRAG_P->Source_B(lib->Current_Cat, RowAt(e->position().toPoint()));
}
