#pragma once

// Where the editor stands with the instrument: the current bank and program, whether a bank
// receive runs, and whether the instrument answers (cleared before each edit-buffer and global
// request, set by every program, edit-buffer or global dump that arrives).
struct ReceiveState {
    int CurrentBank = 0;             // bank of the current program (0 = A)
    int CurrentProgram = 0;          // program 0..127
    bool BankReceiveRunning = false; // a bank receive is running
    bool StepEditorOpen = false;     // the step editor is open
    bool OnLine = false;             // the instrument answered since the last request
};
