/*
 * Shows the model's ports in a list whose items are empty; a delegate asks the model for the look
 * of a row and paints it. A row chosen by the user goes to SetListIndex, and a press on the row
 * already chosen goes to Click. In the other direction the model's redraw callback runs Sync,
 * which adjusts row count and selection, with syncing_ set so that these changes are not taken for
 * the user's.
 */
#include "midi/view/PortListView.h"
#include "model/view/EditorFonts.h"
#include "model/view/DrawnText.h"
#include "model/view/BundlePictures.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyledItemDelegate>

namespace {
class RowDelegate : public QStyledItemDelegate {
public:
    RowDelegate(PortList* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        // The list can hold more rows than the model until Sync has run; such a row stays
        // unpainted.
        if (row >= model_->RowCount())
            return;
        // PaintRow moves the origin and sets a clip; without the restore both would carry over to
        // the next row.
        g->save();
        PortListView::PaintRow(*g, option.rect, model_->RowDraw(model_->ListIndex() == row, row));
        g->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {100, PortList::RowHeight}; }

private:
    PortList* model_;
};
}

PortListView::PortListView(PortList* model, QWidget* parent) : QListWidget(parent), model_(model)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragEnabled(false);
    // Holds because sizeHint gives the same size for each row; it lets the list skip measuring
    // them one by one.
    setUniformItemSizes(true);
    setItemDelegate(new RowDelegate(model_, this));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor::fromRgb(PortList::EmptyColour));
    setPalette(pal);
    QFont f = EditorFonts::Named("System");
    f.setPixelSize(12);
    setFont(f);
    model_->OnRedraw([this] { Sync(); });
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_)
            model_->SetListIndex(row);
    });
    Sync();
}

// The callback captures this view, so it must not outlive it.
PortListView::~PortListView() { model_->OnRedraw(nullptr); }

void PortListView::mousePressEvent(QMouseEvent* event)
{
    // Read before the base class handles the press, which can already move the choice. With row 2
    // chosen, a press on row 3 leaves before at 2 and Click is skipped, while a press on row 2
    // matches and runs it.
    const int before = model_->ListIndex();
    QListWidget::mousePressEvent(event);
    // A click on another row reaches the model as a changed row; one on the chosen row
    // changes nothing in the list but still opens its port.
    const int row = indexAt(event->position().toPoint()).row();
    // A press below the last row gives -1 and is ignored.
    if (row >= 0 && row == before && model_->ListIndex() == row)
        model_->Click(row);
}

void PortListView::Sync()
{
    // Clearing the list and setting the current row both raise currentRowChanged, which would
    // write a passing choice into the model.
    syncing_ = true;
    // Comparing the counts is enough: a changed name needs no new item, just the repaint at the
    // end.
    if (count() != model_->RowCount()) {
        clear();
        for (int i = 0; i < model_->RowCount(); ++i)
            addItem(QString()); // the name lives in the model
    }
    if (currentRow() != model_->ListIndex()) {
        if (model_->ListIndex() < 0) {
            setCurrentRow(-1);
            // Having no current row does not by itself guarantee that the highlight is gone, so
            // the selection is cleared too.
            clearSelection();
        } else {
            setCurrentRow(model_->ListIndex());
        }
    }
    syncing_ = false;
    viewport()->update();
}

void PortListView::PaintRow(QPainter& g, const QRect& cell, const PortList::RowLook& look)
{
    const int W = cell.width(), H = cell.height();
    // From here on drawing is relative to the row's corner, so the rectangles given to
    // DrawnText::Note add the cell's position back.
    g.translate(cell.topLeft());
    g.setClipRect(QRect(0, 0, W, H));
    if (look.Picture) {
        // Without the picture the row is filled with black instead.
        const BundlePicture strip = BundlePictures::MoLcdSm();
        if (strip && !strip->isNull())
            BundlePictures::Draw(g, QRectF(0, 0, W, H), strip, QRectF(0, 0, 240, H));
        else
            g.fillRect(0, 0, W, H, QColor::fromRgb(0x000000));
    } else {
        g.fillRect(0, 0, W, H, QColor::fromRgb(look.Background));
    }
    QFont f = EditorFonts::Named("System");
    f.setPixelSize(12);
    f.setBold(look.Bold);
    g.setFont(f);
    g.setPen(QColor::fromRgb(look.NumberColour));
    g.drawText(QPointF(4, 15), QString::fromStdString(look.Number));
    // The cast gives null when the painter draws on something other than a widget, such as an
    // image.
    DrawnText::Note(dynamic_cast<const QWidget*>(g.device()), QRect(cell.x() + 4, cell.y(), 26, H), QString::fromStdString(look.Number), f);
    g.setPen(QColor::fromRgb(look.NameColour));
    g.drawText(QPointF(30, 15), QString::fromStdString(look.Name));
    DrawnText::Note(dynamic_cast<const QWidget*>(g.device()), QRect(cell.x() + 30, cell.y(), W - 30, H), QString::fromStdString(look.Name), f);
    g.setPen(QColor::fromRgb(look.Separator));
    // The last pixel line of the row; a line at H would fall outside the clip.
    g.drawLine(0, H - 1, W, H - 1);
}
