#pragma once
#include <QtCore/QRect>
#include <QtCore/QSize>

class QWidget;

// Where tool windows open on the screen.
namespace WindowPlacement {
// Shows the window centred on the main screen, kept inside it (widget side).
void CenterWithSize(QWidget* window);

// The size a window of the designed size opens at in room: the designed size where room holds
// it, else the largest size room holds. A window drawn scaled keeps its shape (both sides
// scaled alike), all but fixedHeight pixels of it that do not scale (a menu bar); any other
// window gives up only what does not fit.
QSize OpeningSize(QSize designed, QSize room, bool scaled, int fixedHeight = 0);

// The part of the window's screen that windows may take (the available area), less the
// window's frame where the window system has told it.
QRect Room(const QWidget* window);

// Makes a window that the room does not hold as large as the room holds (OpeningSize) and
// moves it inside the room.
void OpenWithin(QWidget* window, bool scaled, int fixedHeight = 0);
}
