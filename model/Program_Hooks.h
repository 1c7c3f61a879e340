#pragma once
#include "base/Bytes.h"
#include "base/Wiring.h"
#include <functional>
#include <string>

class EditSession;
class Program;

// Calls from the program model up to parts that are built elsewhere (windows, the library,
// the Phantom banks). Engine code never calls a view: each group is an interface that its
// owner implements and the start-up installs; the engine asks for it by its accessor, and a
// group not installed stops the run (the start-up check names it).
namespace Program_Hooks {

// The user: message boxes, questions, the main window's status line, the OS update window.
class Questions {
public:
    virtual ~Questions() = default;
    static constexpr const char* Name = "Program_Hooks::Questions";
    // A modal message box with one OK button (reports of bad input).
    virtual void ShowMessage(const std::string& text) = 0;
    // A modal Yes/No question with the question icon; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // The main editor window's status line (nothing while the window is not made).
    virtual void SetStatusLine(const std::string& text) = 0;
    // The OS update window, shown modally.
    virtual void ShowOSUpdate() = 0;
};

// The bank window and its receive, transmit and write windows.
class BankWindows {
public:
    virtual ~BankWindows() = default;
    static constexpr const char* Name = "Program_Hooks::BankWindows";
    // Marks (bank, program) in the bank lists and the librarian program list (only while the
    // window is open: the window checks that itself).
    virtual void SelectInBankWindow(int bank, int program) = 0;
    // The current bank changed: the librarian's bank buttons and program list show it.
    virtual void ShowCurrentBank(int bank) = 0;
    // Receive window: progress bar value and status text.
    virtual void ReceiveProgress(int value, const std::string& text) = 0;
    // Receive window: the next request, after the window's pause and with its watchdog.
    virtual void FireReq(EditSession& session, int kind, int bank, int program) = 0;
    // Receive window: close it (the model also ends the receive itself).
    virtual void CloseReceive() = 0;
    // Transmit window: prepare it for a bank (0..BankCount) or all banks (100) and show it.
    virtual void ShowTransmit(int bank) = 0;
    // The write window.
    virtual void ShowWriteWindow() = 0;
};

// The program library: category names, and the destinations of a received edit buffer.
class LibrarySink {
public:
    virtual ~LibrarySink() = default;
    static constexpr const char* Name = "Program_Hooks::LibrarySink";
    // Name of library category n (the library's Cat_Label); "" while there is no library.
    virtual std::string CategoryName(int category) = 0;
    virtual void AddToLibrary(const Bytes& data, int category) = 0;
    virtual void CopyToLibraryBuffer(const Program& program, bool reset) = 0;
};

// The Phantom banks: a destination of a received edit buffer, and the shown bank's programs.
class PhantomSink {
public:
    virtual ~PhantomSink() = default;
    static constexpr const char* Name = "Program_Hooks::PhantomSink";
    virtual bool AddToPhantom(const std::string& name, int category, bool ask) = 0;
    // Program 0..127 of the Phantom bank the Phantom view shows; null when none is shown.
    virtual const Program* PhantomProgram(int program) = 0;
};

template <class Group>
Group*& Slot()
{
    static Group* installed = nullptr;
    return installed;
}
template <class Group>
void Install(Group* group) { Slot<Group>() = group; }
template <class Group>
Group* Installed() { return Slot<Group>(); }

inline Questions& User() { return Wiring::Require(Slot<Questions>(), Questions::Name); }
inline BankWindows& Banks() { return Wiring::Require(Slot<BankWindows>(), BankWindows::Name); }
inline LibrarySink& Library() { return Wiring::Require(Slot<LibrarySink>(), LibrarySink::Name); }
inline PhantomSink& Phantoms() { return Wiring::Require(Slot<PhantomSink>(), PhantomSink::Name); }
}
