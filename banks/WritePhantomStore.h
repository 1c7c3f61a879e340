#pragma once
#include <string>
#include <vector>

// What the write dialog's Phantom panel needs of the Phantom bank collection; app/ hands it to
// the dialog when it makes it.
class WritePhantomStore {
public:
    virtual ~WritePhantomStore() = default;
    virtual std::vector<std::string> BankNames() = 0;
    // The stored 16-character names of a bank's slots, and their category names.
    virtual std::vector<std::string> ProgramNames(int bank) = 0;
    virtual std::vector<std::string> ProgramCategories(int bank) = 0;
    // Stores the edit program under name and category at (bank, slot); true when stored.
    virtual bool Store(const std::string& name, int category, int bank, int slot) = 0;
    // The collection's current bank and slot (-1 for none), which the bank window's Phantom
    // view shares: a choice on either side is where the other starts.
    virtual int CurrentBank() = 0;
    virtual int CurrentSlot() = 0;
    virtual void SetCurrent(int bank, int slot) = 0;
};
