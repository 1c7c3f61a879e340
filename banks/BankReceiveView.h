#pragma once
#include <string>

// What the bank receive shows; its window implements it and hands it to BankReceive when made.
class BankReceiveView {
public:
    virtual ~BankReceiveView() = default;
    virtual void SetHeading(const std::string& text) = 0; // SType
    virtual void SetStat(const std::string& text) = 0;
    virtual void SetPause(const std::string& text) = 0;   // the pause after each dump
    virtual void SetProgressMax(int max) = 0;
    virtual void SetProgress(int value) = 0;
    // Moves the pause slider; the pause follows even when it already stood there.
    virtual void SetSlider(int n) = 0;
    virtual void Close() = 0;
};
