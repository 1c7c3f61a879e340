#pragma once
#include "midi/SetupWindowView.h"
#include <QMetaObject>
#include <string>

class EditSession;

// The MIDI setup window of one session on screen: made with the session's setup state, shown
// by "MIDI Setup", and where the instrument's answers reach the state's status line. It hears
// the session's answers while it lives; at its end the state's window goes with it.
class SetupWindowScreen final : public SetupWindowView {
public:
    explicit SetupWindowScreen(EditSession& session);
    ~SetupWindowScreen();
    SetupWindowScreen(const SetupWindowScreen&) = delete;
    SetupWindowScreen& operator=(const SetupWindowScreen&) = delete;

    void Created(PortSetup& setup) override;
    void Closed(PortSetup& setup) override;
    void Hide(PortSetup& setup) override;
    void Show(EditSession& session) override;
    // The instrument's answers (the session's SetupStatus and SetupOnLine, connected while this lives).
    void Status(EditSession& session, const std::string& text);
    void OnLine(EditSession& session);

private:
    EditSession& session_;
    QMetaObject::Connection status_;
    QMetaObject::Connection onLine_;
};
