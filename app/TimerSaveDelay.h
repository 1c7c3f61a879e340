#pragma once
#include "app/SaveDelay.h"
#include <QTimer>
#include <functional>

// The editor's wait before a save: a one-shot timer of the event loop.
class TimerSaveDelay final : public SaveDelay {
public:
    explicit TimerSaveDelay(std::function<void()> ended);
    void Start(std::chrono::milliseconds length) override;
    void Stop() override { timer_.stop(); }
    bool Waiting() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};
