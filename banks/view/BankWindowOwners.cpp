/*
 * Keeps the constructor and destructor where the window classes are complete, since the header
 * only forward-declares them; destruction goes through DeleteAll, which ends with the bank window.
 */
#include "banks/view/BankWindowOwners.h"
#include "banks/view/BankReceiveWindow.h"
#include "banks/view/BankTransmitWindow.h"
#include "banks/view/BankWindow.h"
#include "banks/view/ProgramSearchWindow.h"
#include "banks/view/WriteDialog.h"
#include "banks/view/WriteSpoolWindow.h"

BankWindowOwners::BankWindowOwners() = default;

BankWindowOwners::~BankWindowOwners() { DeleteAll(); }

void BankWindowOwners::DeleteAll()
{
    WriteSpool.Delete();
    Write.Delete();
    Search.Delete();
    Transmit.Delete();
    Receive.Delete();
    Bank.Delete();
}
