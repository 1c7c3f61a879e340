#pragma once
#include <string>

class EditSession;
class MidiHostServices;
class UserQuestions;

// The message boxes and questions of the engine, shown by the views connected to them.
namespace MessageBoxes {

// Modal message box with Cancel (0), OK (1) and No (2); answers the pressed button (a box
// closed without one answers Cancel). MidiHostServices shows it.
int MOKBox(MidiHostServices& host, const std::string& text);

// Plain message box with one OK button (the session's UserQuestions).
void MsgBox(EditSession& session, const std::string& text);
// Modal Yes/No question with the question icon.
bool YesNo(UserQuestions& questions, const std::string& text);
// After a failed save at quit: true to stay in the editor (the default), false to quit.
bool StayAfterFailedSaves(UserQuestions& questions, const std::string& text);
}
