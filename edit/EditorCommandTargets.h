#pragma once
#include "base/Bytes.h"
#include <memory>
#include <string>

class TQ_Program;

// What the editor's program commands, named commands and category pop-ups reach in
// subsystems built elsewhere: the library's copy buffer, the files, the program sender and
// the tool windows. The start-up implements it and hands it to ModPop::Connect.
class EditorCommandTargets {
public:
    virtual ~EditorCommandTargets() = default;

    // The session's library copy buffer (RunLibrary::Of(session).PLIB).
    virtual void copy_Add_OneProgram(std::shared_ptr<TQ_Program> program, bool reset) = 0;
    virtual void copy_Add_EditProgram() = 0;
    virtual void copy_PasteToEdit() = 0;
    virtual void copy_PasteToBank(int bank, int program) = 0;
    // FileCommands.
    virtual void F_SAVE(int kind, const std::string& name, int bank, const Bytes& data) = 0;
    virtual void F_LOAD(int kind, const std::string& name, int bank, int unused) = 0;
    // Program sending and formatting (ProgramSend).
    virtual Bytes Format_TQ_Program_Edit(const TQ_Program& program) = 0;
    virtual void Send_Write_Program(std::shared_ptr<TQ_Program> program, int bank, int slot) = 0;
    virtual void Send_Edit_Program(std::shared_ptr<TQ_Program> program, bool display) = 0;
    // InstrumentSysex.Dump_Request(type, bank, program).
    virtual void Dump_Request(int type, int bank, int program) = 0;
    // Transmit_Support.req_DUMP_toWRITE.
    virtual void req_DUMP_toWRITE() = 0;
    // Windows.
    virtual void ShowGlobal(int model) = 0; // GlbDK / GlbKB / GlbX4 by model byte
    virtual void ShowPiano() = 0;
    virtual void Show_MIDI_Setup() = 0;
    virtual void ShowGen(bool morpher) = 0;
    virtual void ShowSnap() = 0;
    virtual void ShowSeqlib() = 0;
    // The XY pad: shown when it has been opened before, otherwise created and centred on
    // the main screen.
    virtual void ShowMousePad() = 0;
    virtual void AddSnapShot(std::shared_ptr<TQ_Program> program) = 0;
    // Write dialog: both containers take the category (categX and their Categ label).
    virtual void WriteDialog_SetCategory(int category) = 0;
    // The rename dialog.
    virtual void Set_Rename(std::shared_ptr<TQ_Program> program, int bank, int index, const std::string& mode) = 0;
    virtual void RenameWindow_SetCategory(int category) = 0; // "RN": categX and Categ
};
