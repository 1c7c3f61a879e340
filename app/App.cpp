/*
 * Holds one editing state and its windows' wiring, replaces them as a pair, and takes the editor
 * through start-up and quit. The session accessors forward to run_, so they follow whichever state
 * is current. EventOpenFirstWindow takes the folder lock and keeps any write problems in
 * folderProblems_; EventOpen then reads the settings, programs, library and Phantom banks, opens
 * the connection and shows the collected messages. Quit requests go on to the current state's quit
 * object.
 */
#include "app/App.h"
#include "app/AppParts.h"
#include "app/ClickTimer.h"
#include "app/QuitCommand.h"
#include "app/SessionParts.h"
#include "base/FileError.h"
#include "edit/ParameterPaths.h"
#include "midi/InstrumentLink.h"
#include "midi/MessageBoxes.h"
#include "model/AppFolders.h"
#include "model/DamagedFiles.h"
#include "model/DataFiles.h"
#include "model/EditSession.h"
#include "model/EditorPrefs.h"
#include "model/ParameterTable.h"
#include "model/Program.h"
#include "model/QuitAndSave.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "models/RerezA4Model.h"
#include <stdexcept>

// run_ is declared before wiring_ in the class, so the state exists when MakeWiring receives it;
// swapping those declarations would dereference an empty pointer.
App::App(AppParts& parts, TickClock& clock)
    : parts_(parts), clock_(clock), run_(std::make_unique<SessionParts>(parts, clock, std::make_shared<RerezA4Model>())),
      wiring_(parts.MakeWiring(*run_, parts.Menus()))
{
}

// Defined here because the header only forward-declares SessionParts, and unique_ptr needs the
// complete type to delete it.
App::~App() = default;

EditSession& App::Session() { return run_->Session(); }
InstrumentLink& App::Link() { return run_->Link(); }
MidiSetup& App::Setup() { return run_->Setup(); }
KeyNoteScan& App::NoteScan() { return run_->NoteScan(); }
ProgramLibrary& App::Library() { return run_->Library(); }
PhantomCollection& App::PhantomStore() { return run_->PhantomStore(); }
ProgramDrag& App::DragController() { return run_->DragController(); }
FileCommands& App::Files() { return run_->Files(); }
SnapshotServices& App::Snapshots() { return run_->Snapshots(); }
SeqShared::TemplateTargets& App::TemplateFiles() { return run_->TemplateFiles(); }
ClickTimer& App::Clicks() { return run_->Clicks(); }
MidiSettingsFile& App::MidiSettings() { return run_->MidiSettings(); }

EditSession& App::NewSession() { return NewSession(std::make_shared<RerezA4Model>()); }

EditSession& App::NewSession(std::shared_ptr<const InstrumentModel> model)
{
    // Checked before anything is reset, so a throw here leaves the current state and wiring
    // usable.
    if (!model)
        throw std::invalid_argument("App::NewSession: no instrument model");
    // The wiring was made on *run_, so it goes first. Between the reset of run_ and the assignment
    // of the new state the session accessors have nothing to dereference, so nothing run in
    // between may call them.
    wiring_.reset();
    // The old state's parts go before the new ones are made: one connection at a time.
    run_.reset();
    run_ = std::make_unique<SessionParts>(parts_, clock_, std::move(model));
    wiring_ = parts_.MakeWiring(*run_, parts_.Menus());
    return Session();
}

void App::DropWiring() { wiring_.reset(); }

bool App::EventUnhandledException(const std::exception*)
{
    return true; // the run goes on; nothing is shown
}

