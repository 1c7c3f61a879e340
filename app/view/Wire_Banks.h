#pragma once
#include <memory>

class BankWindowPanels;
class BankWindows;
class EditSession;

// The bank window, its receive and transmit windows and the write dialog as the program
// model of session reaches them, made with the bank window's panels.
std::unique_ptr<BankWindows> MakeBankWindows(EditSession& session, BankWindowPanels& panels);
