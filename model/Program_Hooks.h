#pragma once
#include "base/Bytes.h"
#include <functional>
#include <string>

class TQ_Program;

// Calls from the program model out to parts that are built elsewhere (windows, the library,
// the Phantom banks, the application bundle). Engine code never calls a view: the owner
// registers a function here when it is created. An empty hook means "not there yet"; the
// comment of each says what the caller then does.
namespace Program_Hooks {

// Name of library category n (the program library's Cat_Label). Empty: the library does not
// exist yet and TQ_Program::Category raises the nil-object error.
extern std::function<std::string(int category)> CategoryName;

// Replace the bundle's initial program files "InitialProgramKB.m_p" and "InitialProgramDK.m_p"
// (tests). Empty: the bundle accessors are read.
extern std::function<Bytes()> InitialProgramKB;
extern std::function<Bytes()> InitialProgramDK;

// A modal message box with one OK button (reports of bad input). Empty: not shown.
extern std::function<void(const std::string& text)> ShowMessage;
// A modal Yes/No question with the question icon; true for Yes. Empty: answered No.
extern std::function<bool(const std::string& text)> AskYesNo;

// The main editor window's status line. Empty: nothing shown.
extern std::function<void(const std::string& text)> SetStatusLine;

// Bank window: mark (bank, program) in its bank lists and its librarian program list; only
// while the window is open (the window checks that itself). Empty: no window.
extern std::function<void(int bank, int program)> SelectInBankWindow;

// Bank receive window: progress bar value and status text.
extern std::function<void(int value, const std::string& text)> ReceiveProgress;
// Bank receive window: queue the next request after the window's pause, with its watchdog.
// Empty: the request is sent at once.
extern std::function<void(int kind, int bank, int program)> FireReq;
// Bank receive window: close it (the model also ends the receive itself).
extern std::function<void()> CloseReceive;

// Bank transmit window: prepare it for a bank (0..BankCount) or all banks (100) and show it.
extern std::function<void(int bank)> ShowTransmit;

// Destinations of a received edit-buffer dump.
extern std::function<void(const Bytes& data, int category)> AddToLibrary;
extern std::function<bool(const std::string& name, int category, bool ask)> AddToPhantom;
extern std::function<void()> ShowWriteWindow;
extern std::function<void(const TQ_Program& program, bool reset)> CopyToLibraryBuffer;

// The 128 programs of the Phantom bank the Phantom view shows. Empty: no Phantom bank.
extern std::function<const TQ_Program*(int program)> PhantomProgram;

// The OS update window, shown modally. Empty: nothing is shown.
extern std::function<void()> ShowOSUpdate;

// MIDI setup window: status line text, and its connected state.
extern std::function<void(const std::string& text)> SetupStatus;
extern std::function<void()> SetupOnLine;

}
