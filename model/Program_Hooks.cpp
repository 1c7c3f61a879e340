#include "model/Program_Hooks.h"
#include "base/ModuleState.h"

namespace Program_Hooks {
std::function<std::string(int)> CategoryName;
std::function<Bytes()> InitialProgramKB;
std::function<Bytes()> InitialProgramDK;
std::function<void(const std::string&)> ShowMessage;
std::function<bool(const std::string&)> AskYesNo;
std::function<void(const std::string&)> SetStatusLine;
std::function<void(int, int)> SelectInBankWindow;
std::function<void(int, const std::string&)> ReceiveProgress;
std::function<void(int, int, int)> FireReq;
std::function<void()> CloseReceive;
std::function<void(int)> ShowTransmit;
std::function<void(const Bytes&, int)> AddToLibrary;
std::function<bool(const std::string&, int, bool)> AddToPhantom;
std::function<void()> ShowWriteWindow;
std::function<void(const TQ_Program&, bool)> CopyToLibraryBuffer;
std::function<const TQ_Program*(int)> PhantomProgram;
std::function<void(const std::string&)> SetupStatus;
std::function<void()> SetupOnLine;
std::function<void()> ShowOSUpdate;

// Empty again, as before the application connects them.
static const ModuleState::Registrar reg("Program_Hooks", [] {
    CategoryName = nullptr;
    InitialProgramKB = nullptr;
    InitialProgramDK = nullptr;
    ShowMessage = nullptr;
    AskYesNo = nullptr;
    SetStatusLine = nullptr;
    SelectInBankWindow = nullptr;
    ReceiveProgress = nullptr;
    FireReq = nullptr;
    CloseReceive = nullptr;
    ShowTransmit = nullptr;
    AddToLibrary = nullptr;
    AddToPhantom = nullptr;
    ShowWriteWindow = nullptr;
    CopyToLibraryBuffer = nullptr;
    PhantomProgram = nullptr;
    SetupStatus = nullptr;
    SetupOnLine = nullptr;
    ShowOSUpdate = nullptr;
});
}
