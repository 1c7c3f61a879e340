#pragma once
#include <QTableWidget>
#include <functional>

class PhantomList;
class PhantomClass;

// Draws a PhantomList and hands the user's selection, renames and clicks back. Header
// presses never sort: row i always shows entry i.
class PhantomListView : public QTableWidget {
    Q_OBJECT
public:
    // columns: cells shown; editColumn: the cell a double-click renames in place (-1: none).
    PhantomListView(PhantomList& list, int columns, bool multi, QWidget* parent = nullptr);

    // A name typed in place (row); a click on a cell (row, column); a contextual click.
    std::function<void(int row)> Renamed;
    std::function<void(int row, int column)> CellClicked;
    std::function<void(QPoint global)> ContextClick;

    // Shown in the last column where the list has no text (the program list's send symbol).
    QString SendSymbol;

    // Draws the list's rows now (normally deferred to the next event loop turn).
    void Refresh();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    PhantomList& list;
    bool syncing = false;
    bool pending = false;
    int columns;
    int lastrow = -1;
    void schedule();
};
