#include "app/view/LibrarianWiring.h"
#include "app/App.h"
#include "app/view/LibraryWiring.h"
#include "app/view/PhantomWiring.h"
#include "app/view/SnapshotsWiring.h"
#include "app/view/ToolWindows.h"
#include "banks/WritePhantomStore.h"
#include "edit/RenameRules.h"
#include "library/LibraryPanelServices.h"

LibrarianWiring::LibrarianWiring(App& app, ToolWindows& tools, RenameRules::Targets& rename, EditorLinks& links)
    : rename_(rename),
      libraryPanel_(NewLibraryPanelOps(app, rename_, links, tools.KeyStatus, tools.Rename)),
      phantomWrite_(NewPhantomWriteStore(app))
{
}

LibrarianWiring::~LibrarianWiring() = default;
