#pragma once
#include "app/DataFolderLock.h"
#include "base/Bytes.h"
#include "midi/RunLibrary.h"
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

class EditSession;
class InstrumentLink;
class MidiSettingsFile;
class Program;

// Calls of the start-up, the quit and the file kinds into parts that are built elsewhere.
// The start-up order is fixed: an empty slot is skipped and the order stays the same.
struct AppServices {
    // Start-up, inside EventOpen.
    std::function<void()> New_DRAG_P;        // the session's Additions_Module DRAG_P := new ProgramDrag
    std::function<void()> New_PLIB;          // RunLibrary::PLIB := new ProgramLibrary (reads its file)
    std::function<void()> New_PhC;           // the session's FileH PhC := new PhantomCollection (reads its file)
    // Quit, after a Yes.
    std::function<void()> PreSave_Lib;       // ProgramLibrary::PreSave_Lib of PLIB
    std::function<void()> PreSave_PHANTOM;   // PhantomCollection::PreSave_PHANTOM of PhC
    std::function<void()> PreSave_Generators; // the generator window's settings files, when it is open

    // File kinds served by other parts.
    std::function<void(const Bytes&)> Load_Sequence_Templates;          // SeqTemplatesWindow::Load_Sequence_Templates
    std::function<Bytes()> Save_Sequence_Templates;                      // DataFiles::Save_Sequence_Templates
    std::function<void(const Bytes&)> Load_ProgramSnaps;                // DataFiles::Load_ProgramSnaps
    std::function<Bytes()> Save_SnapPrg;                                 // DataFiles::Save_SnapPrg
};

// The application object: start-up, quit, per-model folder and small shared services.
class App {
public:
    static App& Instance();

    // Last single click recorded by is_DoubleClick.
    int64_t DB_X = 0;
    int64_t DB_Y = 0;
    int64_t m_Ticks = 0;
    // Tick clock in sixtieths of a second; replaceable for tests.
    std::function<int64_t()> TickCount;

    AppServices Services;

    // The connection to the instrument, made before the editing state and handed to it as its
    // way out; the start-up opens it, the quit closes it.
    InstrumentLink& Link() { return *link_; }
    // The editing state of the run, made with the application and passed on from here.
    EditSession& Session() { return *session_; }
    // A fresh connection and editing state in place of the old ones (each test starts on them).
    EditSession& NewSession();

    static constexpr int MajorVersion = 3, MinorVersion = 0, BugVersion = 3;

    virtual ~App();
    virtual bool EventUnhandledException(const std::exception* error);
    // What must be settled before the first window shows: writes past the process's file-size
    // limit fail like a full disk instead of ending the run, the model this build serves, and
    // the lock on the user's files. False when another editor holds them: it has said so, and
    // this run must end without writing anything.
    bool EventOpenFirstWindow();
    virtual void EventOpen();
    virtual bool EventCancelClose();
    virtual void StartMeUp();
    virtual bool IsDoubleClick(int64_t x, int64_t y);
    virtual MemoryBlock PreferenceFileLoadBin(const std::string& name);
    virtual void PreferenceFileSaveBin(const std::string& name, const MemoryBlock& block);
    virtual void Constructor() {}
    // The connection reads and writes its settings file through RunState: connected by the
    // start-up's wiring, as the run opens the connection and before the quit closes it (tests
    // that make the application without starting it keep no MIDI settings file).
    static void ConnectMidiSettingsFile();
    // Tests that connected it leave the next connections without one.
    static void DisconnectMidiSettingsFile();
    // QuitAndSave::QuitApp: the exit question and the saves; true keeps the program running.
    bool QuitApp();

private:
    App();
    DataFolderLock folderLock_;
    // Handed to each connection made after it was connected; it outlives them.
    std::unique_ptr<MidiSettingsFile> midiSettingsFile_;
    std::unique_ptr<InstrumentLink> link_;
    std::unique_ptr<EditSession> session_;
    std::string PathPreferences() const;
};
