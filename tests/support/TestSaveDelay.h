#pragma once
#include "app/SaveDelay.h"
#include <chrono>
#include <functional>

// The tests' wait before a background save: it never ends by itself, on any machine; the test
// ends it (End) once it has checked what it waits for.
class TestSaveDelay final : public SaveDelay {
public:
    explicit TestSaveDelay(std::function<void()> ended) : ended_(std::move(ended)) { Last() = this; }
    ~TestSaveDelay() override
    {
        if (Last() == this)
            Last() = nullptr;
    }
    void Start(std::chrono::milliseconds length) override
    {
        Length = length;
        waiting_ = true;
        ++Starts;
    }
    void Stop() override { waiting_ = false; }
    bool Waiting() const override { return waiting_; }
    // The wait has passed.
    void End()
    {
        waiting_ = false;
        ended_();
    }
    std::chrono::milliseconds Length{0};
    int Starts = 0;
    // The wait made last (the application's current one), null when it is gone.
    static TestSaveDelay*& Last()
    {
        static TestSaveDelay* last = nullptr;
        return last;
    }

private:
    std::function<void()> ended_;
    bool waiting_ = false;
};
