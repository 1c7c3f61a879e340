#pragma once
#include "ui/view/SplashWindow.h"
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimer>

// The test is the splash's clock: the events of the splash's own timer are held back, however
// long the start-up or a wait takes on a busy machine, and the test brings the ticks
// (SplashWindow::Tick). Made before the start-up, gone with the test.
class SplashClock : public QObject {
public:
    SplashClock() { QCoreApplication::instance()->installEventFilter(this); }
    ~SplashClock() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        return e->type() == QEvent::Timer && qobject_cast<QTimer*>(o) && qobject_cast<SplashWindow*>(o->parent());
    }
};
