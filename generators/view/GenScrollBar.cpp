/*
 * Draws a scroll bar and turns presses, drags and wheel turns into one clamped position. Mouse
 * input ends in SetPosition, directly from a drag or through Increase from the wheel, arrows and
 * track; it stores the value, raises Changed and then scrolls the linked list. SetMax works the
 * other way and takes range, height and visibility from that list, so it has to run again after
 * the list's rows or height change. Ratio gives the pixels per position that hit testing, dragging
 * and the vertical track share.
 */
#include "generators/view/GenScrollBar.h"
#include "controls/view/Listbox.h"
#include "generators/ValueCaption.h"
#include "model/view/BundlePictures.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QScrollBar>
#include <cmath>

namespace {
constexpr int64_t ArrowLen = 16;
constexpr int64_t ThumbLen = 42;
}

GenScrollBar::GenScrollBar(QWidget* parent, const ValueCaption* caption, Listbox* linkedList)
    : QWidget(parent), caption_(caption), linkedList_(linkedList)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
}

std::string GenScrollBar::Caption() const { return caption_ ? caption_->Caption(value_) : std::string(); }

float GenScrollBar::Ratio(int64_t length) const
{
    // The thumb can travel the length less two 16-pixel arrows and its own 42 pixels, 74 in all. A
    // bar 174 long with a maximum of 100 moves it one pixel per position.
    return float(double(length - 74) / double(max_));
}

void GenScrollBar::SetPosition(int64_t p, bool redraw)
{
    if (p == value_)
        return;
    if (p < 0)
        p = 0;
    if (p > max_)
        p = max_;
    // Compared again after clamping: at position 100 of 100 a request for 105 becomes 100 and must
    // not raise Changed.
    if (p == value_)
        return;
    value_ = p;
    if (redraw)
        ReDraw(false);
    emit Changed();
    if (linkedList_) {
        // The list may have gained or lost rows since the last call, so the range is renewed
        // before the list is scrolled.
        SetMax(redraw);
        linkedList_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        linkedList_->verticalScrollBar()->setValue(int(value_));
    }
}

void GenScrollBar::SetMax(bool redraw)
{
    if (linkedList_) {
        max_ = linkedList_->ListCount() - 1;
        const int rowHeight = linkedList_->DefaultRowHeight() > 0 ? linkedList_->DefaultRowHeight() : 1;
        const int64_t rows = int64_t(std::trunc(double(linkedList_->height()) / double(rowHeight)));
        // max_ still holds the last row's index here, so the bar shows only when the list has more
        // rows than fit. With 30 rows of 20 pixels in a list 272 high, 13 fit, the bar shows and
        // the range becomes 29 - 13 + 2 = 18.
        setVisible(max_ >= rows);
        max_ = max_ - rows + 2;
        resize(width(), linkedList_->height());
    }
    if (redraw)
        ReDraw(false);
}

void GenScrollBar::ReDraw(bool)
{
    ++redrawRequests_;
    update();
}

void GenScrollBar::Increase(int64_t d)
{
    const int64_t n = value_ + d;
    if (n < 0)
        SetPosition(0, true);
    else if (n > max_)
        SetPosition(max_, true);
    else
        SetPosition(n, true);
}

int64_t GenScrollBar::CalculateTop() const
{
    const int64_t len = orient_ == 0 ? height() : width();
    const float r = Ratio(len);
    return int64_t(std::trunc(double(value_) * double(r) + 16.0));
}

