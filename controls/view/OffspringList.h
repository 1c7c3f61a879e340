#pragma once
#include "controls/view/Listbox.h"

// The skinned list box of the genetics panel's offspring lists (and, as SkinnedList, of
// the write dialog): every cell of an item row shows the top strip of the LCD picture, the
// space below the last item is black, numbers, names and categories (columns 0, 1, 2) have
// colours of their own and the selected row's text is pale. Opening sets 22-pixel rows,
// "System" at 12 points and default grid lines, over whatever the layout or OpenMe set.
// Rows, cells, columns and selection are the list box's, used by the owner:
//   auto* list = new OffspringList(panel);
//   list->SetColumnCount(2);
//   list->SetColumnWidths("45,170");
//   list->AddRow({"1", "Name"});
//   QObject::connect(list, &Listbox::Change, [list] { use(list->ListIndex()); });
class OffspringList : public Listbox {
    Q_OBJECT
public:
    explicit OffspringList(QWidget* parent = nullptr, RowDrag drag = {});

    // Leaves the list with one column (by way of two), rebuilding its display.
    virtual void RefreshMe();
    // Paints the cell picture into g (cell: its size).
    virtual void ListCellBack(QPainter& g, QSize cell);
    // The skinned lists' cell picture: the LCD strip stretched over the cell. Other drawn
    // lists of the same look paint their rows with it too.
    static void PaintStrip(QPainter& g, QSize cell);
    // Sets g's pen for the text of (row, column); listIndex is the selected row index.
    virtual void ListCellText(QPainter& g, int row, int listIndex, int column);

signals:
    // Raised as the list opens, before its look is applied.
    void OpenMe();

protected:
    void EventOpen() override;
    bool EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column) override;
    bool EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y) override;
};
