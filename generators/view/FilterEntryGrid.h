#pragma once
#include "controls/view/Listbox.h"
#include <functional>
#include <vector>

// The filter panel's entry grid: number, an E check box, description. Column 1 holds the
// check boxes; a press on one toggles it and raises CellAction, code that sets one raises
// nothing. The owner paints through CellBackgroundPaint/CellTextPaint and hears presses
// (CellClick, before the list selects) and the wheel (before the list scrolls).
// Its scroll position is its first visible row.
class FilterEntryGrid : public Listbox {
    Q_OBJECT
public:
    explicit FilterEntryGrid(QWidget* parent = nullptr);

    bool CellCheck(int row) const;
    void SetCellCheck(int row, bool on);
    int ScrollPosition() const;
    // Row and column under a point of the list, -1 where none.
    int RowAt(int y) const;
    int ColumnAt(int x) const;

    std::function<void(int row, int column)> CellAction;
    std::function<bool(int row, int column, int x, int y)> CellClick;
    std::function<bool(int x, int y, int dx, int dy)> MouseWheel;
    std::function<bool(QPainter& g, QSize cell, int row, int column)> CellBackgroundPaint;
    std::function<bool(QPainter& g, QSize cell, int row, int column, int x, int y)> CellTextPaint;

protected:
    bool EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
    bool EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    std::vector<bool>& Checks() const;
    mutable std::vector<bool> checks_;
};
