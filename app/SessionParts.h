#pragma once
#include <QObject>
#include <QPointer>
#include <memory>

class AppParts;
class BackgroundSave;
class BankReceive;
class ClickTimer;
class EditSession;
class FileCommands;
class InstrumentLink;
class InstrumentModel;
class InstrumentPort;
class KeyNoteScan;
class MidiSettingsFile;
class MidiSetup;
class PhantomCollection;
class ProgramDrag;
class ProgramFiles;
class ProgramLibrary;
class QuitCommand;
class SnapshotServices;
class TickClock;
namespace SeqShared {
class TemplateTargets;
}

// What one editing state runs on, each made in this order with what it needs and gone in the
// reverse order: the way out to the instrument (on the back end the parts make), the session
// that sends through it (its parameter controls made, blank until the start-up defines them),
// the connection on both, its MIDI setup and key scan; the library, the
// Phantom store and the drag controller, empty until the start-up reads their files; the file
// commands and what the snapshot list and the template list reach; the files the quit and the
// saves after a change write, those saves (started once the start-up has read every file) and
// the quit. The application makes them for each session, before the windows' side that uses
// them.
class SessionParts {
public:
    // clock: what the double clicks and the saves' waits are timed on; it and parts outlive this.
    SessionParts(AppParts& parts, TickClock& clock, std::shared_ptr<const InstrumentModel> model);
    ~SessionParts();
    SessionParts(const SessionParts&) = delete;
    SessionParts& operator=(const SessionParts&) = delete;

    EditSession& Session() { return *session_; }
    // The connection to the instrument: the start-up opens it, the quit closes it.
    InstrumentLink& Link() { return *link_; }
    // The session's MIDI setup window state and its computer-keyboard note scan.
    MidiSetup& Setup() { return *setup_; }
    KeyNoteScan& NoteScan() { return *noteScan_; }
    // The MIDI settings file: the start-up opens the connection with it and the quit closes it
    // with it; a connection opened otherwise leaves the file alone.
    MidiSettingsFile& MidiSettings() { return *midiSettings_; }
    ProgramLibrary& Library() { return *library_; }
    PhantomCollection& PhantomStore() { return *phantomStore_; }
    ProgramDrag& DragController() { return *drag_; }
    // The open and save commands by file kind, with their dialog state.
    FileCommands& Files() { return *files_; }
    // What the snapshot list and the template list reach.
    SnapshotServices& Snapshots() { return *snapshots_; }
    SeqShared::TemplateTargets& TemplateFiles() { return *templateFiles_; }
    // The double clicks of every control.
    ClickTimer& Clicks() { return *clicks_; }
    // The bank receive while its window is open: the exit question holds it. Its window's
    // receive is made with this and fills it.
    QPointer<BankReceive>& RunningBankReceive() { return bankReceive_; }
    QuitCommand& Quit() { return *quit_; }

    // The start-up's steps: the library's and the Phantom banks' files read; the saves after a
    // change started from what the files held when read.
    void ReadLibrary();
    void ReadPhantomStore();
    void StartBackgroundSave();

private:
    std::unique_ptr<InstrumentPort> port_;
    std::unique_ptr<EditSession> session_;
    std::unique_ptr<InstrumentLink> link_;
    std::unique_ptr<MidiSetup> setup_;
    std::unique_ptr<KeyNoteScan> noteScan_;
    std::unique_ptr<MidiSettingsFile> midiSettings_;
    std::unique_ptr<ProgramLibrary> library_;
    std::shared_ptr<PhantomCollection> phantomStore_;
    std::shared_ptr<ProgramDrag> drag_;
    // The received programs the session hands on to the library and the Phantom store: the
    // connections go before them.
    QObject storeLinks_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<SnapshotServices> snapshots_;
    std::unique_ptr<SeqShared::TemplateTargets> templateFiles_;
    std::unique_ptr<ClickTimer> clicks_;
    std::unique_ptr<ProgramFiles> programFiles_;
    std::unique_ptr<BackgroundSave> backgroundSave_;
    QPointer<BankReceive> bankReceive_;
    std::unique_ptr<QuitCommand> quit_;
};
