#pragma once
#include "controls/view/Listbox.h"
#include "library/view/LibraryRows.h"
#include <cstdint>
#include <vector>

class Library_Class;

// The library list: row r is item r of the library's current category, drawn from the
// record itself. Several rows can be selected; rows drag out through the drag controller
// and program drags drop in.
class ListBox_ProgLib_Class : public Listbox {
    Q_OBJECT
public:
    explicit ListBox_ProgLib_Class(QWidget* parent = nullptr);
    LibraryRows::View RowView = LibraryRows::View::Expanded;

    // Refills the list from the category (one empty row per program) and makes it current.
    void fun_DisplayCat(int64_t category);
    std::vector<int64_t> SelectedRows() const;
    int RowAt(const QPoint& pos) const;

protected:
    bool Event_CellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
    bool Event_CellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
};
