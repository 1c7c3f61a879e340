#pragma once
#include "base/Bytes.h"
#include "library/LibraryCommands.h"
#include "library/ProgramLibrary.h"
#include <functional>
#include <memory>

class App;
class AppWiring;
class EditSession;
class FileDialogs;
class GlobalsWindowShown;
class LibrarySink;
class MenuPresenter;
class MidiBackEnd;
class MidiHostServices;
class MidiInputTargets;
class MidiReceiver;
class PhantomBankSink;
class PhantomCollection;
class SaveDelay;
class SetupWindowView;
class ProgramDrag;
class SnapshotServices;
class TrafficLogView;
class UserQuestions;
class ValueMenuHost;
namespace SeqShared {
class TemplateTargets;
}

// What the start-up makes and the quit saves on the windows' side of the editor, handed to the
// application when it is made: the editor's windows implement it, and so do the engine tests.
class AppParts {
public:
    virtual ~AppParts() = default;
    // The drag controller of the session's program lists, with its reach into the windows;
    // app keeps it as long as the session (App::DragController()).
    virtual std::shared_ptr<ProgramDrag> MakeProgramDrag(App& app) = 0;
    // The session's Phantom store, its file read; app keeps it as long as the session
    // (App::PhantomStore()).
    virtual std::shared_ptr<PhantomCollection> MakePhantomStore(App& app) = 0;
    // The generator window's settings files, when the window is open; it closes.
    virtual void SaveGeneratorSettings(App& app) = 0;
    // A sequence templates file the user opened, into the template list and its window.
    virtual void LoadSequenceTemplates(App& app, const Bytes& data) = 0;
    // The library's dialogs and bank write, and its list view: the library is made with them.
    virtual ProgramLibrary::Services& LibraryServices() = 0;
    virtual LibraryCommands::View& LibraryView() = 0;
    // What the snapshot list of the application's session reaches (its window, the copy buffer).
    // Made by app's constructor and kept by it for the run (App::Snapshots()): app is still
    // being made, so it is kept and asked nothing yet.
    virtual std::unique_ptr<SnapshotServices> MakeSnapshotServices(App& app) = 0;
    // Handed to every connection the application makes: where received notes and released
    // computer keys go, the question box and the main window's watch timers, and the traffic
    // log's window.
    virtual MidiInputTargets& InputTargets() = 0;
    // The open and save dialogs of the file commands, the library and the Phantom store.
    virtual FileDialogs& Dialogs() = 0;
    virtual MidiHostServices& MidiHost() = 0;
    virtual TrafficLogView& TrafficLogWindow() = 0;
    // The back end a new connection opens on for its whole life: the editor's is the client
    // back end on the platform's MIDI system. Made with the connection, not started; it feeds
    // the connection's receiver.
    virtual std::unique_ptr<MidiBackEnd> MakeBackEnd(MidiReceiver& feeds) = 0;
    // Handed to every session the application makes: the user's answers to the program model's
    // questions, and the library and the Phantom banks as it asks them (made by app's
    // constructor, which keeps them for the run).
    virtual UserQuestions& Questions() = 0;
    virtual std::unique_ptr<LibrarySink> MakeLibrarySink(App& app) = 0;
    virtual std::unique_ptr<PhantomBankSink> MakePhantomSink(App& app) = 0;
    // Pops the value menus up for every session the application makes.
    virtual ValueMenuHost& ValueMenus() = 0;
    // Answers every session the application makes whether the global settings window is shown.
    virtual const GlobalsWindowShown& GlobalsWindow() = 0;
    // The template list's files, which the template window loads and saves; made by app's
    // constructor, which keeps them for the run (App::TemplateFiles()).
    virtual std::unique_ptr<SeqShared::TemplateTargets> MakeTemplateFiles(App& app) = 0;
    // The MIDI setup window, handed to each session's setup state.
    virtual SetupWindowView& SetupWindow() = 0;
    // The pop-up menus the editor's commands and lists show.
    virtual MenuPresenter& Menus() = 0;
    // The wait between a change and the save of the files it changed (App's BackgroundSave),
    // doing ended when it has passed.
    virtual std::unique_ptr<SaveDelay> MakeSaveDelay(std::function<void()> ended) = 0;
    // What the windows work on a new editing state with, made by app right after the state and
    // its connection and kept as long as the state (App::Wiring()); null where there are no
    // windows.
    virtual std::unique_ptr<AppWiring> MakeWiring(App& app) = 0;
};
