/*
 * Paints a wheel as a track with a thumb and sends left-button drags to wheel_ as vertical
 * positions. The wheel asks for repaints through the handler set in the constructor, and
 * paintEvent reads the thumb's place back from it. Open must run before use, because it gives the
 * wheel the track and thumb heights.
 */
#include "piano/view/PianoWheelView.h"
#include <utility>
#include "piano/view/PianoPictures.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {
// Sizes used when the pictures are missing.
const QSize TrackSize(19, 90);
const QSize ThumbSize(11, 16);

QSize SizeOf(const PianoPictures::Picture& pic, QSize fallback)
{
    return pic && !pic->isNull() ? pic->size() : fallback;
}
}

PianoWheelView::PianoWheelView(PianoWheel& wheel, QWidget* parent, std::function<void()> mouseUp)
    : QWidget(parent), wheel_(wheel), mouseUp_(std::move(mouseUp))
{
    // The handler refers to this view, so the wheel must not call it once the view is gone.
    wheel_.OnReDraw([this] { update(); });
}

void PianoWheelView::Open()
{
    const QSize track = SizeOf(PianoPictures::Get("SliderVBlue.bmp"), TrackSize);
    const QSize thumb = SizeOf(PianoPictures::Get("ThumbBlue.bmp"), ThumbSize);
    resize(track);
    // The same heights that paintEvent draws, whether from pictures or fallbacks, so the thumb and
    // the mouse share one scale.
    wheel_.EventOpen(track.height(), thumb.height());
}

void PianoWheelView::paintEvent(QPaintEvent*)
{
    QImage pic(size(), QImage::Format_ARGB32_Premultiplied);
    pic.fill(QColor(0x29, 0x29, 0x29));
    {
        QPainter g(&pic);
        const PianoPictures::Picture track = PianoPictures::Get("SliderVBlue.bmp");
        const PianoPictures::Picture thumb = PianoPictures::Get("ThumbBlue.bmp");
        if (track && !track->isNull())
            g.drawImage(QPoint(0, 0), *track);
        else
            g.fillRect(QRect(QPoint(0, 0), TrackSize), QColor(0x0a, 0x0b, 0x0d));
        const int top = wheel_.ThumbTop();
        // The fallback thumb, 11 wide in a track of 19, leaves 4 pixels on each side.
        if (thumb && !thumb->isNull())
            g.drawImage(QPoint(4, top), *thumb);
        else
            g.fillRect(QRect(QPoint(4, top), ThumbSize), QColor(0x4a, 0x9d, 0xd8));
    }
    QPainter p(this);
    p.drawImage(QPoint(0, 0), pic);
}

// Accepting the press keeps it from the parent; the value changes only with a drag.
void PianoWheelView::mousePressEvent(QMouseEvent* e) { e->accept(); }

void PianoWheelView::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton)
        wheel_.EventMouseDrag(int(e->position().y()));
}

void PianoWheelView::mouseReleaseEvent(QMouseEvent*)
{
    if (mouseUp_)
        mouseUp_();
}

// Ignored, so that the parent widget gets the event.
void PianoWheelView::wheelEvent(QWheelEvent* e) { e->ignore(); }
