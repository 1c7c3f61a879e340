/*
 * Runs pending Qt events, unless less than 16 ms have passed since the last turn ended.
 */
#include "model/EventTurn.h"
#include <QCoreApplication>

void EventTurn::Give()
{
    if (!QCoreApplication::instance())
        return;
    if (last_.isValid() && last_.elapsed() < 16)
        return;
    QCoreApplication::processEvents();
    // Restarted after the events have run, so the time they took does not count towards the next
    // 16 ms.
    last_.start();
}
