#include "app/view/SessionWiring.h"
#include "edit/ProgramDisplay.h"
#include "edit/view/EditorWindows.h"
#include "model/EditSession.h"

void WireSession(EditSession& session, EditorWindows& windows)
{
    // Every connection here goes with the windows; what others made on the session stays.
    // A stored parameter shows on the windows' panels.
    QObject::connect(&session, &EditSession::ParameterChanged, &windows, [&session, &windows](int index, int value, int origin) {
        session.Instrument().ShowParameter(session, windows, index, value, origin);
    });
    // A program taken in (received, chosen, sent) shows on the panels at once.
    ProgramDisplay::Follow(session, windows.Views(), windows);
    QObject::connect(&session, &EditSession::StatusText, &windows,
                     [&windows](const QString& text) { windows.SetStatusLine(text.toStdString()); });
}
