#pragma once
#include <string>

// What the bank transmit shows; its window implements it and hands it to BankTransmit when made.
class BankTransmitView {
public:
    virtual ~BankTransmitView() = default;
    virtual void SetHeading(const std::string& text) = 0; // SendCap
    virtual void SetStat(const std::string& text) = 0;
    virtual void SetDelayCaption(const std::string& text) = 0;
    virtual void SetProgress(int value) = 0;
    // Sending began: hide the slider, disable Start.
    virtual void Started() = 0;
    virtual void Close() = 0;
};
