#pragma once
#include "controls/view/Listbox.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

class PhantomList;

// Draws a PhantomList and hands the user's selection, renames and clicks back. It is one
// of the drawn list boxes, in one of two looks: the bank list's (the LCD strip behind each
// bank, the selected one solid, black below the last) or the program list's (dark stripes,
// the send picture in the last column, the selection in the number and name cells).
// Nothing ever sorts the rows: row i always shows entry i.
class PhantomListView : public Listbox {
    Q_OBJECT
public:
    enum class Look { Banks, Programs };
    // The owner's handlers; an empty one is skipped.
    struct Events {
        // A name typed in place (row); a click on a cell (row, column); a contextual click.
        std::function<void(int row)> Renamed;
        std::function<void(int row, int column)> CellClicked;
        std::function<void(QPoint global)> ContextClick;
        // Program drag and drop, for a programs list: the drag text for a drag of the
        // selected rows starting at row (none: no drag), the names its picture shows, the row a
        // passing drag is over (-1 none), and a drop with its text.
        std::function<std::optional<std::string>(const std::vector<int>& selected, int row)> DragRow;
        std::function<std::vector<std::string>()> DragPicture;
        std::function<void(int row)> DragOver;
        std::function<void(const std::string& text)> Drop;
    };
    // Banks: two columns, one row selectable. Programs: four columns, several rows, which
    // take part in program drag and drop (through DragRow, DragPicture and Drop). events: the
    // owner's handlers, given when the list is made.
    PhantomListView(PhantomList& list, Look look, Events events, QWidget* parent = nullptr);

    // Draws the list's rows now (normally deferred to the next event loop turn).
    void Refresh();
    // The cell's rectangle in the viewport.
    QRect CellRect(int row, int column) const;

protected:
    // A programs list's drag of its rows: the text and picture its DragRow and DragPicture answer.
    static RowDrag ProgramDrag(PhantomListView* view);
    bool EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
    bool EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;

private:
    const Events events_;
    PhantomList& list_;
    const Look look_;
    bool syncing_ = false;
    bool pending_ = false;
    int lastRow_ = -1;
    void Schedule();
};
