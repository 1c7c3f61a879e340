#pragma once
#include <string>

class EditSession;

// The user as the program model calls up to: message boxes, questions, the main window's
// status line, the OS update window. The windows' side links one to each session it wires.
class UserQuestions {
public:
    virtual ~UserQuestions() = default;
    static constexpr const char* Name = "UserQuestions";
    // The one linked to session (a session wired without one stops the run).
    static UserQuestions& Of(EditSession& session);

    // A modal message box with one OK button (reports of bad input).
    virtual void ShowMessage(const std::string& text) = 0;
    // A modal Yes/No question with the question icon; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A save at quit failed: the text names the files and why. True to stay in the editor (the
    // default), false to quit without them.
    virtual bool AskStayAfterFailedSaves(const std::string& text) = 0;
    // The main editor window's status line (nothing while the window is not made).
    virtual void SetStatusLine(const std::string& text) = 0;
    // The OS update window, shown modally.
    virtual void ShowOSUpdate() = 0;
};
