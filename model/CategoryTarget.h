#pragma once

// Where the category picked from the category pop-up goes.
enum class CategoryTarget {
    RenameDialog, // the rename dialog's pending category
    EditProgram,  // the edit program, sent to the instrument
    BankProgram,  // a program of the bank memory, written to the instrument
    WriteDialog,  // the write dialog's category
};
