#pragma once
#include "controls/view/ListHolder.h"
#include "library/view/LibraryRows.h"
#include <QtWidgets/QTreeView>
#include <cstdint>
#include <vector>

class EditSession;
class ProgramDrag;
class ProgramLibrary;
class QAbstractListModel;

// The library list: row r is item r of the library's current category, drawn from the
// record itself. The list holds nothing per row, only how many there are, so a category of
// any size shows at once and costs no memory. Several rows can be selected; rows drag out
// through the drag controller and program drags drop in. Without auto audition each row
// shows the send picture, and a click on it sends that row's program to the edit buffer.
class LibraryList : public QTreeView {
    Q_OBJECT
public:
    // library and drag: the session's; holder: the panel the list is shown in, whose "Auto
    // Audition" switch the list follows.
    LibraryList(EditSession& session, ProgramLibrary& library, ProgramDrag& drag, const ListHolder& holder,
                QWidget* parent = nullptr);
    ~LibraryList() override;

    // Shows the category (one row per program) and makes it current; no row stays selected.
    void FunDisplayCat(int64_t category);
    int ListCount() const;
    // Selection: the lowest selected row, -1 when none; setting it selects that row alone.
    int ListIndex() const;
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    std::vector<int64_t> SelectedRows() const;
    int RowAt(const QPoint& pos) const;
    // Where the send picture of a row sits in its cell.
    QPointF SendSpot(QSize cell) const;
    int DefaultRowHeight() const { return rowHeight_; }
    void SetDefaultRowHeight(int height);
    // The whole list as it paints now.
    QImage Grab();

signals:
    // The selection changed, by the user or in code.
    void Change();
    void DoubleClick();
    // A contextual click (the selection stays as it is); pos in the list's viewport.
    void ContextClick(const QPoint& pos);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paintEvent(QPaintEvent* e) override;
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    EditSession& session_;
    ProgramLibrary& library_;
    ProgramDrag& drag_;
    const ListHolder& holder_;
    QAbstractListModel* rows_;
    int rowHeight_ = 48;
    bool AutoAudition() const { return holder_.IsAuto(); }
    LibraryRows::View RowView() const { return LibraryRows::ViewFor(rowHeight_); }
    // Row r drawn into rect (rows at or beyond the count are empty ground).
    void PaintRow(QPainter& g, const QRect& rect, int row) const;
};
