#include "app/view/ShippedAppParts.h"
#include "app/view/Wire_Generators.h"
#include "app/view/Wire_Library.h"
#include "app/view/Wire_Phantom.h"
#include "app/view/Wire_Snapshots.h"
#include "library/PhantomCollection.h"
#include "library/ProgramDrag.h"
#include "sequencer/view/SeqTemplatesWindow.h"

std::shared_ptr<ProgramDrag> ShippedAppParts::MakeProgramDrag(EditSession& session) { return NewProgramDrag(session); }

std::shared_ptr<PhantomCollection> ShippedAppParts::MakePhantomStore(EditSession& session) { return NewPhantomStore(session); }

void ShippedAppParts::SaveGeneratorSettings() { ::SaveGeneratorSettings(); }

void ShippedAppParts::LoadSequenceTemplates(EditSession& session, const Bytes& data)
{
    SeqTemplatesWindow::Of(session)->LoadSequenceTemplates(data);
}

SnapshotServices& ShippedAppParts::Snapshots(App& app) { return SnapshotServicesFor(app); }

ProgramLibrary::Services& ShippedAppParts::LibraryServices() { return LibraryDialogs(); }

ProgLib_Commands::View& ShippedAppParts::LibraryView() { return LibraryListView(); }
