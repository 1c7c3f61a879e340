#include "controls/view/FrameUpdates.h"
#include "controls/view/WindowSight.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QBackingStore>
#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace FrameUpdates {
namespace {
// What of a widget is marked: a rectangle, or a region once it is more than one (a region
// costs an allocation, and a control or a status line marks one rectangle).
struct Mark {
    QPointer<QWidget> Widget;
    QRect Rect;   // while one rectangle is marked
    QRegion More; // once more are (Rect is then left unused)
    bool Whole;   // all of the widget
    Pixels* Source;
    void Update() const { Whole ? Widget->update() : !More.isEmpty() ? Widget->update(More) : Widget->update(Rect); }
    void Add(const QRect& rect)
    {
        if (!More.isEmpty()) {
            More += rect;
        } else if (Rect.isEmpty()) {
            Rect = rect;
        } else if (rect != Rect && !rect.isEmpty()) {
            More = QRegion(Rect);
            More += rect;
        }
    }
};

// Where part of widget lies in its window, when nothing else is drawn over it there and the
// widget draws it: false when another widget (a child whose pixels source does not hold, a
// later sibling of it or of a parent) covers some of it, or a parent cuts it off.
bool OpenToView(const QWidget& widget, QRect& part, Pixels& source)
{
    if (!widget.isVisible() || !widget.updatesEnabled() || !widget.rect().contains(part) || !widget.mask().isEmpty())
        return false;
    for (const QObject* o : widget.children())
        if (o->isWidgetType())
            if (const auto* c = static_cast<const QWidget*>(o);
                !c->isWindow() && c->isVisible() && c->geometry().intersects(part) && !source.Holds(*c))
                return false;
    for (const QWidget* child = &widget; !child->isWindow();) {
        const QWidget* parent = child->parentWidget();
        if (!parent || child->internalWinId() || child->graphicsEffect())
            return false;
        part.translate(child->pos());
        if (!parent->rect().contains(part) || !parent->mask().isEmpty())
            return false;
        const QObjectList& siblings = parent->children();
        for (auto it = std::find(siblings.begin(), siblings.end(), child) + 1; it < siblings.end(); ++it)
            if ((*it)->isWidgetType())
                if (const auto* s = static_cast<const QWidget*>(*it); !s->isWindow() && s->isVisible() && s->geometry().intersects(part))
                    return false;
        child = parent;
    }
    return true;
}

// The smallest rectangle (from (0, 0)) of size where source from `from` and picture from `at`
// differ; empty when they are the same.
QRect Differing(const QImage& source, QPoint from, const QImage& picture, QPoint at, QSize size)
{
    if (size.isEmpty())
        return QRect();
    const size_t bytes = size_t(size.width()) * 4;
    const qsizetype sourceStride = source.bytesPerLine(), pictureStride = picture.bytesPerLine();
    // From the bottom row up: an envelope's changes reach furthest sideways at its base, and
    // each row is scanned only beyond the columns the rows before found differing.
    const int last = size.height() - 1;
    const uchar* sourceLine = source.constBits() + qsizetype(from.y() + last) * sourceStride + qsizetype(from.x()) * 4;
    const uchar* pictureLine = picture.constBits() + qsizetype(at.y() + last) * pictureStride + qsizetype(at.x()) * 4;
    int top = -1, bottom = -1, left = size.width(), right = -1;
    for (int y = last; y >= 0; --y, sourceLine -= sourceStride, pictureLine -= pictureStride) {
        if (std::memcmp(sourceLine, pictureLine, bytes) == 0)
            continue;
        const auto* a = reinterpret_cast<const quint32*>(sourceLine);
        const auto* b = reinterpret_cast<const quint32*>(pictureLine);
        if (bottom < 0)
            bottom = y;
        top = y;
        // Four pixels at a time up to where the rows before already differ.
        int l = 0;
        while (l + 4 <= left && std::memcmp(a + l, b + l, 16) == 0)
            l += 4;
        while (l < left && a[l] == b[l])
            ++l;
        left = l;
        int r = size.width() - 1;
        while (r - 3 > right && std::memcmp(a + r - 3, b + r - 3, 16) == 0)
            r -= 4;
        while (r > right && a[r] == b[r])
            --r;
        right = r;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

struct Part {
    Mark* Marked;
    QRect Rect, InWindow; // in the widget, in the window
};
struct Change {
    const Part* Piece;
    const QImage* Source;
    QPoint From;
    QRect Changed; // in the widget
};

// Puts the parts of window's widgets that their pixels give on screen; the rest goes to update().
// parts and changes: room kept from frame to frame, so that a frame allocates nothing.
void PutOnScreen(QWidget* window, std::vector<Mark*>& marks, std::vector<Shown>& shown, std::vector<Part>& parts,
                 std::vector<Change>& changes)
{
    parts.clear();
    changes.clear();
    QWindow* handle = window->windowHandle();
    QBackingStore* store = window->backingStore();
    const bool possible = store && handle && handle->isExposed() && handle->devicePixelRatio() == 1
                          && !window->testAttribute(Qt::WA_TranslucentBackground) && !WindowSight::Unseen(window);
    for (Mark* m : marks) {
        const QRect one = m->Whole ? m->Widget->rect() : m->Rect;
        const bool many = !m->Whole && !m->More.isEmpty();
        const QRect* const begin = many ? m->More.begin() : &one;
        const QRect* const end = many ? m->More.end() : one.isEmpty() ? &one : &one + 1;
        const size_t first = parts.size();
        bool open = possible;
        for (const QRect* it = begin; it != end; ++it) {
            const QRect& rect = *it;
            QRect at = rect;
            if (!(open = open && OpenToView(*m->Widget, at, *m->Source)))
                break;
            parts.push_back({m, rect, at});
        }
        if (!open) {
            parts.resize(first);
            m->Update();
        }
    }
    if (parts.empty())
        return;
    // The store's picture holds what the window shows. Only the pixels that differ from it are
    // copied there and sent to the display server: a knob turned by a value changes a few dozen
    // of its pixels, and its whole rectangle is more than the X connection's buffer holds, which
    // costs a write of its own.
    auto* image = store->paintDevice() && store->paintDevice()->devType() == QInternal::Image
                      ? static_cast<QImage*>(store->paintDevice())
                      : nullptr;
    const bool writable = image && image->devicePixelRatio() == 1 && image->depth() == 32
                          && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32
                              || image->format() == QImage::Format_ARGB32_Premultiplied);
    changes.reserve(parts.size());
    const size_t shownBefore = shown.size();
    QRegion put;
    for (const Part& p : parts) {
        QPoint from;
        const QImage* source = writable && image->rect().contains(p.InWindow) ? p.Marked->Source->PixelsOf(p.Rect, from) : nullptr;
        if (!source || source->depth() != 32 || !source->rect().contains(QRect(from, p.Rect.size()))) {
            p.Marked->Widget->update(p.Rect);
            continue;
        }
        // Only where the widget may have drawn since the window took its pixels.
        const QRect unsure = p.Marked->Source->Unsure(p.Rect) & p.Rect;
        const QPoint skip = unsure.topLeft() - p.Rect.topLeft();
        // What the widget knows it redrew is sent as it is: comparing a moved envelope's part
        // costs more than sending the few pixels around it that did not change.
        const QRect redrawn = p.Marked->Source->Redrawn(p.Rect) & p.Rect;
        const QRect changed = (unsure.isEmpty() || redrawn.contains(unsure) ? QRect()
                               : Differing(*source, from + skip, *image, p.InWindow.topLeft() + skip, unsure.size()).translated(skip))
                              | redrawn.translated(-p.Rect.topLeft());
        shown.push_back({p.Marked->Widget, p.Rect, changed.translated(p.Rect.topLeft())});
        if (changed.isEmpty())
            continue;
        changes.push_back({&p, source, from, changed.translated(p.Rect.topLeft())});
        put += changed.translated(p.InWindow.topLeft());
    }
    if (put.isEmpty())
        return;
    // The store is told the region: without shared memory it uploads only what it was told of.
    const uchar* compared = image->constBits();
    store->beginPaint(put);
    if (store->paintDevice() != image || image->constBits() != compared) {
        // A store that paints into another buffer than it showed: the widgets paint.
        store->endPaint();
        shown.resize(shownBefore);
        for (const Change& c : changes)
            c.Piece->Marked->Widget->update(c.Piece->Rect);
        return;
    }
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (const Change& c : changes) {
        const QPoint in = c.From + (c.Changed.topLeft() - c.Piece->Rect.topLeft());
        const QPoint to = c.Piece->InWindow.topLeft() + (c.Changed.topLeft() - c.Piece->Rect.topLeft());
        const size_t bytes = size_t(c.Changed.width()) * 4;
        const qsizetype sourceStride = c.Source->bytesPerLine();
        const uchar* source = c.Source->constBits() + qsizetype(in.y()) * sourceStride + qsizetype(in.x()) * 4;
        for (int y = 0; y < c.Changed.height(); ++y)
            std::memcpy(bits + qsizetype(to.y() + y) * stride + qsizetype(to.x()) * 4, source + qsizetype(y) * sourceStride, bytes);
    }
    store->endPaint();
    store->flush(put, handle);
}

struct Frame : QObject {
    QTimer Timer;
    QElapsedTimer SinceLast; // since the last frame was handed out
    bool Due = false;        // a frame is on its way
    bool TurnEnd = false;    // it comes when this turn of the event loop ends
    bool Hooked = false;     // the turns' ends are heard
    // The marked widgets, each with what of it was marked.
    std::vector<Mark> Marks;
    std::vector<Shown> ShownParts;
    // Room kept for the next frame's lists, so that a frame allocates nothing.
    std::vector<Mark> MarkedRoom;
    std::vector<Mark*> SameRoom;
    std::vector<Part> PartsRoom;
    std::vector<Change> ChangesRoom;
    Frame()
    {
        Timer.setSingleShot(true);
        Timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&Timer, &QTimer::timeout, this, [this] { HandOut(); });
        // The event loop's dispatcher tells when a turn has ended (it wakes after handling what
        // came, or starts another pass) and when it is about to wait: a frame due then goes out
        // without a posted call, which would cost a wake and a turn of its own.
        if (auto* dispatcher = QAbstractEventDispatcher::instance(thread())) {
            QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { TurnEnded(); });
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { TurnEnded(); });
            Hooked = true;
        }
    }
    void TurnEnded()
    {
        if (TurnEnd)
            HandOut();
    }
    void HandOut()
    {
        Due = false;
        TurnEnd = false;
        SinceLast.start();
        ShownParts.clear();
        std::vector<Mark> marked = std::move(MarkedRoom);
        std::vector<Mark*> same = std::move(SameRoom);
        marked.swap(Marks);
        // The marks with pixels go to the screen window by window, the others to update().
        for (size_t i = 0; i < marked.size(); ++i) {
            Mark& m = marked[i];
            if (!m.Widget)
                continue;
            if (!m.Source) {
                m.Update();
                continue;
            }
            QWidget* window = m.Widget->window();
            same.clear();
            for (size_t j = i; j < marked.size(); ++j)
                if (marked[j].Widget && marked[j].Source && marked[j].Widget->window() == window)
                    same.push_back(&marked[j]);
            PutOnScreen(window, same, ShownParts, PartsRoom, ChangesRoom);
            for (Mark* done : same)
                done->Widget = nullptr;
        }
        marked.clear();
        same.clear();
        MarkedRoom = std::move(marked);
        SameRoom = std::move(same);
    }
};