QImage GenScrollBar::FScrollVer() const
{
    int h = height() - 32;
    if (h < 0)
        h = 10;
    QImage img(16, std::max(h, 1), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    if (h == 0)
        return QImage();
    QPainter g(&img);
    g.fillRect(0, 0, 16, h, QColor(0x80, 0x80, 0x80));
    if (auto thumb = BundlePictures::ThumbVer()) {
        const int y = int(std::trunc(double(value_) * double(Ratio(height()))));
        g.drawImage(0, y, *thumb);
    }
    return img;
}

QImage GenScrollBar::FScrollHor() const
{
    int m = width() - 32;
    if (m < 1)
        m = 1;
    QImage img(m, 16, QImage::Format_ARGB32);
    QPainter g(&img);
    g.fillRect(0, 0, m, 16, QColor(0x80, 0x80, 0x80));
    g.setPen(QColor(0x61, 0x61, 0x61));
    g.drawRect(0, 0, m - 1, 15);
    // The track is already 32 shorter than the control, so taking off 42 gives the same travel as
    // Ratio.
    const float r = float(double(m - 42) / double(max_));
    const int x0 = int(std::trunc(double(value_) * double(r)));
    if (auto thumb = BundlePictures::ThumbHor())
        g.drawImage(x0, 0, *thumb);
    const std::string caption = Caption();
    QFont f = font();
    f.setPixelSize(11);
    g.setFont(f);
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    const QString text = QString::fromStdString(caption);
    const int w = QFontMetrics(f).horizontalAdvance(text);
    g.drawText(x0 + int(std::trunc((42.0 - w) / 2.0)), 12, text);
    return img;
}

bool GenScrollBar::MouseDown(int64_t x, int64_t y)
{
    if (linkedList_)
        SetMax(true);
    const int64_t top = CalculateTop();
    const bool vertical = orient_ == 0;
    const int64_t p = vertical ? y : x;
    const int64_t len = vertical ? height() : width();
    const int64_t thick = vertical ? width() : height();
    // The arrows are tested first, each as deep as the bar is thick; the track between them is
    // then split at the thumb's near edge and at its far edge 42 pixels on.
    if (p < thick)
        Increase(vertical ? -largeChange_ : -1);
    else if (len - thick < p)
        Increase(vertical ? largeChange_ : 1);
    else if (p < top)
        Increase(-largeChange_);
    else if (top + ThumbLen < p)
        Increase(largeChange_);
    else
        return true;
    return false;
}

void GenScrollBar::MouseDrag(int64_t x, int64_t y)
{
    const bool vertical = orient_ == 0;
    const int64_t p = vertical ? y : x;
    const int64_t len = vertical ? height() : width();
    // Half the thumb and the leading arrow come off, so the thumb's middle follows the pointer. On
    // a bar 174 long with a maximum of 100, a drag to 87 gives 50.
    const float q = float(p - 21 - 16);
    const float r = Ratio(len);
    const float v = q / r;
    SetPosition(int64_t(std::trunc(v)), true);
}

bool GenScrollBar::MouseWheel(int64_t, int64_t dy)
{
    if (dy < 0)
        Increase(1);
    else if (dy > 0)
        Increase(-1);
    return false;
}

void GenScrollBar::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (orient_ == 0) {
        auto top = BundlePictures::TopVer();
        if (!top)
            return;
        g.drawImage(0, 0, *top);
        auto bottom = BundlePictures::BottomVer();
        if (!bottom)
            return;
        g.drawImage(0, height() - int(ArrowLen), *bottom);
        g.drawImage(0, 16, FScrollVer());
    } else {
        auto left = BundlePictures::LeftHor();
        if (!left)
            return;
        g.drawImage(0, 0, *left);
        auto right = BundlePictures::RightHor();
        if (!right)
            return;
        g.drawImage(width() - int(ArrowLen), 0, *right);
        g.drawImage(16, 0, FScrollHor());
    }
}

void GenScrollBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    // A press on an arrow or the track has made its step by now and leaves dragging_ off, so
    // moving the mouse afterwards does nothing.
    dragging_ = MouseDown(int64_t(e->position().x()), int64_t(e->position().y()));
}

void GenScrollBar::mouseMoveEvent(QMouseEvent* e)
{
    if (dragging_)
        MouseDrag(int64_t(e->position().x()), int64_t(e->position().y()));
}

void GenScrollBar::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

void GenScrollBar::wheelEvent(QWheelEvent* e)
{
    // Turning toward the user (negative angle) moves down the list, as a negative delta does.
    MouseWheel(0, e->angleDelta().y() < 0 ? -1 : (e->angleDelta().y() > 0 ? 1 : 0));
    e->accept();
}
