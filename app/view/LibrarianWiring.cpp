#include "app/view/LibrarianWiring.h"
#include "app/App.h"
#include "app/view/Wire_Library.h"
#include "app/view/Wire_Phantom.h"
#include "app/view/Wire_Snapshots.h"
#include "banks/WritePhantomStore.h"
#include "edit/RenameRules.h"
#include "library/LibraryPanelServices.h"
#include "model/PhantomBankSink.h"
#include "model/Program_Hooks.h"
#include "model/SessionLink.h"
#include "sequencer/SequenceTemplates.h"

LibrarianWiring::LibrarianWiring(App& app)
    : rename_(NewRenameTargets(app.Session())),
      libraryPanel_(NewLibraryPanelOps(app, *rename_)),
      phantomWrite_(NewPhantomWriteStore(app.Session())),
      templateFiles_(NewTemplateFiles(app)),
      phantomSink_(NewPhantomSink(app.Session())),
      phantomLink_(std::make_unique<SessionLink<PhantomBankSink>>(app.Session(), *phantomSink_)),
      librarySink_(NewLibrarySink(app.Session()))
{
    SeqShared::ConnectTemplateFiles(templateFiles_.get());
    Program_Hooks::Install<Program_Hooks::LibrarySink>(librarySink_.get());
}

LibrarianWiring::~LibrarianWiring()
{
    // Nothing of this state is reached once it is gone.
    if (Program_Hooks::Installed<Program_Hooks::LibrarySink>() == librarySink_.get())
        Program_Hooks::Install<Program_Hooks::LibrarySink>(nullptr);
    if (SeqShared::TemplateFilesConnected() == templateFiles_.get())
        SeqShared::ConnectTemplateFiles(nullptr);
}
