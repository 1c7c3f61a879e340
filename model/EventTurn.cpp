#include "model/EventTurn.h"
#include "model/EditSession.h"
#include <QCoreApplication>

EventTurn& EventTurn::Of(EditSession& session) { return session.Part<EventTurn>(); }

void EventTurn::Give()
{
    if (!QCoreApplication::instance())
        return;
    if (last_.isValid() && last_.elapsed() < 16)
        return;
    QCoreApplication::processEvents();
    last_.start();
}
