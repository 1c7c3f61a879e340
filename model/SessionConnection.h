#pragma once
#include "model/EditSession.h"

// A service the start-up connects for one session (a window's calls, another subsystem's
// reach): kept on the session, so it is gone with it and the next session starts unconnected
// until its own start-up wires it.
template <class T>
class SessionConnection {
public:
    // The session's connected T; null until the start-up connects one.
    static T*& Of(EditSession& session) { return session.Part<SessionConnection<T>>().connected_; }

private:
    T* connected_ = nullptr;
};
