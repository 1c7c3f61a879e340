#include "app/App.h"
#include "app/AppParts.h"
#include "library/SnapshotServices.h"
#include "model/LibrarySink.h"
#include "model/PhantomBankSink.h"
#include "sequencer/SequenceTemplates.h"
#include "library/PhantomCollection.h"
#include "library/ProgramDrag.h"
#include "library/ProgramLibrary.h"
#include "midi/MidiSettingsFile.h"
#include "model/EditSession.h"
#include "model/RunState.h"
#include "model/StartValues.h"
#include "base/FileError.h"
#include "model/QuitAndSave.h"
#include "banks/BankReceive.h"
#include "model/DamagedFiles.h"
#include "model/AppFolders.h"
#include "model/DataFiles.h"
#include "midi/FileIO.h"
#include "midi/MessageBoxes.h"
#include "edit/ParameterPaths.h"
#include "midi/MidiSetup.h"
#include "midi/InstrumentLink.h"
#include "midi/InstrumentPort.h"
#include "midi/KeyNoteScan.h"
#include "midi/PortSetup.h"
#include "model/ParameterTable.h"
#include "model/Program.h"
#include "midi/PlayState.h"
#include "model/EditorPrefs.h"
#include "app/DataFolderLock.h"
#include "models/RerezA4Model.h"
#include <QDir>
#include "base/TickClock.h"
#include <stdexcept>

namespace {
// The MIDI settings file the settings code keeps.
class ShippedMidiSettingsFile final : public MidiSettingsFile {
public:
    explicit ShippedMidiSettingsFile(App& app) : app_(app) {}
    void Read(MidiLinks::MidiPorts& ports) override { RunState::ReadWriteMIDI(app_.Session(), ports, "R"); }
    void Write(MidiLinks::MidiPorts& ports) override { RunState::ReadWriteMIDI(app_.Session(), ports, "W"); }

private:
    App& app_;
};

// The files that hold the user's programs, as the quit writes them; the saves after a change
// write the same. The library and the Phantom store are missing only when a start-up step
// failed before them.
class ProgramFiles final : public BackgroundSave::Files {
public:
    enum File { Library, Phantoms, Banks, FileCount };
    explicit ProgramFiles(App& app) : app_(app) {}
    int Count() const override { return FileCount; }
    std::vector<ByteSpan> Pieces(int file) override
    {
        if (file == Banks) {
            DataFiles::CollectAllData(app_.Session(), banks_);
            return {ByteSpan(banks_)};
        }
        if (file == Library) {
            const ProgramLibrary* library = app_.Library();
            if (!library)
                return {};
            names_ = library->CatGetCategories();
            return library->FilePieces(names_);
        }
        const PhantomCollection* store = app_.PhantomStore();
        return store ? store->FilePieces() : std::vector<ByteSpan>{};
    }
    void Write(int file) override
    {
        if (file == Banks) {
            DataFiles::PreSaveApp(app_.Session());
        } else if (file == Library) {
            if (ProgramLibrary* library = app_.Library())
                library->PreSaveLib(app_.Session());
        } else if (PhantomCollection* store = app_.PhantomStore()) {
            store->PreSavePhantom(store->PathPhantomData());
        }
    }

private:
    App& app_;
    Bytes banks_; // the bank memory's file, in the room it had the last time
    Bytes names_; // the library's category names
};
}

App::App(AppParts& parts, TickClock& clock)
    : parts_(parts), clock_(clock), midiSettingsFile_(std::make_unique<ShippedMidiSettingsFile>(*this)),
      programFiles_(std::make_unique<ProgramFiles>(*this)),
      snapshots_(parts.MakeSnapshotServices(*this)), templateFiles_(parts.MakeTemplateFiles(*this)),
      librarySink_(parts.MakeLibrarySink(*this)), phantomSink_(parts.MakePhantomSink(*this))
{
    NewSession();
}

