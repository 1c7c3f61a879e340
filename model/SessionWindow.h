#pragma once
#include "model/EditSession.h"
#include <QCoreApplication>
#include <QPointer>

// A window made for one session on first use and deleted with it, so no window, and no hook
// it holds, outlives the session it edits. Past the application's end the windows are left
// to the process's end, as Qt can no longer delete them.
template <class W>
class SessionWindow {
public:
    SessionWindow() = default;
    SessionWindow(const SessionWindow&) = delete;
    SessionWindow& operator=(const SessionWindow&) = delete;
    ~SessionWindow()
    {
        if (window_ && QCoreApplication::instance())
            delete window_.data();
    }
    // The session's window of kind W; null until it is made, or after it was closed and deleted.
    static QPointer<W>& Of(EditSession& session) { return session.Part<SessionWindow<W>>().window_; }

private:
    QPointer<W> window_;
};
