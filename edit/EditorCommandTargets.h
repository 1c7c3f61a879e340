#pragma once
#include "base/Bytes.h"
#include "model/ProgramPlace.h"
#include <memory>
#include <string>

class Program;

// What the editor's program commands, named commands and category pop-ups reach in
// subsystems built elsewhere: the library's copy buffer, the files, the program sender and
// the tool windows. The windows' wiring implements it and makes its EditorLinks with it.
class EditorCommandTargets {
public:
    virtual ~EditorCommandTargets() = default;

    // The session's library copy buffer (the application's Library()).
    virtual void CopyAddOneProgram(std::shared_ptr<Program> program, bool reset) = 0;
    virtual void CopyAddEditProgram() = 0;
    virtual void CopyPasteToEdit() = 0;
    virtual void CopyPasteToBank(int bank, int program) = 0;
    // FileCommands.
    virtual void SaveToFile(int kind, const std::string& name, int bank, const Bytes& data) = 0;
    virtual void LoadFromFile(int kind, const std::string& name, int bank, int unused) = 0;
    // Program sending and formatting (ProgramSend).
    virtual Bytes FormatProgramEdit(const Program& program) = 0;
    virtual void SendWriteProgram(std::shared_ptr<Program> program, int bank, int slot) = 0;
    virtual void SendEditProgram(std::shared_ptr<Program> program, bool display) = 0;
    // InstrumentSysex.DumpRequest(type, bank, program).
    virtual void DumpRequest(int type, int bank, int program) = 0;
    // EditBufferRequests.ReqDumpToWrite.
    virtual void ReqDumpToWrite() = 0;
    // Windows.
    virtual void ShowGlobal() = 0; // the session's model's global settings window
    virtual void ShowPiano() = 0;
    virtual void ShowMidiSetup() = 0;
    virtual void ShowGen(bool morpher) = 0;
    virtual void ShowSnap() = 0;
    virtual void ShowSeqlib() = 0;
    // The XY pad: shown when it has been opened before, otherwise created and centred on
    // the main screen.
    virtual void ShowMousePad() = 0;
    virtual void AddSnapShot(std::shared_ptr<Program> program) = 0;
    // Write dialog: both containers take the category (categX and their Categ label).
    virtual void WriteDialogSetCategory(int category) = 0;
    // The rename dialog.
    virtual void SetRename(std::shared_ptr<Program> program, int bank, int index, ProgramPlace place) = 0;
    virtual void RenameWindowSetCategory(int category) = 0; // the rename dialog's pending category
};
