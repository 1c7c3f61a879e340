#pragma once
#include <QtWidgets/QTreeWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A list box of rows and columns whose cells a subclass may paint itself: for each visible
// cell a background pass and then a text pass, and the background pass also for the
// visible space below the last row (rows at or above ListCount). Rows and columns count
// from 0. Change is raised whenever the selection changes, by the user or in code.
class Listbox : public QTreeWidget {
    Q_OBJECT
public:
    // Drag of rows out of the list: Row answers the text the drag carries for the row under
    // the press, none to refuse (an empty Row lets no row be dragged); Picture the names a
    // started drag shows in its picture (ProgramRows::DragNames), empty: no picture.
    struct RowDrag {
        std::function<std::optional<std::string>(int row)> Row;
        std::function<std::vector<std::string>()> Picture;
    };

    explicit Listbox(QWidget* parent = nullptr, RowDrag drag = {});

    // Rows and cells.
    void AddRow(const std::vector<std::string>& cells);
    void DeleteAllRows();
    int ListCount() const;
    std::string Cell(int row, int column) const;
    void SetCell(int row, int column, const std::string& text);

    // Selection: the lowest selected row, -1 when none; setting it selects that row alone.
    int ListIndex() const;
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    void SetMultipleSelection(bool multiple);
    // The column whose cells, edited in place, hold a program name (-1: none).
    void SetNameColumn(int column) { nameColumn_ = column; }

    // Columns: widths as a list such as "45,170" or "38,*": numbers in pixels, "*" or an
    // empty entry shares what is left; an empty text gives every column an equal share.
    int ColumnCount() const { return columnCount(); }
    void SetColumnCount(int count);
    void SetColumnWidths(const std::string& widths);

    int DefaultRowHeight() const { return rowHeight_; }
    void SetDefaultRowHeight(int height);
    void SetTextFont(const std::string& name);
    void SetTextSize(double pixels); // the layout's text size, in pixels
    // Grid lines: 0 the default (none drawn), any other value a thin line.
    int GridLinesHorizontal() const { return gridLinesHorizontal_; }
    void SetGridLinesHorizontal(int lines) { gridLinesHorizontal_ = lines; }
    void SetGridLinesVertical(int lines) { gridLinesVertical_ = lines; }

    // Lets text be dropped on the list; each drop raises DropObject.
    void AcceptTextDrop();

    // Runs the open step now unless it ran (it also runs when first shown).
    void Open();
    // The whole list as it paints now.
    QImage Grab();

signals:
    void Change();
    void DoubleClick();
    void DropObject(const QString& text);

protected:
    virtual void EventOpen() {}
    // g's origin is the cell's top-left corner and g is clipped to the cell. True: the
    // background is complete; false: the list adds its selection highlight.
    virtual bool EventCellBackgroundPaint(QPainter& g, QSize cell, int row, int column);
    // (x, y): where the list would draw the text. False: the list draws the cell's text in
    // g's current pen.
    virtual bool EventCellTextPaint(QPainter& g, QSize cell, int row, int column, int x, int y);

    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void PaintCell(QPainter& g, const QRect& rect, int row, int column, const QString& text) const;
    void ApplyWidths();
    QRect ColumnRect(int column, int top) const;

    int rowHeight_ = 20;
    int nameColumn_ = -1;
    int gridLinesHorizontal_ = 0;
    int gridLinesVertical_ = 0;
    std::string widths_;
    const RowDrag drag_;
    bool opened_ = false;
};
