#pragma once

// An editor command the main window's and the bank window's menus and the tool bar's buttons
// share.
enum class EditorNamedCommand {
    Receive, // request the instrument's edit buffer
    Send,    // send the edit program to the edit buffer
    Write,   // request the edit buffer; its reply opens the write dialog
    Globals, // the current model's global settings window
    Piano,   // the piano window
};
