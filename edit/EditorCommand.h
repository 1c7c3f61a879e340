#pragma once

// The editor's command codes: what a drawn button, LED or menu item asks the command
// dispatcher (ParameterPaths::SendCommandMessage) or the window opener (EditorCommands::AccessPRO) for.
// Codes travel as plain ints through the drawn controls, so the enum is unscoped.
namespace EditorCommand {
enum : int {
    SendProgram = 70,      // tool bar "SEND"
    ReceiveProgram = 71,   // tool bar "RECEIVE"
    PenModeMenu = 74,      // tool bar "Draw Mode"
    ProgramView = 97,      // lay the main window out for the program panel
    SequencerView = 98,    // ... or for the sequencer panel
    Banks = 99,
    WriteProgram = 104,    // tool bar "WRITE"
    Globals = 106,         // tool bar "GLOBALS"
    Piano = 200,
    SeqFunTrack1 = 300,    // 300..303: sequencer functions of track 1..4
    ResetTrack1 = 400,     // 400..403: toggle track 1..4 between all 0 and all maximum
    EditTrack1 = 500,      // 500..502: step editor on track 1..3
    Genetics = 503,        // tool bar "GENETICS"
    EditTrack4 = 504,      // step editor on track 4
    Morpher = 505,         // tool bar "MORPHER"
    SnapShots = 506,
    PhantomBanks = 508,    // no window yet
    SyncOsc = 600,         // oscillator sync editing LED
    SyncEnv = 601,         // envelope sync editing LED
    SeqTemplates = 700,    // tool bar "Seq Template"
    XYPad = 741,           // tool bar "X-Y PAD"
    AddSnapshot = 800,     // tool bar "SNAP"
};
}
