#pragma once
#include "midi/SetupAnswers.h"
#include "midi/SetupWindowView.h"
#include "model/SessionLink.h"

class EditSession;

// The MIDI setup window of one session on screen: made with the session's setup state, shown
// by "MIDI Setup", and where the instrument's answers reach the state's status line. It sets
// itself on the session while it lives; at its end the state's window goes with it.
class SetupWindowScreen final : public SetupWindowView, public SetupAnswers {
public:
    explicit SetupWindowScreen(EditSession& session);
    ~SetupWindowScreen();
    SetupWindowScreen(const SetupWindowScreen&) = delete;
    SetupWindowScreen& operator=(const SetupWindowScreen&) = delete;

    void Created(PortSetup& setup) override;
    void Closed(PortSetup& setup) override;
    void Hide(PortSetup& setup) override;
    void Show(EditSession& session) override;
    void Status(EditSession& session, const std::string& text) override;
    void OnLine(EditSession& session) override;

private:
    EditSession& session_;
    SessionLink<SetupAnswers> answersLink_{session_, *this};
};