bool App::EventOpenFirstWindow()
{
    const std::string folder = AppFolders::PreferFolder(Session().Profile());
    // Only HeldByAnother stops the run; with NotPossible, as in a read-only folder, the editor
    // goes on without the lock.
    if (folderLock_.Take(folder) == DataFolderLock::Result::HeldByAnother) {
        MessageBoxes::MsgBox(Session(), DataFolderLock::AlreadyRunningMessage(folder));
        return false;
    }
    // Found now rather than at the quit, after a whole session's work.
    std::vector<std::string> folders{folder};
    // An empty settings path, or one equal to the data folder, is skipped, so one folder is not
    // listed twice.
    if (const std::string settings = AppFolders::AppAppPath(Session().Profile()); !settings.empty() && settings != folder)
        folders.push_back(settings);
    folderProblems_.clear();
    std::string problems;
    int count = 0;
    for (const std::string& f : folders)
        if (const std::string why = AppFolders::WriteProblem(f); !why.empty()) {
            problems.append(f).append(" (").append(why).append(")\n");
            ++count;
        }
    // Stored rather than shown here: EventOpen shows it after the start-up steps, even when one of
    // them failed.
    if (count > 0)
        folderProblems_ = (count == 1 ? "The editor cannot save its files in this folder:\n" : "The editor cannot save its files in these folders:\n")
                          + problems
                          + "\nYour programs, library and settings are saved there when you quit. Make the folder "
                            "writable, or free space on its disk, before you quit; until then the editor works on, "
                            "keeping everything in memory.";
    return true;
}

void App::EventOpen()
{
    try {
        Session().Prefs().ControlPrefs[0] = 1;
        StartMeUp();
        Session().Run().WoodPanels = true;
        Session().NewEditProgram();
        Session().EditProgram()->Initialize(Session().Instrument());
        StartValues::LoadLabels(Session().Run());
        ParameterTable::BuildControls(Session().Controls(), Session().Instrument(), Session().Run());
        run_->ReadLibrary();
        run_->ReadPhantomStore();
        Link().Open(MidiSettings());
    } catch (const std::exception& e) {
        // A failed step ends the start-up there; the first window still opens.
        EventUnhandledException(&e);
    } catch (...) {
        // Something other than a std::exception was thrown, so there is no object to pass;
        // overrides must accept null.
        EventUnhandledException(nullptr);
    }
    // From what the files held when read, whatever a failed step kept from them.
    run_->StartBackgroundSave();
    if (!folderProblems_.empty())
        MessageBoxes::MsgBox(Session(), folderProblems_);
    // One message for every file that was there but could not be read whole.
    if (const std::string damaged = DamagedFiles::Message(Session().Damaged()); !damaged.empty())
        MessageBoxes::MsgBox(Session(), damaged);
}

void App::StartMeUp()
{
    Session().Playing().Octave = 36;
    RunState::ReadWriteIni(Session(), SettingsAccess::Read);
    // Temporaries of saves that were killed before their rename.
    using RunState::DataFileName, RunState::IniFileName, RunState::MidiFileName,
        RunState::PrefFileName;
    QuitAndSave::RemoveSaveLeftovers(AppFolders::AppAppPath(Session().Profile()), {IniFileName(), MidiFileName(Session().Profile()), PrefFileName(Session().Profile())});
    QuitAndSave::RemoveSaveLeftovers(AppFolders::PreferFolder(Session().Profile()),
                                          {"varnholdlib.ini", "tesk_phantombanks.dat", DataFileName(Session().Profile()), "soundGen.prfn",
                                           "soundMorph.prfn", "soundPad.prfn"});
    EditorPrefs::ReadWritePref(Session(), SettingsAccess::Read);
    Session().Run().LiveEdit = true;
    const std::string data = AppFolders::PreferFolder(Session().Profile()) + RunState::DataFileName(Session().Profile());
    const std::optional<Bytes> state = DamagedFiles::Read(Session().Damaged(), data);
    // A file that is there but not read whole is kept from the quit's save.
    int kept = 0;
    // Without contents PreLoadApp still runs, on empty bytes, but its failure is noted only when
    // there were contents to judge.
    if (!DataFiles::PreLoadApp(Session(), state.value_or(Bytes{}), &kept) && state) {
        // ProgramBound is the highest index, hence the + 1. With a bound of 127 and four user
        // banks, all is 512; if kept is 500, the note gets 12 as the rest.
        const int all = Session().Profile().UserBanks * (RunState::ProgramBound + 1);
        DamagedFiles::Note(Session().Damaged(), data, DamagedFiles::ProgramsKept(kept, all - kept, "the factory banks"));
    }
}

// The result keeps its sense: true cancels the close and the program runs on.
bool App::EventCancelClose() { return QuitApp(); }

bool App::QuitApp() { return run_->Quit().QuitApp(); }

std::vector<QuitAndSave::State::Failure> App::QuitWithoutAsking() { return run_->Quit().QuitWithoutAsking(); }

bool App::QuitUnsaved() { return run_->Quit().QuitUnsaved(); }
