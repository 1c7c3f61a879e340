#pragma once

// How a model lays out its program bytes and panel: the Desktop has a layout of its own, the
// Keyboard and the a4 share one; None for a model byte the editor does not know.
enum class ProgramLayout { None, Desktop, Keyboard };

// What differs between the instruments the editor can serve, as plain values: each model
// object in models/ holds its own and hands it out (InstrumentModel::Profile). The code asks
// the session's profile instead of comparing model bytes.
struct ModelProfile {
    ProgramLayout Layout;
    int Byte; // the SysEx model byte
    // Folder of the model's settings, and its settings and data file names (empty: none).
    const char* Folder;
    const char* MidiFile;
    const char* PrefFile;
    const char* DataFile;
    // The bundle's initial-program and factory-banks files (null: none; no initial program
    // is made without one).
    const char* InitialProgramFile;
    const char* FactoryBanksFile;
    // User banks A..C, or A..D.
    int UserBanks;
    // Program bytes of the tempo and of the arpeggiator mode.
    int TempoByte, ArpModeByte;
    // Front-panel colour (0xRRGGBB) and the style of its tool bar and labels (1 the a4's,
    // 2 the other models', 0 none).
    unsigned PanelRgb;
    int PanelStyle;
    bool Subtitle;        // the program name's second line
    bool PopupSequencer;  // the pop-up sequencer has its own sequencer switch
    bool MoreModSources;  // more modulation sources and switch modes
    int TriggerMax;       // the sequencer's last trigger mode
    const char* Source44; // caption of modulation source 44
    // The main window's title (null: its own) and the on-line light's left edge (-1: its own).
    const char* WindowTitle = nullptr;
    int OnLineLeft = -1;

    bool Known() const { return Layout != ProgramLayout::None; }
    bool HasBankD() const { return UserBanks == 4; }
};
