#pragma once
#include <string>

// What the program model asks of the user: the answer decides what it does next. The
// application's windows' side makes one before any session and hands it to each session it
// makes (EditSession::Questions()); messages and the OS update window are the session's
// signals instead, as nothing waits for an answer.
class UserQuestions {
public:
    virtual ~UserQuestions() = default;

    // A modal Yes/No question with the question icon; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // A save at quit failed: the text names the files and why. True to stay in the editor (the
    // default), false to quit without them.
    virtual bool AskStayAfterFailedSaves(const std::string& text) = 0;
};
