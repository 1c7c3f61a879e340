#pragma once
#include "app/AppWiring.h"
#include "app/DataFolderLock.h"
#include "model/QuitAndSaveState.h"
#include <exception>
#include <memory>
#include <string>
#include <vector>

class AppParts;
class ClickTimer;
class EditSession;
class FileCommands;
class InstrumentLink;
class InstrumentModel;
class KeyNoteScan;
class MidiSettingsFile;
class MidiSetup;
class PhantomCollection;
class ProgramDrag;
class ProgramLibrary;
class SessionParts;
class SnapshotServices;
class TickClock;
namespace SeqShared {
class TemplateTargets;
}

// The application object: start-up, quit, the editing state and what it runs on. Made once, by
// the start-up (and by the tests' main), with the parts of the windows' side, which make the
// windows' side of each editing state with what that state runs on.
class App {
public:
    // clock: what double clicks are timed on; it outlives the application.
    App(AppParts& parts, TickClock& clock);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // What the editing state runs on, made with it (SessionParts) and passed on from there: the
    // session, its connection to the instrument (the start-up opens it, the quit closes it), its
    // MIDI setup and note scan, the library, the Phantom store and the drag controller (empty
    // until their steps of the start-up read their files), the file commands, what the snapshot
    // list and the template list reach, the double clicks.
    SessionParts& Current() { return *run_; }
    EditSession& Session();
    InstrumentLink& Link();
    MidiSetup& Setup();
    KeyNoteScan& NoteScan();
    ProgramLibrary& Library();
    PhantomCollection& PhantomStore();
    ProgramDrag& DragController();
    FileCommands& Files();
    SnapshotServices& Snapshots();
    SeqShared::TemplateTargets& TemplateFiles();
    ClickTimer& Clicks();
    MidiSettingsFile& MidiSettings();
    // What the application was made with on the windows' side.
    AppParts& Parts() { return parts_; }
    // A fresh editing state and what it runs on in place of the old ones (each test starts on
    // them), the state made for the given instrument model, or for the one this build serves;
    // the wiring kept for the old state goes first, and the parts make the new state's right
    // after it. A null model throws std::invalid_argument and leaves the old ones in place.
    EditSession& NewSession(std::shared_ptr<const InstrumentModel> model);
    EditSession& NewSession();
    // The quit: what the windows' side made for the current editing state goes while the
    // toolkit is still there.
    void DropWiring();
    // What the windows' side made for the current editing state, or null.
    AppWiring* Wiring() const { return wiring_.get(); }

    static constexpr int MajorVersion = 3, MinorVersion = 0, BugVersion = 3;

    virtual ~App();
    virtual bool EventUnhandledException(const std::exception* error);
    // What must be settled before the first window shows: writes past the process's file-size
    // limit fail like a full disk instead of ending the run, the model this build serves, and
    // the lock on the user's files. False when another editor holds them: it has said so, and
    // this run must end without writing anything.
    bool EventOpenFirstWindow();
    // The start-up's steps, in their order; a step that fails ends them there (the parts after
    // it stay as they were made, their files unread and left alone).
    virtual void EventOpen();
    virtual bool EventCancelClose();
    virtual void StartMeUp();
    // The exit question and the saves (the main window's close asks it); true keeps the program running.
    bool QuitApp();
    // The same quit without a question (a signal asked for it): every file saved, the
    // connection closed; the files that could not be saved, with why (the run then ends
    // unsaved).
    std::vector<QuitAndSave::State::Failure> QuitWithoutAsking();
    // The user quit without the files that could not be saved: the run ends with a failure.
    bool QuitUnsaved();

private:
    AppParts& parts_;
    TickClock& clock_;
    DataFolderLock folderLock_;
    // The folders the editor cannot write, found before the first window: told with the
    // start-up's messages.
    std::string folderProblems_;
    std::unique_ptr<SessionParts> run_;
    // Declared last: it goes before everything it reaches.
    std::unique_ptr<AppWiring> wiring_;
};
