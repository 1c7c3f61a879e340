#pragma once
#include "controls/view/Listbox.h"
#include <vector>

// The filter panel's entry grid: number, an E check box, description, in white on the
// panel's slate blue (the chosen row in black). Column 1 holds the check boxes; a press on
// one toggles it and raises CellAction, code that sets one raises nothing. The owner hears
// presses (before the list selects) and the wheel (before the list scrolls) and may take them.
// Its scroll position is its first visible row.
class FilterEntryGrid : public Listbox {
    Q_OBJECT
public:
    // Who the grid asks before it handles a press or the wheel itself.
    class Owner {
    public:
        virtual ~Owner() = default;
        // A left press on a cell (row and column -1 where none); true when the owner took it.
        virtual bool EntryCellClick(int row, int column) = 0;
        // The wheel; true when the owner took it.
        virtual bool EntryWheel() = 0;
    };

    // The owner outlives the grid.
    explicit FilterEntryGrid(Owner& owner, QWidget* parent = nullptr);

    bool CellCheck(int row) const;
    void SetCellCheck(int row, bool on);
    int ScrollPosition() const;
    // Row and column under a point of the list, -1 where none.
    int RowAt(int y) const;
    int ColumnAt(int x) const;

signals:
    // A press toggled the E box of a row.
    void CellAction(int row, int column);

protected:
    bool EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
    bool EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y) override;
    void mousePressEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    Owner& owner_;
    std::vector<bool>& Checks() const;
    mutable std::vector<bool> checks_;
};
