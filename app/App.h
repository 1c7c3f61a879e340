#pragma once
#include "app/AppWiring.h"
#include "app/BackgroundSave.h"
#include "app/DataFolderLock.h"
#include "base/Bytes.h"
#include "controls/DoubleClicks.h"
#include "app/FileDialogState.h"
#include "model/QuitAndSaveState.h"
#include <QPointer>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class AppParts;
class BankReceive;
class EditSession;
class InstrumentLink;
class InstrumentModel;
class InstrumentPort;
class KeyNoteScan;
class LibrarySink;
class PhantomBankSink;
class SnapshotServices;
namespace SeqShared {
class TemplateTargets;
}
class MidiSettingsFile;
class MidiSetup;
class PhantomCollection;
class Program;
class ProgramDrag;
class ProgramLibrary;
class TickClock;

// The application object: start-up, quit, per-model folder and small shared services. Made
// once, by the start-up (and by the tests' main), with the parts of the windows' side, and
// handed by reference to every part that needs it.
class App : public DoubleClicks {
public:
    // clock: what double clicks are timed on; it outlives the application.
    App(AppParts& parts, TickClock& clock);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The connection to the instrument, made on the editing state and the way out the state
    // sends through (its port, on the back end the parts made); the start-up opens it, the quit
    // closes it.
    InstrumentLink& Link() { return *link_; }
    // The editing state of the run, made with the application and passed on from here.
    EditSession& Session() { return *session_; }
    // The session's MIDI setup window state and its computer-keyboard note scan, made with it.
    MidiSetup& Setup() { return *setup_; }
    KeyNoteScan& NoteScan() { return *noteScan_; }
    // What the application was made with on the windows' side.
    AppParts& Parts() { return parts_; }
    // What the snapshot list and the template window reach, made with the application.
    SnapshotServices& Snapshots() { return *snapshots_; }
    SeqShared::TemplateTargets& TemplateFiles() { return *templateFiles_; }
    // A fresh connection and editing state in place of the old ones (each test starts on them),
    // the state made for the given instrument model, or for the one this build serves; the
    // wiring kept for the old state goes first, and the parts make the new state's right after
    // its connection. A null model throws std::invalid_argument and leaves the old ones in place.
    EditSession& NewSession(std::shared_ptr<const InstrumentModel> model);
    EditSession& NewSession();
    // The quit: what the windows' side made for the current editing state goes while the
    // toolkit is still there.
    void DropWiring();
    // What the windows' side made for the current editing state, or null.
    AppWiring* Wiring() const { return wiring_.get(); }
    // The start-up's parts, made on the current editing state and gone with it: null before
    // their step of the start-up, or when a step before them failed.
    ProgramDrag* DragController() const { return dragController_.get(); }
    ProgramLibrary* Library() const { return library_.get(); }
    PhantomCollection* PhantomStore() const { return phantomStore_.get(); }
    // The open and save commands' dialog state, fresh with each editing state.
    FileDialogState& FileDialog() { return fileDialog_; }

    static constexpr int MajorVersion = 3, MinorVersion = 0, BugVersion = 3;

    virtual ~App();
    virtual bool EventUnhandledException(const std::exception* error);
    // What must be settled before the first window shows: writes past the process's file-size
    // limit fail like a full disk instead of ending the run, the model this build serves, and
    // the lock on the user's files. False when another editor holds them: it has said so, and
    // this run must end without writing anything.
    bool EventOpenFirstWindow();
    virtual void EventOpen();
    // The start-up's makes, in its order: the drag controller first, the library and the
    // Phantom store once the parameter table stands, the saves after changes once every file
    // is read.
    void MakeProgramDrag();
    void MakeLibrary();
    void MakePhantomStore();
    void MakeBackgroundSave();
    virtual bool EventCancelClose();
    virtual void StartMeUp();
    bool IsDoubleClick(int64_t x, int64_t y) override;
    // The next press starts a double click afresh, whatever came before.
    void ForgetLastClick();
    virtual MemoryBlock PreferenceFileLoadBin(const std::string& name);
    virtual void PreferenceFileSaveBin(const std::string& name, const MemoryBlock& block);
    // The MIDI settings file (through RunState): the start-up opens the connection with it and
    // the quit closes it with it; a connection opened otherwise leaves the file alone.
    MidiSettingsFile& MidiSettings() { return *midiSettingsFile_; }
    // The exit question and the saves (the main window's close asks it); true keeps the program running.
    bool QuitApp();
    // The same quit without a question (a signal asked for it): every file saved, the
    // connection closed; the files that could not be saved, with why (the run then ends
    // unsaved).
    std::vector<QuitAndSave::State::Failure> QuitWithoutAsking();
    // The bank receive while its window is open: the exit question holds it. Its window's
    // receive is made with this and fills it.
    QPointer<BankReceive>& RunningBankReceive() { return bankReceive_; }
    // The user quit without the files that could not be saved: the run ends with a failure.
    bool QuitUnsaved();

private:
    AppParts& parts_;
    TickClock& clock_;
    DataFolderLock folderLock_;
    // The folders the editor cannot write, found before the first window: told with the
    // start-up's messages.
    std::string folderProblems_;
    std::unique_ptr<MidiSettingsFile> midiSettingsFile_;
    // The files of the user's programs, as the quit and the saves after a change write them.
    std::unique_ptr<BackgroundSave::Files> programFiles_;
    // Made with the application, before the first session, which is handed the sinks: they
    // outlive every session.
    std::unique_ptr<SnapshotServices> snapshots_;
    std::unique_ptr<SeqShared::TemplateTargets> templateFiles_;
    std::unique_ptr<LibrarySink> librarySink_;
    std::unique_ptr<PhantomBankSink> phantomSink_;
    // The way out, then the session that sends through it, then the link made on both: each
    // goes before what it was made on.
    std::unique_ptr<InstrumentPort> port_;
    std::unique_ptr<EditSession> session_;
    std::unique_ptr<InstrumentLink> link_;
    // Made on the session, so declared after it: they go before it.
    std::unique_ptr<MidiSetup> setup_;
    std::unique_ptr<KeyNoteScan> noteScan_;
    std::shared_ptr<ProgramDrag> dragController_;
    std::shared_ptr<ProgramLibrary> library_;
    std::shared_ptr<PhantomCollection> phantomStore_;
    FileDialogState fileDialog_;
    QPointer<BankReceive> bankReceive_;
    // Made by the start-up on the session and what was made for it; goes before them.
    std::unique_ptr<BackgroundSave> backgroundSave_;
    // Declared last: it goes before everything it reaches.
    std::unique_ptr<AppWiring> wiring_;
    // Last single click recorded by IsDoubleClick.
    int64_t lastClickX_ = 0;
    int64_t lastClickY_ = 0;
    int64_t lastClickTicks_ = 0;
    std::string PathPreferences() const;
    // Every file the quit writes, each whatever became of the one before; those that failed.
    std::vector<QuitAndSave::State::Failure> SaveAtQuit();
};
