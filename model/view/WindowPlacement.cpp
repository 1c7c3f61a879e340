#include "model/view/WindowPlacement.h"
#include "model/ValueFit.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
}
