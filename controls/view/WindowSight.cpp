#include "controls/view/WindowSight.h"

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QPointer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include <xcb/xcb.h>

namespace WindowSight {
namespace {

using Windows = std::vector<QPointer<QWidget>>;

bool Holds(const Windows& list, const QWidget* w)
{
    return std::any_of(list.begin(), list.end(), [w](const QPointer<QWidget>& p) { return p == w; });
}

void Drop(Windows& list, const QWidget* w)
{
    list.erase(std::remove_if(list.begin(), list.end(), [w](const QPointer<QWidget>& p) { return !p || p == w; }),
               list.end());
}

class Watch;
Watch& TheWatch();
Windows& CoveredWindows();
Windows& Waiting();

// A window seen again paints what changed while it was not.
void Release(QWidget* window)
{
    if (!Holds(Waiting(), window))
        return;
    Drop(Waiting(), window);
    QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

// Holds back the repaint of unseen windows; on X11 asks the server to report whether each
// top-level window is covered, and follows its reports.
class Watch final : public QObject, public QAbstractNativeEventFilter {
public:
    xcb_connection_t* Connection = nullptr;
    bool Hooked = false; // the application's events are heard
    // The windows the window system reported wholly covered, and the unseen windows whose
    // repaint waits for them to be seen.
    Windows Covered;
    Windows WaitingWindows;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::UpdateRequest:
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w->isVisible() && Unseen(w)) {
                if (!Holds(Waiting(), w))
                    Waiting().emplace_back(w);
                return true;
            }
            break;
        case QEvent::Show:
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow())
                Select(*w);
            break;
        case QEvent::WindowStateChange:
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && !Unseen(w))
                Release(w);
            break;
        case QEvent::Expose:
            if (auto* handle = qobject_cast<QWindow*>(watched); handle && handle->isExposed())
                if (QWidget* w = QWidget::find(handle->winId()); w && !Unseen(w))
                    Release(w);
            break;
        case QEvent::Enter:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            // The pointer reaches only what can be seen: a report of covering missed on the
            // way is mended here.
            if (!CoveredWindows().empty())
                if (auto* w = qobject_cast<QWidget*>(watched))
                    SetCovered(w->window(), false);
            break;
        default:
            break;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7F) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto* v = static_cast<const xcb_visibility_notify_event_t*>(message);
        if (QWidget* w = QWidget::find(v->window))
            SetCovered(w, v->state == XCB_VISIBILITY_FULLY_OBSCURED);
        return false;
    }

    // The server reports covering only to a client that asks for it, added to the events the
    // window already takes.
    void Select(QWidget& w)
    {
        if (!Connection || !w.internalWinId())
            return;
        const auto id = xcb_window_t(w.internalWinId());
        xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(Connection, xcb_get_window_attributes(Connection, id), nullptr);
        if (!r)
            return;
        const uint32_t mask = r->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
        const bool had = (r->your_event_mask & XCB_EVENT_MASK_VISIBILITY_CHANGE) != 0;
        std::free(r);
        if (!had) {
            xcb_change_window_attributes(Connection, id, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(Connection);
        }
    }
};

// The one watch of the application: what the window system tells of all its windows. Made on
// first use; it hears the events once Install has run.
Watch* installed = nullptr;

Watch& TheWatch()
{
    if (!installed) {
        installed = new Watch;
        if (qApp)
            installed->setParent(qApp);
    }
    return *installed;
}
Windows& CoveredWindows() { return TheWatch().Covered; }
Windows& Waiting() { return TheWatch().WaitingWindows; }
}

void Install()
{
    if (!qApp || TheWatch().Hooked)
        return;
    installed->Hooked = true;
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        installed->Connection = x11->connection();
        qApp->installNativeEventFilter(installed);
    }
    qApp->installEventFilter(installed);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            installed->Select(*w);
}

bool Covered(const QWidget* window)
{
    const Windows& covered = CoveredWindows();
    return !covered.empty() && Holds(covered, window);
}

void SetCovered(QWidget* window, bool covered)
{
    if (!window || covered == Covered(window))
        return;
    if (covered) {
        Drop(CoveredWindows(), nullptr);
        CoveredWindows().emplace_back(window);
        return;
    }
    Drop(CoveredWindows(), window);
    if (!Unseen(window))
        Release(window);
}

bool Unseen(const QWidget* window)
{
    if (!window || !window->isVisible() || window->isMinimized())
        return true;
    if (const QWindow* handle = window->windowHandle(); handle && !handle->isExposed())
        return true;
    return Covered(window);
}
}
