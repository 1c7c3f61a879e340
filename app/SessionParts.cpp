/*
 * Builds the objects one session runs on, wires them to each other and takes them down again. The
 * port comes first, the session sends through it, and the link, library, file commands and quit
 * are built on those. After construction, port changes flow from the link's watch to the MIDI
 * setup, and received programs flow from the session's sinks to the library and the Phantom store.
 * Reading the files and starting the background save are separate calls, with the reads due first.
 */
#include "app/SessionParts.h"
#include "app/AppParts.h"
#include "app/BackgroundSave.h"
#include "app/ClickTimer.h"
#include "app/FileCommands.h"
#include "app/ProgramFiles.h"
#include "app/QuitCommand.h"
#include "library/LibraryCommands.h"
#include "library/PhantomCollection.h"
#include "library/ProgramDrag.h"
#include "library/ProgramLibrary.h"
#include "library/SnapshotServices.h"
#include "midi/InstrumentLink.h"
#include "midi/InstrumentPort.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSettingsFile.h"
#include "midi/MidiSetup.h"
#include "midi/PortWatch.h"
#include "model/EditSession.h"
#include "model/LibrarySink.h"
#include "model/PhantomBankSink.h"
#include "model/ParameterTable.h"
#include "model/RunState.h"
#include "model/SessionServices.h"
#include "sequencer/SequenceTemplates.h"

namespace {
// The MIDI settings file the settings code keeps.
class SessionMidiSettingsFile final : public MidiSettingsFile {
public:
    explicit SessionMidiSettingsFile(EditSession& session) : session_(session) {}
    // Read and Write make the same call and differ only in the access they pass.
    void Read(MidiLinks::MidiPorts& ports) override { RunState::ReadWriteMIDI(session_.Profile(), session_.Damaged(), session_.QuitSave(), ports, SettingsAccess::Read); }
    void Write(MidiLinks::MidiPorts& ports) override { RunState::ReadWriteMIDI(session_.Profile(), session_.Damaged(), session_.QuitSave(), ports, SettingsAccess::Write); }

private:
    EditSession& session_;
};
}

// Members are initialised in the order the header declares them, whatever the order written here,
// and many take references to earlier ones. Moving a declaration there can therefore make an
// initialiser dereference a pointer that is not yet constructed. bankReceive_ is handed to the
// quit by reference while still empty, so a receive that starts later is seen there.
SessionParts::SessionParts(AppParts& parts, TickClock& clock, std::shared_ptr<const InstrumentModel> model)
    : port_(std::make_unique<InstrumentPort>([&parts](MidiReceiver& feeds) { return parts.MakeBackEnd(feeds); },
                                             parts.TrafficLogWindow())),
      session_(std::make_unique<EditSession>(*port_, *port_, parts.MidiHost(), SessionServices{parts.Questions(), parts.ValueMenus(), parts.GlobalsWindow()},
                                             std::move(model))),
      link_(std::make_unique<InstrumentLink>(*session_, *port_, parts.InputTargets())),
      setup_(std::make_unique<MidiSetup>(*session_, link_.get(), parts.SetupWindow())),
      noteScan_(std::make_unique<KeyNoteScan>(*session_, *setup_, parts.InputTargets())),
      midiSettings_(std::make_unique<SessionMidiSettingsFile>(*session_)),
      library_(std::make_unique<ProgramLibrary>(*session_, parts.LibraryServices(), parts.LibraryView(), ProgramLibrary::OfSession{})),
      phantomStore_(parts.MakePhantomStore(*session_, *library_)),
      drag_(parts.MakeProgramDrag(*session_, *phantomStore_)),
      files_(std::make_unique<FileCommands>(*session_, parts.Dialogs())),
      snapshots_(parts.MakeSnapshotServices(*session_, *library_, *files_, parts.Menus())),
      templateFiles_(parts.MakeTemplateFiles(*files_)),
      clicks_(std::make_unique<ClickTimer>(clock)),
      programFiles_(std::make_unique<ProgramFiles>(*session_, *library_, *phantomStore_)),
      backgroundSave_(std::make_unique<BackgroundSave>(*session_, link_->Port().Arrivals(), *programFiles_, clock, parts)),
      quit_(std::make_unique<QuitCommand>(*session_, *link_, *programFiles_, parts, *midiSettings_, bankReceive_))
{
    // The parameter controls stand before the windows that show them; the start-up defines them.
    ParameterTable::MakeControls(session_->Controls());
    // Ports that went or came back by themselves show in the session's setup window.
    link_->Watch().OnChanged([s = setup_.get()](const PortWatch::Outcome& outcome) {
        // The setup is held as a plain pointer, so this callback must be gone before setup_ is.
        s->PortsChanged(outcome.InstrumentBack, outcome.InstrumentGone);
    });
    // A received edit buffer the user sent to the library, its copy buffer or the Phantom bank.
    ProgramLibrary& library = *library_;
    PhantomCollection& phantoms = *phantomStore_;
    // storeLinks_ is the context object: destroying it cuts these three connections, and it is
    // declared after both stores so that it goes before them.
    QObject::connect(&session_->Library(), &LibrarySink::AddToLibrary, &storeLinks_,
                     [&library](const Bytes& data, int category) { LibraryCommands::FunAddProgram(library, data, category); });
    QObject::connect(&session_->Library(), &LibrarySink::CopyToLibraryBuffer, &storeLinks_,
                     [&library](const Program& program, bool reset) { library.CopyAddOneProgram(program, reset); });
    QObject::connect(&session_->Phantoms(), &PhantomBankSink::AddToPhantom, &storeLinks_,
                     [&phantoms](const std::string& name, int category, bool ask) { phantoms.ExeAddCurrentProg(name, category, ask); });
}

// The body runs while the members still exist; afterwards they go in reverse order of declaration,
// setup_ before link_.
SessionParts::~SessionParts()
{
    // The watch reports to the setup, which goes first.
    link_->Watch().OnChanged(nullptr);
}

// Also marks the library as read; until then ProgramFiles yields no pieces for it and does not
// write it.
void SessionParts::ReadLibrary() { programFiles_->ReadLibrary(); }

void SessionParts::ReadPhantomStore() { programFiles_->ReadPhantoms(); }

void SessionParts::StartBackgroundSave() { backgroundSave_->Start(); }
