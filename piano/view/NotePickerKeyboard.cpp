/*
 * Maps points to keys and keys to pictures for a fixed keyboard in which an octave is 63 pixels
 * wide. PianoZone and SetValue store the located key's left edge and picture kind, and PaintKey
 * relies on them, so one of the two must run first. A press marks its key in held_, and the
 * release sends KeyOFF for the marked keys. Each paint starts from the picture of the whole
 * keyboard and lays the held keys over it.
 */
#include "piano/view/NotePickerKeyboard.h"
#include "model/view/BundlePictures.h"
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {
struct KeyShape {
    int Pitch;
    int Left;     // left edge within the octave
    int Kind;     // picture kind
    int HitFirst; // hit columns within the octave
    int HitLast;
};
// Black keys in the order they are tested, then the white keys.
constexpr KeyShape black[] = {{1, 6, 1, 6, 13}, {3, 15, 1, 15, 22}, {6, 33, 1, 33, 40}, {8, 42, 1, 42, 49}, {10, 51, 1, 51, 58}};
// Neighbouring white keys share a border column, and the first match wins: offset 9 belongs to
// pitch 0, not to pitch 2.
constexpr KeyShape white[] = {{0, 0, 0, 0, 9},     {2, 9, 2, 9, 18},   {4, 18, 3, 18, 27}, {5, 27, 0, 27, 36},
                              {7, 36, 2, 36, 45}, {9, 45, 2, 45, 54}, {11, 54, 3, 54, 63}};
// The same left edges as in the two tables above, indexed by pitch class; they have to change
// together.
constexpr int leftEdge[12] = {0, 6, 9, 15, 18, 27, 33, 36, 42, 45, 51, 54};
// Picture kinds by pitch class, matching the Kind fields above.
constexpr int kindOf[12] = {0, 1, 2, 1, 3, 0, 1, 2, 1, 2, 1, 3};
constexpr int OctaveWidth = 63;
constexpr int BlackRows = 29;

BundlePicture PictureOf(int kind)
{
    switch (kind) {
    case 0: return BundlePictures::KeyGc();
    case 1: return BundlePictures::KeyGs();
    case 2: return BundlePictures::KeyGd();
    case 3: return BundlePictures::KeyGb();
    default: return nullptr;
    }
}
}

NotePickerKeyboard::NotePickerKeyboard(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers the whole widget with the buffer, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends moves only while a button is held, and ShowKey depends on moves
    // without one.
    setMouseTracking(true);
    setGeometry(0, 0, 676, 48);
    // Open: the shared cross-hair cursor; the bundle holds none, so the pointer stays the standard one.
    if (const QCursor* cross = BundlePictures::MousePointerCross())
        setCursor(*cross);
    buff_ = QImage(width(), height(), QImage::Format_ARGB32_Premultiplied);
    buff_.fill(Qt::black);
}

// At x 200 the octave is 3 and the offset 11. At y 10 that hits the black key of columns 6 to 13,
// giving key 37 with left edge 195; at y 35, below the black keys, it is the white key 38 with
// left edge 198. At x 676 the result is past 127, so callers check the upper limit.
int NotePickerKeyboard::PianoZone(int x, int y)
{
    if (x < 0 || x > 676)
        return -1;
    const int octave = x / OctaveWidth;
    const int offset = x - OctaveWidth * octave;
    const KeyShape* found = nullptr;
    if (y < BlackRows)
        for (const KeyShape& k : black)
            if (offset >= k.HitFirst && offset <= k.HitLast) {
                found = &k;
                break;
            }
    if (!found)
        for (const KeyShape& k : white)
            if (offset >= k.HitFirst && offset <= k.HitLast) {
                found = &k;
                break;
            }
    if (!found)
        return -1;
    keyLeft_ = OctaveWidth * octave + found->Left;
    keyKind_ = found->Kind;
    return 12 * octave + found->Pitch;
}

void NotePickerKeyboard::DrawKind(QImage& into, int kind, int x)
{
    const BundlePicture pic = PictureOf(kind);
    if (!pic || pic->isNull())
        return;
    QPainter g(&into);
    g.drawImage(x, 0, *pic);
}

// The argument is not used: what gets drawn is the key last located, at keyLeft_ with the picture
// of keyKind_.
void NotePickerKeyboard::PaintKey(int)
{
    const BundlePicture pic = PictureOf(keyKind_);
    if (pic && !pic->isNull()) {
        DrawKind(buff_, keyKind_, keyLeft_);
        update(keyLeft_, 0, pic->width(), pic->height());
    }
}

void NotePickerKeyboard::SetValue(int key)
{
    if (key == value_)
        return;
    value_ = key;
    // Key 61 is octave 5, pitch 1, which gives the left edge 315 + 6 = 321 and the black key's
    // picture.
    const int octave = key / 12;
    const int pitch = key - 12 * octave;
    if (pitch < 0 || pitch > 11)
        return;
    keyLeft_ = OctaveWidth * octave + leftEdge[pitch];
    keyKind_ = kindOf[pitch];
}

bool NotePickerKeyboard::EventMouseDown(int x, int y)
{
    // A press at the x of the press before is not taken (a repeated click in place).
    if (x == lastPressX_)
        return false;
    // Stored before the key is checked, so a press that hits no valid key also counts as the press
    // before.
    lastPressX_ = x;
    const int key = PianoZone(x, y);
    if (key < 0 || key > 127)
        return false;
    value_ = key;
    held_[size_t(key)] = true;
    PaintKey(key);
    emit KeyON(key);
    return true;
}

void NotePickerKeyboard::EventMouseUp()
{
    for (int key = 0; key <= 127; ++key)
        if (held_[size_t(key)]) {
            emit KeyOFF(key);
            held_[size_t(key)] = false;
        }
    update();
    // No press has a negative x inside the widget, so after a release the same spot can be pressed
    // again.
    lastPressX_ = -1;
}

void NotePickerKeyboard::EventMouseMove(int x, int y)
{
    const int key = PianoZone(x, y);
    // Reported only when the key changes, not for each pixel moved. Outside the keys the last one
    // reported is kept.
    if (key >= 0 && key <= 127 && key != shownKey_) {
        shownKey_ = key;
        emit ShowKey(key);
    }
}

void NotePickerKeyboard::paintEvent(QPaintEvent*)
{
    {
        // The inner block ends this painter before DrawKind opens its own, as an image can have
        // only one active painter at a time.
        QPainter g(&buff_);
        if (const BundlePicture all = BundlePictures::OctaveLG127(); all && !all->isNull())
            g.drawImage(0, 0, *all);
    }
    for (int key = 0; key <= 127; ++key)
        if (held_[size_t(key)])
            DrawKind(buff_, kindOf[key % 12], OctaveWidth * (key / 12) + leftEdge[key % 12]);
    QPainter p(this);
    p.drawImage(0, 0, buff_);
}

void NotePickerKeyboard::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The position is tried only for the left button; mouseReleaseEvent acts only if this press
    // was taken.
    pressTaken_ = event->button() == Qt::LeftButton && EventMouseDown(at.x(), at.y());
    event->setAccepted(pressTaken_);
}

void NotePickerKeyboard::mouseReleaseEvent(QMouseEvent*)
{
    if (!pressTaken_)
        return;
    pressTaken_ = false;
    EventMouseUp();
}

void NotePickerKeyboard::mouseMoveEvent(QMouseEvent* event)
{
    // A move with a button held is a drag and must not change the key shown.
    if (event->buttons() != Qt::NoButton)
        return;
    const QPoint at = event->position().toPoint();
    EventMouseMove(at.x(), at.y());
}
