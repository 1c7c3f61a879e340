#pragma once
#include <string>

struct ModelProfile;

// What the librarian panel needs of the bank window, its modules and the rename dialog, which
// live in other feature folders; app/ implements it and hands it to the panel when it makes it.
class LibraryPanelServices {
public:
    virtual ~LibraryPanelServices() = default;
    // The bank transfer buttons, each with the current bank.
    virtual void ReceiveBank(int bank) = 0;
    virtual void LoadBank(int bank) = 0;
    virtual void SaveBank(int bank) = 0;
    // Bank buttons: make the bank current (and mark it on the bank buttons), then redraw the
    // bank lists.
    virtual void ChangeCurrentBank(int bank) = 0;
    virtual void DisplayBanks() = 0;
    // The computer keyboard as a MIDI keyboard: true when the key was played.
    virtual bool PlayNoteON(const std::string& key) = 0;
    // The instrument's name in help tags, and its profile.
    virtual std::string SynthName() = 0;
    virtual const ModelProfile& Profile() = 0;
    // Opens the rename dialog on a library entry (category, row).
    virtual void RenameItem(int category, int row) = 0;
};
