#pragma once
#include <string>

// What the bank lists' row menu asks of the library and the editor: the caller that pops the
// menu up hands it in.
class BankModuleServices {
public:
    virtual ~BankModuleServices() = default;
    // A program command by code on a bank slot (copy 1, paste 4, save 5, load 6,
    // initialize 7, rename 9).
    virtual void ProgramListMenu(int code, int bank, int slot) = 0;
    // The library copy buffer's range text; empty when it holds nothing with a name.
    virtual std::string CopyRangeString(bool all) = 0;
};
