#pragma once
#include "banks/BankReceiveView.h"

// A bank receive without its window: it shows nothing and only notes its close.
struct NoReceiveWindow final : BankReceiveView {
    bool closed = false;
    void SetHeading(const std::string&) override {}
    void SetStat(const std::string&) override {}
    void SetPause(const std::string&) override {}
    void SetProgressMax(int) override {}
    void SetProgress(int) override {}
    void SetSlider(int) override {}
    void Close() override { closed = true; }
};
