/*
 * Draws a piano keyboard, finds the key under the mouse and signals when that key goes down or up.
 * KeyRect holds the geometry for both painting and hit testing, so a key is pressed exactly where
 * it is drawn. The held flags are shared by the mouse handlers and by PaintKeyDN and PaintKeyUP,
 * so a mouse release also ends keys that were marked held from outside.
 */
#include "sequencer/view/SeqEditPiano.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {
constexpr int WhiteWidth = SeqEditPiano::OctaveWidth / 7; // 18
constexpr int BlackWidth = 11;
constexpr int BlackHeight = 56;
// Position of each key of an octave among the seven white keys (black keys: the white
// key they follow).
constexpr int whiteSlot[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
}

SeqEditPiano::SeqEditPiano(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

bool SeqEditPiano::IsBlack(int key)
{
    // The second modulo brings negative keys into 0 to 11: -2 gives 10, a black key.
    const int k = ((key % 12) + 12) % 12;
    return k == 1 || k == 3 || k == 6 || k == 8 || k == 10;
}

QRect SeqEditPiano::KeyRect(int key) const
{
    if (key < 0 || key >= Keys)
        return {};
    const int octave = key / 12, k = key % 12;
    const int x = octave * OctaveWidth + whiteSlot[k] * WhiteWidth;
    // A black key is centred on the right edge of the white key it follows: key 13 starts at 126 +
    // 18 - 5 = 139 and is 11 pixels wide.
    if (IsBlack(key))
        return {x + WhiteWidth - BlackWidth / 2, 0, BlackWidth, BlackHeight};
    return {x, 0, WhiteWidth, KeyHeight};
}

int SeqEditPiano::KeyAt(QPoint p) const
{
    if (p.y() < 0 || p.y() >= KeyHeight)
        return -1;
    // Black keys lie over the white ones, so they must be tried first.
    for (int key = 0; key < Keys; ++key)
        if (IsBlack(key) && KeyRect(key).contains(p))
            return key;
    for (int key = 0; key < Keys; ++key)
        if (!IsBlack(key) && KeyRect(key).contains(p))
            return key;
    return -1;
}

void SeqEditPiano::PaintKeyDN(int key)
{
    if (key < 0 || key >= Keys)
        return;
    held_[size_t(key)] = true;
    update(KeyRect(key));
}

void SeqEditPiano::PaintKeyUP(int key)
{
    if (key < 0 || key >= Keys)
        return;
    held_[size_t(key)] = false;
    update(KeyRect(key).adjusted(-BlackWidth, 0, BlackWidth, 0));
}

void SeqEditPiano::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int key = 0; key < Keys; ++key)
        if (!IsBlack(key)) {
            const QRect r = KeyRect(key);
            p.fillRect(r, held_[size_t(key)] ? QColor(0x9F, 0xC4, 0xEA) : QColor(0xF4, 0xF4, 0xF0));
            p.setPen(QColor(0x40, 0x40, 0x40));
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    for (int key = 0; key < Keys; ++key)
        if (IsBlack(key))
            p.fillRect(KeyRect(key), held_[size_t(key)] ? QColor(0x3D, 0x6A, 0x9A) : QColor(0x18, 0x18, 0x18));
}

void SeqEditPiano::mousePressEvent(QMouseEvent* e)
{
    const int key = KeyAt(e->position().toPoint());
    if (key < 0 || key == lastKey_)
        return;
    // The key is marked after the signal, so it ends up drawn held even if a KeyOn handler
    // released it.
    emit KeyOn(key);
    held_[size_t(key)] = true;
    lastKey_ = key;
    update();
}

void SeqEditPiano::mouseReleaseEvent(QMouseEvent*)
{
    for (int key = 0; key < Keys; ++key)
        if (held_[size_t(key)]) {
            held_[size_t(key)] = false;
            emit KeyOff(key);
        }
    lastKey_ = -1;
    update();
}
