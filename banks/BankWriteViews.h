#pragma once
#include <functional>

class WriteSpool;

// The windows the bank window's write commands and list view mode reach: the write spool's
// window and the bank window's open lists. app/ implements it and hands it to the commands.
class BankWriteViews {
public:
    virtual ~BankWriteViews() = default;
    // Creates the spool window, lets fill queue into it, shows it modally and returns when
    // it has closed.
    virtual void RunSpool(const std::function<void(WriteSpool&)>& fill) = 0;
    // Applies a new row height to the bank window's open lists.
    virtual void ApplyListViewMode(int mode) = 0;
};
