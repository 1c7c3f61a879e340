/*
 * Makes the librarian panel's bank operations and the write dialog's Phantom page and owns both;
 * the rename targets are only referred to, so they must outlive this object.
 */
#include "app/view/LibrarianWiring.h"
#include "app/SessionParts.h"
#include "app/view/LibraryWiring.h"
#include "app/view/PhantomWiring.h"
#include "app/view/SnapshotsWiring.h"
#include "app/view/ToolWindows.h"
#include "banks/WritePhantomStore.h"
#include "edit/RenameRules.h"
#include "library/LibraryPanelServices.h"
#include "model/EditSession.h"

LibrarianWiring::LibrarianWiring(SessionParts& session, ToolWindows& tools, RenameRules::Targets& rename, EditorLinks& links)
    : rename_(rename),
      libraryPanel_(NewLibraryPanelOps(session.Session(), session.Files(), rename_, links, tools.KeyStatus, tools.Rename)),
      phantomWrite_(NewPhantomWriteStore(session.Session().EditProgram(), session.PhantomStore()))
{
}

// Defined here, where both service types are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
LibrarianWiring::~LibrarianWiring() = default;
