#pragma once
#include <QTableWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class PhantomList;
class PhantomCollection;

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
    // Program drag and drop, set by a list that takes part: the drag text for a drag of the
    // selected rows starting at row (none: no drag), the names its picture shows, the row a
    // passing drag is over (-1 none), and a drop with its text.
    std::function<std::optional<std::string>(const std::vector<int>& selected, int row)> DragRow;
    std::function<std::vector<std::string>()> DragPicture;
    std::function<void(int row)> DragOver;
    std::function<void(const std::string& text)> Drop;
    // Lets rows be dragged out and text drags be dropped in (once DragRow and Drop are set).
    void EnableProgramDrag();

    // Shown in the last column where the list has no text (the program list's send symbol).
    QString SendSymbol;

    // Draws the list's rows now (normally deferred to the next event loop turn).
    void Refresh();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    PhantomList& list;
    bool syncing = false;
    bool pending = false;
    int columns;
    int lastrow = -1;
    void schedule();
};
