#pragma once
#include <functional>
#include <string>
#include <vector>

// What the write dialog's Phantom panel needs of the Phantom bank collection. Until a
// collection connects itself (Store set), the panel stays hidden and its button disabled.
struct WritePhantomStore {
    std::function<std::vector<std::string>()> BankNames;
    // The stored 16-character names of a bank's slots, and their category names.
    std::function<std::vector<std::string>(int bank)> ProgramNames;
    std::function<std::vector<std::string>(int bank)> ProgramCategories;
    // Stores the edit program under name and category at (bank, slot); true when stored.
    std::function<bool(const std::string& name, int category, int bank, int slot)> Store;
    int phan_BANK = -1;
    int phan_PROG = -1;
    bool WRITE_TYPE = false; // the write dialog shows the Phantom panel

    bool Connected() const { return bool(Store); }
    static WritePhantomStore& Instance();
};
