#pragma once
#include <QObject>

class EditSession;
class MidiSetup;

// Where the instrument's answers to the setup reach its status line while the session's windows
// live: the session's SetupStatus goes to the setup's state (made hidden by the first answer),
// SetupOnLine only to a state that exists. At its end the setup's window closes; the state stays with its session.
class SetupAnswers {
public:
    SetupAnswers(EditSession& session, MidiSetup& setup);
    ~SetupAnswers();
    SetupAnswers(const SetupAnswers&) = delete;
    SetupAnswers& operator=(const SetupAnswers&) = delete;

private:
    MidiSetup& setup_;
    QObject context_; // the answers' context, made before their connections
    QMetaObject::Connection status_;
    QMetaObject::Connection onLine_;
};
