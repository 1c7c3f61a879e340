#pragma once
#include "base/Wiring.h"
#include "model/SessionConnection.h"

// An object of the windows' side linked to a session while this lives: the engine reaches it
// through the session it works on (T::Of), and the link is emptied when its maker goes.
template <class T>
class SessionLink {
public:
    SessionLink(EditSession& session, T& linked) : session_(session), linked_(&linked)
    {
        SessionConnection<T>::Of(session_) = linked_;
    }
    ~SessionLink()
    {
        if (SessionConnection<T>::Of(session_) == linked_)
            SessionConnection<T>::Of(session_) = nullptr;
    }
    SessionLink(const SessionLink&) = delete;
    SessionLink& operator=(const SessionLink&) = delete;

    // The T linked to session; a session its start-up left without one stops the run.
    static T& Of(EditSession& session) { return Wiring::Require(SessionConnection<T>::Of(session), T::Name); }

private:
    EditSession& session_;
    T* linked_;
};
