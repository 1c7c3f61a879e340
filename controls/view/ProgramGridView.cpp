/*
 * Connects a list model to a Qt widget: events go to model_ with whole pixel positions, and the
 * looks it returns are painted. The model is given this widget at construction and asks back
 * through the private overrides, such as Invalidate and StartDrag. Open passes on the size and
 * then opens the model once, normally at the first show. pressClaimed_ ties a press to its drags
 * and release, and is dropped when a platform drag takes over the mouse.
 */
#include "controls/view/ProgramGridView.h"

#include "model/view/BundlePictures.h"
#include "controls/view/ZeltDraw.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
// Rounding down rather than toward zero turns -0.5 into -1, so a point just left of the widget
// isn't taken for pixel 0.
int64_t PixelX(const QPointF& p) { return int64_t(std::floor(p.x())); }
int64_t PixelY(const QPointF& p) { return int64_t(std::floor(p.y())); }

// The platform's contextual press: the secondary button, or on macOS the primary one with
// Control held.
bool IsContextual(const QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        return true;
#ifdef Q_OS_MACOS
    return e->button() == Qt::LeftButton && (e->modifiers() & Qt::MetaModifier);
#else
    return false;
#endif
}

// Option (Alt), Shift or Command (Control outside macOS) held right now.
bool DragKeysDown()
{
    // Asks for the state of the keys at this moment instead of at the last event. On macOS Qt
    // reports Command as ControlModifier and the Control key as MetaModifier.
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    return m & (Qt::AltModifier | Qt::ShiftModifier | Qt::ControlModifier);
}
}

ProgramGridView::ProgramGridView(DoubleClicks& clicks, GridDrag::State& drag, ProgramGrid::Owner& owner,
                                 QWidget* parent)
    : QWidget(parent), model_(clicks, drag, owner, *this)
{
    Connect();
}

ProgramGridView::ProgramGridView(DoubleClicks& clicks, GridDrag::State& drag, int64_t index, GridDrag::Exchange& exchange,
                                 ProgramGrid::Owner& owner, QWidget* parent)
    : QWidget(parent), model_(clicks, drag, index, exchange, owner, *this)
{
    Connect();
}

void ProgramGridView::Connect()
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::TabFocus); // a press takes the focus itself, after the double-click test
    setMouseTracking(true);
    model_.SetSize(width(), height());
}

ProgramGridView::~ProgramGridView() = default;

void ProgramGridView::Invalidate(bool) { update(); }

void ProgramGridView::SetFocus() { setFocus(Qt::MouseFocusReason); }

void ProgramGridView::ClearHelpTag() { setToolTip(QString()); }

void ProgramGridView::AcceptTextDrop() { setAcceptDrops(true); }

void ProgramGridView::StartDrag(const GridDrag::DragItem& item) { startDrag(item); }

void ProgramGridView::SyncSize()
{
    model_.SetSize(width(), height());
}

void ProgramGridView::Open()
{
    SyncSize();
    if (opened_)
        return;
    // Set before the call so that a show event raised while the model opens can't open it twice.
    opened_ = true;
    model_.EventOpen();
}

void ProgramGridView::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Open();
}

void ProgramGridView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    SyncSize();
}

// ---- Painting ----

