/*
 * Shows the playable keyboard from an offscreen image and passes left-button presses, drags and
 * releases to keys_. The control draws back through the Surface calls: DrawKey changes only the
 * image, while ReDrawKey asks Qt to repaint that key's rectangle. Each paint has the control paint
 * its keys again before the image is copied to the screen, so the image need not survive a resize.
 */
#include "piano/view/GrandPianoView.h"
#include "piano/view/PianoPictures.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {
const char* const upName[12] = {"key_Cu.png", "key_Su.bmp", "key_Du.png", "key_Su.bmp", "key_Eu.png", "key_Fu.png",
                                "key_Su.bmp", "key_Gu.png", "key_Su.bmp", "key_Au.png", "key_Su.bmp", "key_Bu.png"};
const char* const downName[12] = {"key_Cd.png", "key_Sd.bmp", "key_Dd.png", "key_Sd.bmp", "key_Ed.png", "key_Fd.png",
                                  "key_Sd.bmp", "key_Gd.png", "key_Sd.bmp", "key_Ad.png", "key_Sd.bmp", "key_Bd.png"};
constexpr int KeyHeight = 94;
constexpr int BlackWidth = 11;

// Measures the picture of the unpressed key for both states, and falls back to fixed sizes by key
// colour when that picture is missing.
QSize KeySize(int pitchClass)
{
    const bool black = PianoKeyboard::IsBlack(pitchClass);
    PianoPictures::Picture pic = PianoPictures::Get(upName[pitchClass]);
    if (pic && !pic->isNull())
        return pic->size();
    return black ? QSize(BlackWidth, PianoKeyboard::BlackRows) : QSize(PianoKeyboard::WhiteWidth, KeyHeight);
}
}

GrandPianoView::GrandPianoView(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void GrandPianoView::DrawPicture(QPainter& p, int key, bool pressed)
{
    const int k = keys_.PitchClass(key);
    const int left = keys_.KeyLeft(key);
    PianoPictures::Picture pic = PianoPictures::Get(pressed ? downName[k] : upName[k]);
    if (pic && !pic->isNull()) {
        p.drawImage(QPoint(left, 0), *pic);
        return;
    }
    // Without the pictures: plain keys, the black keys drawn again over a white one.
    const QSize s = KeySize(k);
    if (PianoKeyboard::IsBlack(k)) {
        p.fillRect(QRect(QPoint(left, 0), s), pressed ? QColor(0xf0, 0x8a, 0x2a) : QColor(0x10, 0x10, 0x12));
        return;
    }
    p.fillRect(QRect(QPoint(left, 0), s), pressed ? QColor(0xff, 0xc4, 0x82) : QColor(0xf2, 0xee, 0xe2));
    p.fillRect(QRect(left + s.width() - 1, 0, 1, s.height()), QColor(0x3c, 0x3c, 0x40));
    // Filling a white key's whole rectangle also covers the parts of the black keys that overlap
    // it. The recursion goes one level deep, because a black key returns before reaching this
    // loop.
    for (int neighbour : {key - 1, key + 1})
        if (neighbour >= 0 && neighbour <= 127 && PianoKeyboard::IsBlack(keys_.PitchClass(neighbour)))
            DrawPicture(p, neighbour, keys_.KeyOn(neighbour));
}

void GrandPianoView::DrawKey(int key, bool pressed)
{
    // There is no image before the first resize, and a painter cannot work on a null one.
    if (buff_.isNull())
        return;
    QPainter p(&buff_);
    DrawPicture(p, key, pressed);
}

void GrandPianoView::ReDrawKey(int key)
{
    const QSize s = KeySize(keys_.PitchClass(key));
    update(QRect(QPoint(keys_.KeyLeft(key), 0), s));
}

void GrandPianoView::resizeEvent(QResizeEvent*)
{
    // The buffer follows the width, so keys uncovered by widening are shown.
    keys_.SetWidth(width());
    // A new image loses the drawn keys; the next paintEvent draws them again. The fill is what
    // shows where no key reaches.
    buff_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    buff_.fill(QColor(0x29, 0x29, 0x29));
}

void GrandPianoView::paintEvent(QPaintEvent*)
{
    if (buff_.isNull())
        return;
    // Must come before the copy below, since it is what brings the image up to date.
    keys_.PaintKeyALL();
    QPainter p(this);
    p.drawImage(QPoint(0, 0), buff_);
}

void GrandPianoView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint pos = e->position().toPoint();
    // Remembers whether the control took the press, so that drags and the release of a refused
    // press are not passed on. A refused press is ignored and goes to the parent widget.
    pressTaken_ = keys_.EventMouseDown(pos.x(), pos.y());
    if (!pressTaken_)
        e->ignore();
}

void GrandPianoView::mouseMoveEvent(QMouseEvent* e)
{
    if (!pressTaken_)
        return;
    const QPoint pos = e->position().toPoint();
    keys_.EventMouseDrag(pos.x(), pos.y());
}

void GrandPianoView::mouseReleaseEvent(QMouseEvent* e)
{
    // Releasing another button during a drag leaves the held key alone.
    if (!pressTaken_ || e->button() != Qt::LeftButton)
        return;
    pressTaken_ = false;
    keys_.EventMouseUp();
}
