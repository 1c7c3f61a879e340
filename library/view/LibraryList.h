#pragma once
#include "controls/view/Listbox.h"
#include "library/view/LibraryRows.h"
#include <cstdint>
#include <functional>
#include <vector>

class EditSession;
class ProgramLibrary;

// The library list: row r is item r of the library's current category, drawn from the
// record itself. Several rows can be selected; rows drag out through the drag controller
// and program drags drop in. Without auto audition each row shows the send picture, and a
// click on it sends that row's program to the edit buffer.
class LibraryList : public Listbox {
    Q_OBJECT
public:
    explicit LibraryList(EditSession& session, QWidget* parent = nullptr);
    LibraryRows::View RowView = LibraryRows::View::Expanded;
    // The container's "Auto Audition" switch; empty: off.
    std::function<bool()> isAUTO;

    // Refills the list from the category (one empty row per program) and makes it current.
    void fun_DisplayCat(int64_t category);
    std::vector<int64_t> SelectedRows() const;
    int RowAt(const QPoint& pos) const;
    // Where the send picture of a row sits in its cell.
    QPointF SendSpot(QSize cell) const;

signals:
    // A contextual click (the selection stays as it is); pos in the list's viewport.
    void ContextClick(const QPoint& pos);

protected:
    bool Event_CellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
    bool Event_CellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    EditSession& session_;
    bool autoAudition() const { return isAUTO && isAUTO(); }
};