QImage ProgramGridView::RowPicture(const ProgramGrid::RowLook& look)
{
    // At least 1 by 1, since a painter can't draw on an empty image.
    const int w = int(std::max<int64_t>(look.Width, 1)), h = int(std::max<int64_t>(look.Height, 1));
    QImage p = ZeltDraw::NewPicture(w, h);
    QPainter g(&p);
    g.setRenderHint(QPainter::TextAntialiasing);
    if (look.Selected) {
        g.fillRect(0, 0, w, h, ZeltDraw::Rgb(look.Background));
    } else {
        // The 208 by 45 strip is stretched to the row's size; without it the row is plain black.
        const BundlePicture strip = BundlePictures::Plistrow();
        if (strip && !strip->isNull())
            g.drawImage(QRectF(0, 0, w, h), *strip, QRectF(0, 0, 208, 45));
        else
            g.fillRect(0, 0, w, h, ZeltDraw::Rgb(0x000000));
    }
    for (const auto& cell : look.Cells) {
        g.setFont(ZeltDraw::SystemFont(&p, double(cell.Size), cell.Bold));
        g.setPen(ZeltDraw::Rgb(cell.Colour));
        g.drawText(QPointF(double(cell.Left), double(cell.Baseline)), ZeltDraw::Text(cell.Text));
    }
    if (look.Separator) {
        g.setPen(ZeltDraw::Rgb(look.SeparatorColour));
        g.drawLine(0, h - 1, w, h - 1);
    }
    return p;
}

void ProgramGridView::PaintGrid(QPainter& g)
{
    SyncSize();
    const ProgramGrid::PaintLook look = model_.RePaint();
    if (!look.Paint)
        return;
    const int W = width(), H = height();
    const auto& list = look.List;
    QImage LIST = ZeltDraw::NewPicture(int(list.Width), int(list.Height));
    {
        // The list is built in its own image so that rows reaching past its edges are cut off
        // there. The block ends this painter before LIST is drawn into the widget.
        QPainter l(&LIST);
        for (const auto& [row, y] : list.Rows)
            l.drawImage(QPoint(0, int(y)), RowPicture(model_.FDrawRow(row)));
        auto frame = [&] {
            if (!list.Frame)
                return;
            l.setPen(ZeltDraw::Rgb(list.FrameColour));
            l.setBrush(Qt::NoBrush);
            // A one-pixel outline covers one more column and row than its rectangle, hence the -
            // 1: at width 192 it runs from 0 to 191.
            l.drawRect(QRect(0, 0, int(list.Width) - 1, int(list.Height) - 1));
        };
        auto fill = [&] {
            if (list.Fill)
                l.fillRect(QRect(0, int(list.FillTop), int(list.Width), int(list.Height - list.FillTop)),
                           ZeltDraw::Rgb(list.FillColour));
        };
        // The fill spans the full width from FillTop down, so drawing it second covers the frame
        // there, and drawing it first leaves the frame whole.
        if (list.FrameFirst) {
            frame();
            fill();
        } else {
            fill();
            frame();
        }
    }
    g.drawImage(QPoint(0, 0), LIST);
    // In a widget of 208 by 154 the bar sits at x = 192, with the top picture at y = 0, the track
    // from 16 and the bottom picture at 138. ThumbTop counts from the top of the track.
    if (look.Track) {
        const int th = int(std::max<int64_t>(look.Track->Height, 1));
        QImage SLD(16, th, QImage::Format_ARGB32_Premultiplied);
        SLD.fill(ZeltDraw::Rgb(ProgramGrid::TrackColour));
        QPainter s(&SLD);
        s.setPen(ZeltDraw::Rgb(ProgramGrid::TrackFrame));
        s.drawRect(QRect(0, 0, 15, th - 1));
        const BundlePicture thumb = BundlePictures::ThumbVer();
        if (thumb && !thumb->isNull())
            s.drawImage(QPoint(0, int(look.Track->ThumbTop)), *thumb);
        s.end();
        g.drawImage(QPoint(W - 16, 16), SLD);
    }
    if (const BundlePicture top = BundlePictures::TopVer(); top && !top->isNull())
        g.drawImage(QPoint(W - 16, 0), *top);
    if (const BundlePicture bottom = BundlePictures::BottomVer(); bottom && !bottom->isNull())
        g.drawImage(QPoint(W - 16, H - 16), *bottom);
}

void ProgramGridView::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    PaintGrid(g);
}

QImage ProgramGridView::Grab()
{
    QImage img = ZeltDraw::NewPicture(width(), height());
    QPainter g(&img);
    PaintGrid(g);
    return img;
}

