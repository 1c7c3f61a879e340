#include "app/view/LibrarianWiring.h"
#include "app/App.h"
#include "app/view/LibraryWiring.h"
#include "app/view/PhantomWiring.h"
#include "app/view/SnapshotsWiring.h"
#include "banks/WritePhantomStore.h"
#include "edit/RenameRules.h"
#include "library/LibraryPanelServices.h"

LibrarianWiring::LibrarianWiring(App& app, WindowOwner<KeyStatusPopup>& keyStatus)
    : rename_(NewRenameTargets(app)),
      libraryPanel_(NewLibraryPanelOps(app, *rename_, keyStatus)),
      phantomWrite_(NewPhantomWriteStore(app))
{
}

LibrarianWiring::~LibrarianWiring() = default;
