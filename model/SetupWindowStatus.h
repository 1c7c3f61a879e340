#pragma once
#include <string>

class EditSession;

// The MIDI setup window's status line and its connected state, as the receive path reaches
// them through its session.
class SetupWindowStatus {
public:
    virtual ~SetupWindowStatus() = default;
    static constexpr const char* Name = "SetupWindowStatus";
    // The one linked to session (a session wired without one stops the run).
    static SetupWindowStatus& Of(EditSession& session);

    virtual void Status(const std::string& text) = 0;
    virtual void OnLine() = 0;
};