Frame& NextFrame()
{
    // Made on first use on the GUI thread; it lives for the run.
    static Frame* f = new Frame;
    return *f;
}
}

void Update(QWidget* widget, const QRect& rect, Pixels* pixels)
{
    if (!widget)
        return;
    // A window nobody sees keeps the mark until it is seen, and no frame comes for it.
    if (WindowSight::Unseen(widget->window())) {
        rect.isNull() ? widget->update() : widget->update(rect);
        return;
    }
    Frame& f = NextFrame();
    bool found = false;
    for (Mark& m : f.Marks)
        if (m.Widget == widget) {
            if (rect.isNull())
                m.Whole = true;
            else if (!m.Whole)
                m.Add(rect);
            if (m.Source != pixels)
                m.Source = nullptr; // marked both ways: the widget paints
            found = true;
            break;
        }
    if (!found)
        f.Marks.push_back({widget, rect.isNull() ? QRect() : rect, QRegion(), rect.isNull(), pixels});
    if (f.Due)
        return;
    f.Due = true;
    // A change after a quiet spell is painted as soon as this turn of the event loop ends (the
    // other changes of the turn with it); one within a frame of the last waits for the next.
    const qint64 wait = f.SinceLast.isValid() ? FrameMs - f.SinceLast.elapsed() : 0;
    if (wait > 0)
        f.Timer.start(int(wait));
    else if (f.Hooked)
        f.TurnEnd = true;
    else
        QMetaObject::invokeMethod(&f, [&f] { f.HandOut(); }, Qt::QueuedConnection);
}

bool Pending() { return NextFrame().Due; }

void HandOut()
{
    Frame& f = NextFrame();
    f.Timer.stop();
    f.HandOut();
}

const std::vector<Shown>& LastShown() { return NextFrame().ShownParts; }
}
