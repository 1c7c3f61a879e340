#include "model/EventTurn.h"
#include <QCoreApplication>
#include <QElapsedTimer>

namespace EventTurn {
void Give()
{
    static QElapsedTimer last;
    if (!QCoreApplication::instance())
        return;
    if (last.isValid() && last.elapsed() < 16)
        return;
    QCoreApplication::processEvents();
    last.start();
}
}
