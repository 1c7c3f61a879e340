#pragma once
#include <memory>

class BankWindowPanels;
class EditSession;
class WritePhantomStore;
namespace Program_Hooks {
class BankWindows;
}

// The bank window, its receive and transmit windows and the write dialog as the program
// model of session reaches them (Program_Hooks::BankWindows), made with the bank window's panels
// and the write dialog's Phantom page.
std::unique_ptr<Program_Hooks::BankWindows> MakeBankWindows(EditSession& session, BankWindowPanels& panels, WritePhantomStore& phantomWrite);
