#pragma once
#include <functional>
#include <string>

// What the librarian panel's bank side needs of the bank window and its modules, which live
// in other feature folders; app/ connects them. An empty hook does nothing (false, 0, "").
struct LIBWIN_BankOps {
    // The bank transfer buttons, each with the current bank.
    std::function<void(int bank)> P08_RECEIVE_BANK;
    std::function<void(int bank)> P08_LOAD_BANK;
    std::function<void(int bank)> P08_SAVE_BANK;
    // Bank buttons: make the bank current (and mark it on the bank buttons), then redraw the
    // bank lists.
    std::function<void(int bank)> Change_Current_Bank;
    std::function<void()> Display_Banks;
    // The computer keyboard as a MIDI keyboard: true when the key was played.
    std::function<bool(const std::string& key)> PlayNoteON;
    // The instrument's name in help tags, and its model byte (bank D exists on 0x29 only).
    std::function<std::string()> SYNTH_NAME;
    std::function<int()> VIRIR_MODEL;

    static LIBWIN_BankOps& Hooks();
};
