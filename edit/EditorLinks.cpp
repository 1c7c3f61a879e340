/*
 * Registers the links as the session's connection while they exist, so that Of can find them from
 * the session alone.
 */
#include "edit/EditorLinks.h"
#include "model/SessionConnection.h"

EditorLinks::EditorLinks(EditSession& session, EditorCommandTargets& targets, MenuPresenter& menus,
                         MainWindowServices& services)
    : session_(session), targets_(targets), menus_(menus), services_(services)
{
    SessionConnection<EditorLinks>::Of(session_) = this;
}

EditorLinks::~EditorLinks()
{
    // Clears the entry only if it is still this object, so newer links stay registered.
    if (SessionConnection<EditorLinks>::Of(session_) == this)
        SessionConnection<EditorLinks>::Of(session_) = nullptr;
}

EditorLinks* EditorLinks::Of(EditSession& session) { return SessionConnection<EditorLinks>::Of(session); }
