#pragma once
#include "base/Bytes.h"

// What differs between the instruments the editor can serve, as plain values: each model
// object in models/ holds its own and hands it out (InstrumentModel::Profile). The code asks
// the session's profile instead of comparing model bytes.
enum class ModelId { None, Desktop, Keyboard, X4 };

struct ModelProfile {
    ModelId Id;
    int Byte; // the SysEx model byte
    // Folder of the model's settings, and its settings and data file names (empty: none).
    const char* Folder;
    const char* MidiFile;
    const char* PrefFile;
    const char* DataFile;
    // The initial program and the factory banks (no initial program: none is made).
    const Bytes& (*InitialProgram)();
    const Bytes& (*FactoryBanks)();
    // User banks A..C, or A..D.
    int UserBanks;
    // Program bytes of the tempo and of the arpeggiator mode.
    int TempoByte, ArpModeByte;
    // Front-panel colour (0xRRGGBB) and the style of its tool bar and labels (1 the x4's,
    // 2 the other models', 0 none).
    unsigned PanelRgb;
    int PanelStyle;
    bool Subtitle;        // the program name's second line
    bool PopupSequencer;  // the pop-up sequencer has its own sequencer switch
    bool MoreModSources;  // more modulation sources and switch modes
    int TriggerMax;       // the sequencer's last trigger mode
    const char* Source44; // caption of modulation source 44

    bool Known() const { return Id != ModelId::None; }
    bool HasBankD() const { return UserBanks == 4; }
    // The Desktop has its own layout of the program bytes and panel; the Keyboard and the x4 share one.
    bool DesktopLayout() const { return Id == ModelId::Desktop; }
    bool KeyboardLayout() const { return Id == ModelId::Keyboard || Id == ModelId::X4; }
};
