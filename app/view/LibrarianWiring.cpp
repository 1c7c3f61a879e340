#include "app/view/LibrarianWiring.h"
#include "app/App.h"
#include "app/view/LibraryWiring.h"
#include "app/view/PhantomWiring.h"
#include "app/view/SnapshotsWiring.h"
#include "banks/WritePhantomStore.h"
#include "edit/RenameRules.h"
#include "library/LibraryPanelServices.h"
#include "model/PhantomBankSink.h"
#include "model/LibrarySink.h"
#include "model/SessionLink.h"
#include "sequencer/SequenceTemplates.h"

LibrarianWiring::LibrarianWiring(App& app, WindowOwner<KeyStatusPopup>& keyStatus, const WindowOwner<BankWindow>& bank)
    : rename_(NewRenameTargets(app)),
      libraryPanel_(NewLibraryPanelOps(app, *rename_, keyStatus)),
      phantomWrite_(NewPhantomWriteStore(app)),
      templateFiles_(NewTemplateFiles(app)),
      templateLink_(std::make_unique<SessionLink<SeqShared::TemplateTargets>>(app.Session(), *templateFiles_)),
      phantomSink_(NewPhantomSink(app, bank)),
      phantomLink_(std::make_unique<SessionLink<PhantomBankSink>>(app.Session(), *phantomSink_)),
      librarySink_(NewLibrarySink(app)),
      libraryLink_(std::make_unique<SessionLink<LibrarySink>>(app.Session(), *librarySink_))
{
}

LibrarianWiring::~LibrarianWiring() = default;
