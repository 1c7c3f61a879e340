#pragma once
#include <string>

// The message boxes and questions of the engine, shown by the views connected to them.
namespace MessageBoxes {

// Modal message box with Cancel (0), OK (1) and No (2); the pressed button lands in
// RunState::OKSelect. MidiHostServices shows it; without it nothing is shown.
void MOKBox(const std::string& text);

// Plain message box with one OK button (Program_Hooks::ShowMessage).
void MsgBox(const std::string& text);
// Modal Yes/No question with the question icon (Program_Hooks::AskYesNo); without a view, No.
bool YesNo(const std::string& text);
}
