#pragma once
#include <QtCore/QRect>
#include <vector>

class QImage;
class QPoint;
class QWidget;

// Repaints paced to the screen's frames: a change marks its part of a widget, and the marked
// parts are handed out at most once per frame (16 ms): a change after a quiet spell when the
// event loop's turn ends, a change within a frame of the last at the next frame. So a burst of
// changes, such as a stream of received parameters, repaints once per frame instead of once per
// change, and a lone change costs no timer. Widgets of a window nobody sees are marked with Qt
// at once and paint when the window is seen (WindowSight).
// What a widget draws must not depend on when it is painted: a widget painted or grabbed
// before the frame comes shows its present state.
namespace FrameUpdates {
inline constexpr int FrameMs = 16;

// A widget that keeps the pixels it paints in a picture of its own (an opaque part of it, up to
// date when asked) can hand them to the frame, which puts them on screen itself: a knob's
// pixels cost far less than the repaint of its window, which walks the window's widgets.
class Pixels {
public:
    // The picture that holds rect (widget coordinates) as the widget's paint event would paint
    // it now, opaque, and where rect starts in it; null when the widget must paint rect itself.
    virtual const QImage* PixelsOf(const QRect& rect, QPoint& at) = 0;
    // Asked after PixelsOf(rect) by a frame that will put rect on screen: the part of rect
    // whose pixels may differ from what the window took from the widget there last, which the
    // frame then compares with the window; all of rect unless the widget keeps account of what
    // it drew.
    virtual QRect Unsure(const QRect& rect) { return rect; }
    // Asked with Unsure: the part of rect the widget drew anew since and knows to have changed
    // (a graph's moved part), which the frame puts on screen without comparing it with the
    // window; empty unless the widget keeps such account.
    virtual QRect Redrawn(const QRect& /*rect*/) { return QRect(); }
    // Whether the widget's pixels hold what its child shows (the child paints nothing itself),
    // so that the child does not hide them.
    virtual bool Holds(const QWidget& /*child*/) { return false; }

protected:
    ~Pixels() = default;
};

// Marks rect of widget (all of it when rect is null) for the next frame; with pixels the frame
// takes the widget's pixels from there where it can.
void Update(QWidget* widget, const QRect& rect = QRect(), Pixels* pixels = nullptr);
// Whether marks wait for their frame.
bool Pending();
// The frame's work now: what the frame's turn does when it comes (benchmarks run one frame
// after each change with it).
void HandOut();

// What the last frame put on screen from the widgets' own pixels (each part once), without
// a paint event; the parts it handed to update() are not listed. Only the pixels that differ
// from what the window showed are sent to the screen: changed holds them (empty when the part
// was already shown as it is).
struct Shown {
    const QWidget* Widget;
    QRect Rect;
    QRect Changed;
};
const std::vector<Shown>& LastShown();
}