App::~App() = default;

EditSession& App::NewSession() { return NewSession(std::make_shared<RerezA4Model>()); }

EditSession& App::NewSession(std::shared_ptr<const InstrumentModel> model)
{
    if (!model)
        throw std::invalid_argument("App::NewSession: no instrument model");
    wiring_.reset();
    backgroundSave_.reset();
    noteScan_.reset();
    if (link_)
        link_->Watch().OnChanged(nullptr);
    setup_.reset();
    auto port = std::make_unique<InstrumentPort>([this](MidiReceiver& feeds) { return parts_.MakeBackEnd(feeds); },
                                                 parts_.TrafficLogWindow());
    auto fresh = std::make_unique<EditSession>(
        *port, *port, parts_.MidiHost(), SessionServices{parts_.Questions(), *librarySink_, *phantomSink_, parts_.ValueMenus(), parts_.GlobalsWindow()},
        std::move(model));
    auto link = std::make_unique<InstrumentLink>(*fresh, *port, parts_.InputTargets());
    auto setup = std::make_unique<MidiSetup>(*fresh, link.get(), parts_.SetupWindow());
    // Ports that went or came back by themselves show in the session's setup window.
    link->Watch().OnChanged([s = setup.get()](const PortWatch::Outcome& outcome) {
        s->PortsChanged(outcome.InstrumentBack, outcome.InstrumentGone);
    });
    noteScan_ = std::make_unique<KeyNoteScan>(*fresh, *setup, parts_.InputTargets());
    // What was made on the old session goes before it, the old session before the way out it
    // was made on.
    phantomStore_.reset();
    library_.reset();
    dragController_.reset();
    fileDialog_ = FileDialogState{};
    link_.reset();
    session_ = std::move(fresh);
    port_ = std::move(port);
    link_ = std::move(link);
    setup_ = std::move(setup);
    wiring_ = parts_.MakeWiring(*this);
    return *session_;
}

void App::DropWiring() { wiring_.reset(); }

bool App::EventUnhandledException(const std::exception*)
{
    return true; // the run goes on; nothing is shown
}

bool App::EventOpenFirstWindow()
{
    const std::string folder = AppFolders::PreferFolder(Session());
    if (folderLock_.Take(folder) == DataFolderLock::Result::HeldByAnother) {
        MessageBoxes::MsgBox(Session(), DataFolderLock::AlreadyRunningMessage(folder));
        return false;
    }
    // Found now rather than at the quit, after a whole session's work.
    std::vector<std::string> folders{folder};
    if (const std::string settings = AppFolders::AppAppPath(Session().Profile()); !settings.empty() && settings != folder)
        folders.push_back(settings);
    folderProblems_.clear();
    std::string problems;
    int count = 0;
    for (const std::string& f : folders)
        if (const std::string why = AppFolders::WriteProblem(f); !why.empty()) {
            problems += f + " (" + why + ")\n";
            ++count;
        }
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
        MakeProgramDrag();
        Session().Prefs().ControlPrefs[0] = 1;
        StartMeUp();
        Session().Run().WoodPanelsShown = true;
        Session().NewEditProgram();
        Session().EditProgram()->Initialize(Session().Instrument());
        StartValues::LoadLabels(Session());
        ParameterTable::BuildControls(Session());
        MakeLibrary();
        MakePhantomStore();
        Link().Open(*midiSettingsFile_);
    } catch (const std::exception& e) {
        // A failed step ends the start-up there; the first window still opens.
        EventUnhandledException(&e);
    } catch (...) {
        EventUnhandledException(nullptr);
    }
    // From what the files held when read, whatever a failed step kept from them.
    MakeBackgroundSave();
    if (!folderProblems_.empty())
        MessageBoxes::MsgBox(Session(), folderProblems_);
    // One message for every file that was there but could not be read whole.
    if (const std::string damaged = DamagedFiles::Message(Session()); !damaged.empty())
        MessageBoxes::MsgBox(Session(), damaged);
}