// ---- Mouse, wheel and keys ----

void ProgramGridView::mousePressEvent(QMouseEvent* e)
{
    SyncSize();
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) {
        e->ignore();
        return;
    }
    const QPointF p = e->position();
    // The model's answer decides whether the moves and the release of this press are passed to it.
    pressClaimed_ = model_.EventMouseDown(PixelX(p), PixelY(p), IsContextual(e), DragKeysDown());
}

void ProgramGridView::mouseMoveEvent(QMouseEvent* e)
{
    SyncSize();
    const QPointF p = e->position();
    // Moves with no button down arrive only because Connect turns mouse tracking on. Moves with a
    // button down are dropped unless the press was claimed.
    if (e->buttons() == Qt::NoButton)
        model_.EventMouseMove(PixelX(p), PixelY(p));
    else if (pressClaimed_)
        model_.EventMouseDrag(PixelX(p), PixelY(p));
}

void ProgramGridView::mouseReleaseEvent(QMouseEvent* e)
{
    if (!pressClaimed_)
        return;
    pressClaimed_ = false;
    const QPointF p = e->position();
    model_.EventMouseUp(PixelX(p), PixelY(p));
}

void ProgramGridView::wheelEvent(QWheelEvent* e)
{
    SyncSize();
    // The wheel turned toward the user scrolls toward the end of the list.
    const QPoint d = e->angleDelta();
    const QPointF p = e->position();
    if (model_.EventMouseWheel(PixelX(p), PixelY(p), -d.x(), -d.y()))
        e->accept();
    else
        e->ignore();
}

void ProgramGridView::keyPressEvent(QKeyEvent* e)
{
    SyncSize();
    std::string key;
    // Qt gives the arrow keys no text, so they are sent as the characters 28 to 31. Other keys
    // send what they type, which is an empty string for Shift alone.
    switch (e->key()) {
    case Qt::Key_Left: key = std::string(1, char(28)); break;
    case Qt::Key_Right: key = std::string(1, char(29)); break;
    case Qt::Key_Up: key = std::string(1, char(30)); break;
    case Qt::Key_Down: key = std::string(1, char(31)); break;
    default: key = e->text().toStdString(); break;
    }
    if (model_.EventKeyDown(key))
        e->accept();
    else
        e->ignore(); // the window plays it
}

// ---- Row drag ----

void ProgramGridView::startDrag(const GridDrag::DragItem& item)
{
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(item.Text));
    // The drag object takes ownership of the data, so nothing here deletes it.
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(RowPicture(model_.FDrawRow(item.Row))));
    drag->setHotSpot(QPoint(0, 0));
    pressClaimed_ = false; // the platform takes the mouse until the drop
    // Returns when the drag has ended, so a claim still set here would stay set all through it.
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void ProgramGridView::dragEnterEvent(QDragEnterEvent* e)
{
    SyncSize();
    if (!e->mimeData()->hasText())
        return;
    const QPointF p = e->position();
    // The answer is inverted: false from EventDragOver accepts the drag. Qt sends no moves and no
    // drop to a widget that hasn't accepted the enter event.
    if (!model_.EventDragOver(PixelX(p), PixelY(p), e->mimeData()->text().toStdString()))
        e->acceptProposedAction();
}

void ProgramGridView::dragMoveEvent(QDragMoveEvent* e)
{
    SyncSize();
    if (!e->mimeData()->hasText())
        return;
    const QPointF p = e->position();
    if (!model_.EventDragOver(PixelX(p), PixelY(p), e->mimeData()->text().toStdString()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void ProgramGridView::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText())
        return;
    // The drop passes on only the text; the drag's pointer position reached the model earlier,
    // through EventDragOver.
    model_.EventDropObject(e->mimeData()->text().toStdString());
    e->acceptProposedAction();
}
