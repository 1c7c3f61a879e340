/*
 * Places windows on the screen in two ways: one centres a window at the size it has, the other
 * measures the room inside the window's frame, shrinks the window if that room is too small and
 * then shifts it inside. The size arithmetic works on plain sizes and touches no widget.
 */
#include "model/view/WindowPlacement.h"
#include "model/ValueFit.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace WindowPlacement {
void CenterWithSize(QWidget* window)
{
    if (!window)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int x = (avail.width() - window->width()) / 2;
    const int y = (avail.height() - window->height()) / 2;
    window->show();
    window->move(int(ValueFit::AssertSize(x, 0, avail.width())), int(ValueFit::AssertSize(y, 0, avail.height())));
}

QSize OpeningSize(QSize designed, QSize room, bool scaled, int fixedHeight)
{
    if (room.width() <= 0 || room.height() <= 0 || (designed.width() <= room.width() && designed.height() <= room.height()))
        return designed;
    if (!scaled)
        return designed.boundedTo(room);
    // Only the height above fixedHeight scales. For 1000x820 with 20 fixed in a room of 800x620, s
    // is min(0.8, 600/800) = 0.75, which gives 750 by 600 + 20.
    const int scaling = std::max(1, designed.height() - fixedHeight);
    const double s = std::min(double(room.width()) / designed.width(), double(room.height() - fixedHeight) / scaling);
    // A room no taller than the fixed part leaves nothing to scale, so the size is cut instead.
    if (s <= 0)
        return designed.boundedTo(room);
    // Rounded down: a pixel over would cut the scaled window again.
    return QSize(int(std::floor(designed.width() * s)), int(std::floor(scaling * s)) + fixedHeight);
}

QRect Room(const QWidget* window)
{
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QRect();
    QRect room = screen->availableGeometry();
    // Before the native window exists there is no handle, and the room is then the whole available
    // area.
    if (const QWindow* handle = window ? window->windowHandle() : nullptr)
        room = room.marginsRemoved(handle->frameMargins());
    return room;
}

void OpenWithin(QWidget* window, bool scaled, int fixedHeight)
{
    if (!window)
        return;
    const QRect room = Room(window);
    if (room.isEmpty())
        return;
    const QSize size = OpeningSize(window->size(), room.size(), scaled, fixedHeight);
    if (size != window->size())
        window->resize(size);
    // Kept inside the room, whichever side it stood over.
    const QRect at(window->geometry().topLeft(), window->size());
    // QRect::right() is left + width - 1, hence the + 1. A minimum size can keep the window wider
    // than the room; std::max then holds the upper bound at the left edge, since std::clamp needs
    // its bounds in order.
    const int x = std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - at.width()));
    const int y = std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - at.height()));
    // pos() counts the frame and geometry() does not, so the move is given as a difference.
    if (QPoint(x, y) != at.topLeft())
        window->move(window->pos() + QPoint(x, y) - at.topLeft());
}
}