void App::MakeProgramDrag() { dragController_ = parts_.MakeProgramDrag(*this); }

void App::MakeLibrary()
{
    library_ = std::make_shared<ProgramLibrary>(Session(), parts_.LibraryServices(), parts_.LibraryView(), ProgramLibrary::FromAutoSave{});
}

void App::MakePhantomStore() { phantomStore_ = parts_.MakePhantomStore(*this); }

void App::MakeBackgroundSave()
{
    backgroundSave_ = std::make_unique<BackgroundSave>(Session(), Link().Port().Arrivals(), *programFiles_, clock_, parts_);
}

void App::StartMeUp()
{
    Session().Playing().MIDIVolume = 100;
    Session().Playing().Octave = 36;
    RunState::ReadWriteIni(Session(), "R");
    // Temporaries of saves that were killed before their rename.
    using RunState::DataFileName, RunState::IniFileName, RunState::MidiFileName,
        RunState::PrefFileName;
    QuitAndSave::RemoveSaveLeftovers(AppFolders::AppAppPath(Session().Profile()), {IniFileName(), MidiFileName(Session()), PrefFileName(Session())});
    QuitAndSave::RemoveSaveLeftovers(AppFolders::PreferFolder(Session()),
                                          {"varnholdlib.ini", "tesk_phantombanks.dat", DataFileName(Session()), "soundGen.prfn",
                                           "soundMorph.prfn", "soundPad.prfn"});
    EditorPrefs::ReadWritePref(Session(), "R");
    Session().Run().LiveEdit = true;
    const std::string data = AppFolders::PreferFolder(Session()) + RunState::DataFileName(Session());
    const std::optional<Bytes> state = DamagedFiles::Read(Session(), data);
    // A file that is there but not read whole is kept from the quit's save.
    int kept = 0;
    if (!DataFiles::PreLoadApp(Session(), state.value_or(Bytes{}), &kept) && state) {
        const int all = Session().Profile().UserBanks * (RunState::ProgramBound + 1);
        DamagedFiles::Note(Session(), data, DamagedFiles::ProgramsKept(kept, all - kept, "the factory banks"));
    }
}

bool App::EventCancelClose() { return QuitApp(); }

bool App::IsDoubleClick(int64_t x, int64_t y)
{
    const int64_t now = clock_.Now();
    if (now - lastClickTicks_ < 30 && lastClickX_ - 2 < x && x < lastClickX_ + 2 && lastClickY_ - 2 < y && y < lastClickY_ + 2) {
        ForgetLastClick();
        return true;
    }
    lastClickX_ = x;
    lastClickY_ = y;
    lastClickTicks_ = clock_.Now();
    return false;
}

void App::ForgetLastClick()
{
    lastClickX_ = -100;
    lastClickY_ = -100;
    lastClickTicks_ = 0;
}

std::string App::PathPreferences() const { return AppFolders::PreferFolder(*session_); }

MemoryBlock App::PreferenceFileLoadBin(const std::string& name)
{
    const std::string path = PathPreferences();
    if (path.size() < 6)
        return std::make_shared<Bytes>();
    Bytes bytes;
    try {
        bytes = FileIO::ReadFileBytes(path + name);
    } catch (...) {
        // An unreadable file reads like a missing one: the caller starts from its defaults.
    }
    return std::make_shared<Bytes>(std::move(bytes));
}

void App::PreferenceFileSaveBin(const std::string& name, const MemoryBlock& block)
{
    const std::string path = PathPreferences();
    if (path.size() < 6)
        return;
    if (!QDir().mkpath(QString::fromStdString(path)))
        throw FileError(path, "cannot create folder");
    FileIO::SaveSettings(Session(), path + name, block ? *block : Bytes{});
}

