#pragma once
#include "controls/ProgramGrid.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <memory>

// Shows a ProgramGrid: paints its rows, list and scroll bar from the bundle pictures, and
// feeds it presses, drags, releases, moves, the wheel, the keys and row drops. A row drag
// leaves as a platform drag carrying the text "Obj_Bank" and the row's picture. Made with
// the double-click detector and the row drag it shares, it makes and keeps its grid, which
// asks it for what the grid needs of its widget; Model() is the grid to fill.
//
// In a panel that is the grids' ProgramGrid::Owner (the grid opens when first shown, so
// choose the style before that):
//   auto* grid = new ProgramGridView(clicks, drag, *this, panel);
//   grid->setGeometry(x, y, 208, 154);
//   grid->Model()->SetStyle(1);
//   // fill: grid->Model()->SetRows(banks, programs); grid->Model()->ResetTopIndex();
// A set of style-0 grids over the banks makes each grid's view with its bank and the set's
// exchange (the bank memory's) and handles LastColumnPressed and ContextMenu.
class ProgramGridView : public QWidget, private ProgramGrid::Widget {
    Q_OBJECT
public:
    // A grid alone that answers to owner.
    ProgramGridView(DoubleClicks& clicks, GridDrag::State& drag, ProgramGrid::Owner& owner, QWidget* parent = nullptr);
    // Grid `index` (its bank) of a set over the banks, sharing the set's exchange.
    ProgramGridView(DoubleClicks& clicks, GridDrag::State& drag, int64_t index, GridDrag::Exchange& exchange,
                    ProgramGrid::Owner& owner, QWidget* parent = nullptr);
    ~ProgramGridView() override;
    ProgramGrid* Model() { return &model_; }
    const ProgramGrid* Model() const { return &model_; }

    // Runs the grid's open step now unless it ran (it also runs when first shown).
    void Open();

    // One row as the grid draws it (also the drag picture).
    static QImage RowPicture(const ProgramGrid::RowLook& look);
    // The whole control as a paint draws it now.
    QImage Grab();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The widget's settings and size for its grid.
    void Connect();
    void SyncSize(); // before the grid works with its size: a hidden widget gets no resize events
    void PaintGrid(QPainter& g);
    void startDrag(const GridDrag::DragItem& item);
    void Invalidate(bool erase) override;
    void SetFocus() override;
    void ClearHelpTag() override;
    void AcceptTextDrop() override;
    void StartDrag(const GridDrag::DragItem& item) override;

    ProgramGrid model_;
    bool opened_ = false;
    bool pressClaimed_ = false;
};
