#pragma once

// Where the program the rename dialog is open on lives.
enum class ProgramPlace {
    None,        // the dialog has not been opened on a program: OK writes nothing
    EditProgram, // the edit program
    BankMemory,  // a program of the bank memory
    Snapshot,    // a snapshot
    Library,     // a library entry
    Phantom,     // a row of the shown Phantom bank
};
