/*
 * Runs ended once, length after the latest Start; a new Start restarts the wait.
 */
#include "app/TimerSaveDelay.h"

TimerSaveDelay::TimerSaveDelay(std::function<void()> ended)
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [ended = std::move(ended)] { ended(); });
}

void TimerSaveDelay::Start(std::chrono::milliseconds length) { timer_.start(length); }
