#include "controls/view/FrameUpdates.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>
#include <utility>
#include <vector>

namespace FrameUpdates {
namespace {
struct Frame {
    QTimer timer;
    // The marked widgets, each with the union of its marks (null: all of it).
    std::vector<std::pair<QPointer<QWidget>, QRect>> marks;
    Frame()
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(FrameMs);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto due = std::move(marks);
            marks.clear();
            for (const auto& [w, r] : due)
                if (w)
                    r.isNull() ? w->update() : w->update(r);
        });
    }
};

Frame& frame()
{
    // Made on first use on the GUI thread; it lives for the run.
    static Frame* f = new Frame;
    return *f;
}
}

void Update(QWidget* widget, const QRect& rect)
{
    if (!widget)
        return;
    Frame& f = frame();
    bool found = false;
    for (auto& [w, r] : f.marks)
        if (w == widget) {
            if (!r.isNull())
                r = rect.isNull() ? QRect() : r.united(rect);
            found = true;
            break;
        }
    if (!found)
        f.marks.emplace_back(widget, rect);
    if (!f.timer.isActive())
        f.timer.start();
}
}