bool App::QuitApp()
{
    using namespace QuitAndSave;
    bool& confirmed = Session().QuitSave().ExitConfirmed;
    if (confirmed)
        return false;
    const bool wasDisabled = Session().Setup().SkipNextDumpRequest;
    Session().Setup().SkipNextDumpRequest = true;
    // The editor goes on as before the question: the next dump request is asked, a held bank
    // receive resumes.
    auto stay = [this, wasDisabled] {
        Session().Setup().SkipNextDumpRequest = wasDisabled;
        if (BankReceive* receive = bankReceive_.data())
            receive->Resume();
        return true;
    };
    // A bank receive waits while the question is open: its watchdog would ask beside it. On
    // Yes it stays held until its window closes with the others.
    if (BankReceive* receive = bankReceive_.data())
        receive->Hold();
    if (!MessageBoxes::YesNo(Session(), "Are you sure you want to exit?"))
        return stay();
    confirmed = true;
    const std::vector<State::Failure> failed = SaveAtQuit();
    if (!failed.empty()) {
        // Everything is still in memory: the user may free space and quit again, which saves
        // every file anew.
        std::string text = failed.size() == 1 ? "This file could not be saved:\n" : "These files could not be saved:\n";
        for (const State::Failure& f : failed)
            text += f.Path + (f.Reason.empty() ? std::string() : " (" + f.Reason + ")") + "\n";
        text += failed.size() == 1
                    ? "\nStay in the editor to keep what it holds, make room for the file (free space on its disk, "
                      "or make its folder writable) and quit again; or quit without it, losing what it would have kept."
                    : "\nStay in the editor to keep what it holds, make room for the files (free space on their disk, "
                      "or make their folder writable) and quit again; or quit without them, losing what they would "
                      "have kept.";
        if (MessageBoxes::StayAfterFailedSaves(Session(), text)) {
            confirmed = false;
            return stay();
        }
        Session().QuitSave().QuitUnsaved = true;
    }
    Link().Close();
    return false;
}

std::vector<QuitAndSave::State::Failure> App::QuitWithoutAsking()
{
    Session().QuitSave().ExitConfirmed = true;
    const std::vector<QuitAndSave::State::Failure> failed = SaveAtQuit();
    if (!failed.empty())
        Session().QuitSave().QuitUnsaved = true;
    Link().Close();
    return failed;
}

std::vector<QuitAndSave::State::Failure> App::SaveAtQuit()
{
    using namespace QuitAndSave;
    TakeSaveFailures(Session());
    App& app = *this;
    const std::string folder = AppFolders::PreferFolder(Session());
    // Each save runs whatever happened to the one before; failures are told to the user at the end.
    auto step = [&app](const std::string& file, const std::function<void()>& f) {
        try {
            f();
        } catch (const FileError& e) {
            NoteSaveFailure(app.Session(), e.Path);
        } catch (...) {
            NoteSaveFailure(app.Session(), file);
        }
    };
    BackgroundSave::Files& files = *programFiles_;
    step(folder + "varnholdlib.ini", [&files] { files.Write(ProgramFiles::Library); });
    step(folder + "tesk_phantombanks.dat", [&files] { files.Write(ProgramFiles::Phantoms); });
    step(folder + "soundGen.prfn", [&app] { app.parts_.SaveGeneratorSettings(app); });
    step(folder + RunState::DataFileName(Session()), [&files] { files.Write(ProgramFiles::Banks); });
    step(AppFolders::AppAppPath(Session().Profile()) + RunState::IniFileName(),
         [&app] { RunState::ReadWriteIni(app.Session(), "W"); });
    step(AppFolders::AppAppPath(Session().Profile()) + RunState::MidiFileName(Session()),
         [&app] { app.Link().SaveSettings(*app.midiSettingsFile_); });
    return TakeSaveFailures(Session());
}

bool App::QuitUnsaved() { return Session().QuitSave().QuitUnsaved; }
