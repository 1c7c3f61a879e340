#pragma once
#include "banks/WritePhantomChoice.h"
#include "model/view/WindowOwner.h"

class BankWindow;
class BankReceiveWindow;
class BankTransmitWindow;
class ProgramSearchWindow;
class WriteDialog;
class WriteSpoolWindow;

// The owners of the bank window and the windows it opens, each reached by name, and what the
// write dialog keeps between its openings. Whoever opens or needs one of them is handed these;
// the windows are deleted before the parts they were made with.
class BankWindowOwners {
public:
    BankWindowOwners();
    ~BankWindowOwners();
    BankWindowOwners(const BankWindowOwners&) = delete;
    BankWindowOwners& operator=(const BankWindowOwners&) = delete;
    // Deletes every window still open, the bank window last.
    void DeleteAll();

    WindowOwner<BankWindow> Bank;
    WindowOwner<BankReceiveWindow> Receive;
    WindowOwner<BankTransmitWindow> Transmit;
    WindowOwner<ProgramSearchWindow> Search;
    WindowOwner<WriteDialog> Write;
    WindowOwner<WriteSpoolWindow> WriteSpool;
    // Whether the write dialog showed its Phantom page last.
    WritePhantomChoice PhantomChoice;
};
