#pragma once
#include "base/Bytes.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TQ_Program;

// The switchboard behind the editor's menus and buttons: program commands by code, named
// editor commands, tool windows by editor command code, and the category pop-ups. Keeps no
// state. What lies in subsystems built elsewhere is reached through the hooks below, which the
// start-up connects; a hook still empty belongs to a window not built yet and does nothing.
namespace ModPop {

// A pop-up menu as plain data: each item carries its value as its tag.
struct MenuItem {
    std::string text;
    int tag = 0;
    std::vector<MenuItem> children;
};

// Shows a menu at the mouse position and waits; returns the chosen tag, -1 when dismissed.
// Registered by the views. Empty: every pop-up reads as dismissed.
extern std::function<int(const std::vector<MenuItem>&)> PopupMenu;

// The 32 category items: text Cat_Label(n), tag n.
std::vector<MenuItem> CategoryMenu();

// Program command by code for the edit program or a bank slot (bank, program).
void ProgramListMenu(int code, int bank, int program);
// Named editor command ("Receive", "Send", "Write", "Global", "Piano", ...).
void EditorsListMenu(const std::string& name);
// Tool window or snapshot by editor command code (503, 505, 506, 508, 700, 741, 800).
void AccessPRO(int code, int unused1, int unused2);
// Category chosen in the pop-up, or -1.
int SetCategory();
// Category pop-up that writes the choice by rename mode "RN", "ED", "BN", "WR".
void CatMenu_Pop(const std::string& mode, int bank, int program);

// Save of one program as a single-program file (codes 5 and 12): default name and bytes.
struct SingleProgramFile {
    std::string name;
    Bytes bytes;
};
SingleProgramFile SingleFileOf(const TQ_Program& program);

// Calls into subsystems built elsewhere; filled by their owners at start-up.
struct Targets {
    // Program library (new_sup_module.PLIB); its category names come from
    // Program_Hooks::CategoryName.
    std::function<void(std::shared_ptr<TQ_Program>, bool reset)> copy_Add_OneProgram;
    std::function<void()> copy_Add_EditProgram;
    std::function<void()> copy_PasteToEdit;
    std::function<void(int bank, int program)> copy_PasteToBank;
    // Files_Module.
    std::function<void(int kind, const std::string& name, int bank, const Bytes& data)> F_SAVE;
    std::function<void(int kind, const std::string& name, int bank, int unused)> F_LOAD;
    // ZZZZZ program sending and formatting.
    std::function<Bytes(const TQ_Program&)> Format_TQ_Program_Edit;
    std::function<void(std::shared_ptr<TQ_Program>, int bank, int program)> Send_Write_Program;
    std::function<void(std::shared_ptr<TQ_Program>, bool display)> Send_Edit_Program;
    // ZOR_MIDI_Module.Dump_Request(type, bank, program).
    std::function<void(int type, int bank, int program)> Dump_Request;
    // Transmit_Support.req_DUMP_toWRITE.
    std::function<void()> req_DUMP_toWRITE;
    // Windows.
    std::function<void(int model)> ShowGlobal;   // GlbDK / GlbKB / GlbX4 by model byte
    std::function<void()> ShowPiano;             // VPiano
    std::function<void()> Show_MIDI_Setup;       // MIDI_Module.Show_MIDI_Setup
    std::function<void(bool morpher)> ShowGen;   // SndGen.ShowGen
    std::function<void()> ShowSnap;              // SNAP
    std::function<void()> ShowSeqlib;            // SeqlibWin
    // The XY pad: shown when it has been opened before (New_Fun_Module.MousePad_ON),
    // otherwise created and centred on the main screen.
    std::function<void()> ShowMousePad;
    std::function<void(std::shared_ptr<TQ_Program>)> AddSnapShot; // QSnapShots.AddSnapShot
    // Write dialog: both containers take the category (categX and their Categ label).
    std::function<void(int category)> writesnd_SetCategory;
    // The rename dialog (renwin), registered by its view.
    std::function<void(std::shared_ptr<TQ_Program>, int bank, int index, const std::string& mode)> Set_Rename;
    std::function<void(int category)> renwin_SetCategory; // "RN": categX and Categ
};
Targets& Hooks();

} // namespace ModPop
