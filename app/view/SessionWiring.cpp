#include "app/view/SessionWiring.h"
#include "edit/ProgramDisplay.h"
#include "edit/view/EditorWindows.h"
#include "model/EditSession.h"

void WireSession(EditSession& session, EditorWindows& windows)
{
    // Wiring again (a test's second start-up) replaces the connections instead of doubling them;
    // the session's own (its model's edit and receive paths) are made again.
    QObject::disconnect(&session, nullptr, nullptr, nullptr);
    session.ConnectModelPaths();
    // A stored parameter shows on the windows' panels; the connection goes with the windows.
    QObject::connect(&session, &EditSession::ParameterChanged, &windows, [&session, &windows](int index, int value, int origin) {
        session.Instrument().ShowParameter(session, windows, index, value, origin);
    });
    // A program taken in (received, chosen, sent) shows on the panels at once.
    ProgramDisplay::Follow(session, windows.Views(), windows);
    QObject::connect(&session, &EditSession::StatusText, &windows,
                     [&windows](const QString& text) { windows.SetStatusLine(text.toStdString()); });
}
