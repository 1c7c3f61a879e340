#include "controls/view/WindowSight.h"

#include <QtCore/QVariant>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {
// A window's state, kept on the window as a dynamic property: whether the window system
// reported it wholly covered, and whether its repaint waits for it to be seen.
constexpr char StateKey[] = "zorWindowSightState";
enum : int { CoveredBit = 1, WaitingBit = 2 };

int State(const QWidget* w)
{
    // Most windows carry none: their dynamic properties are looked at before the class's are.
    if (!w->dynamicPropertyNames().contains(StateKey))
        return 0;
    return w->property(StateKey).toInt();
}

void SetState(QWidget* w, int state)
{
    w->setProperty(StateKey, state ? QVariant(state) : QVariant());
}

// A window seen again paints what changed while it was not.
void Release(QWidget* window)
{
    const int state = State(window);
    if (!(state & WaitingBit))
        return;
    SetState(window, state & ~WaitingBit);
    QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}
}

WindowSight::WindowSight(std::initializer_list<QWidget*> shown)
{
    if (!qApp)
        return;
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        connection_ = x11->connection();
        qApp->installNativeEventFilter(this);
    }
    qApp->installEventFilter(this);
    for (QWidget* w : shown)
        if (w && w->isVisible())
            Select(*w);
}

WindowSight::~WindowSight()
{
    if (!qApp)
        return;
    qApp->removeEventFilter(this);
    if (connection_)
        qApp->removeNativeEventFilter(this);
    // Nothing tells of covering any more: every window counts as seen by what it shows.
    for (const QPointer<QWidget>& followed : followed_)
        if (QWidget* w = followed.data(); w && State(w)) {
            SetState(w, State(w) & ~CoveredBit);
            Release(w);
        }
}

bool WindowSight::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::UpdateRequest:
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w->isVisible() && Unseen(w)) {
            if (const int state = State(w); !(state & WaitingBit))
                SetState(w, state | WaitingBit);
            Follow(*w);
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
        // The pointer reaches only what can be seen: a report of covering missed on the way is
        // mended here.
        if (auto* w = qobject_cast<QWidget*>(watched))
            SetCovered(w->window(), false);
        break;
    default:
        break;
    }
    return false;
}

bool WindowSight::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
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
void WindowSight::Select(QWidget& w)
{
    Follow(w);
    if (!connection_ || !w.internalWinId())
        return;
    const auto id = xcb_window_t(w.internalWinId());
    xcb_get_window_attributes_reply_t* r
        = xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, id), nullptr);
    if (!r)
        return;
    const uint32_t mask = r->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    const bool had = (r->your_event_mask & XCB_EVENT_MASK_VISIBILITY_CHANGE) != 0;
    std::free(r);
    if (!had) {
        xcb_change_window_attributes(connection_, id, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
}

void WindowSight::Follow(QWidget& w)
{
    std::erase_if(followed_, [](const QPointer<QWidget>& p) { return !p; });
    if (std::find(followed_.begin(), followed_.end(), &w) == followed_.end())
        followed_.emplace_back(&w);
}

bool WindowSight::Covered(const QWidget* window)
{
    return window && (State(window) & CoveredBit);
}

void WindowSight::SetCovered(QWidget* window, bool covered)
{
    if (!window || covered == Covered(window))
        return;
    const int state = State(window);
    if (covered) {
        SetState(window, state | CoveredBit);
        return;
    }
    SetState(window, state & ~CoveredBit);
    if (!Unseen(window))
        Release(window);
}

bool WindowSight::Unseen(const QWidget* window)
{
    if (!window || !window->isVisible() || window->isMinimized())
        return true;
    if (const QWindow* handle = window->windowHandle(); handle && !handle->isExposed())
        return true;
    return Covered(window);
}
