#include "app/view/Wire_Session.h"
#include "edit/ParameterPaths.h"
#include "edit/ParamViews.h"
#include "edit/ProgramDisplay.h"
#include "edit/view/EditorWindow.h"
#include "model/EditSession.h"

void WireSession(EditSession& session)
{
    // Wiring again (a test's second start-up) replaces the connections instead of doubling them.
    QObject::disconnect(&session, nullptr, nullptr, nullptr);
    QObject::connect(&session, &EditSession::EditRequested, &session,
                     [&session](int source, int index, int captionKind, int nrpn, int value, bool flag) {
                         ParameterPaths::SendParamChange(session, source, index, captionKind, nrpn, value, flag);
                     });
    QObject::connect(&session, &EditSession::ParameterReceived, &session,
                     [&session](long long index, long long value) { ParameterPaths::GetParamChange(session, index, value); });
    // The panels redraw a stored parameter from its announcement.
    QObject::connect(&session, &EditSession::ParameterChanged, &session,
                     [&session](int index, int value, int origin) {
                         ParamViews::ShowParameter(session, EditorWindow::ShownPanels(session), index, value, origin);
                     });
    // A program taken in (received, chosen, sent) shows on the panels at once.
    ProgramDisplay::Follow(session);
    QObject::connect(&session, &EditSession::StatusText, &session,
                     [](const QString& text) { EditorWindow::SetStatusLine(text.toStdString()); });
}
