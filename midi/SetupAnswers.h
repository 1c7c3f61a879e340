#pragma once
#include <string>

class EditSession;

// Where the instrument's answers show in the MIDI setup window: the device inquiry's reply and
// the connection test's global dump. Whoever makes the setup window sets it on the session
// (SessionLink<SetupAnswers>); a session without the window shows them nowhere.
class SetupAnswers {
public:
    static constexpr const char* Name = "SetupAnswers";
    // The status line's text (the setup state is made, hidden, when there is none).
    virtual void Status(EditSession& session, const std::string& text) = 0;
    // The instrument answered the connection test.
    virtual void OnLine(EditSession& session) = 0;

protected:
    ~SetupAnswers() = default;
};
