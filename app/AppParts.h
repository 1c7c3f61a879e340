#pragma once
#include "base/Bytes.h"
#include "library/LibraryCommands.h"
#include "library/ProgramLibrary.h"
#include <functional>
#include <memory>

class AppWiring;
class EditSession;
class FileCommands;
class FileDialogs;
class GlobalsWindowShown;
class MenuPresenter;
class MidiBackEnd;
class MidiHostServices;
class MidiInputTargets;
class MidiReceiver;
class PhantomCollection;
class SaveDelay;
class SessionParts;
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
    // The session's Phantom store (its file not read yet), its services reaching into the
    // windows and the library's copy buffer; kept as long as the session (SessionParts).
    virtual std::shared_ptr<PhantomCollection> MakePhantomStore(EditSession& session, ProgramLibrary& library) = 0;
    // The drag controller of the session's program lists, with its reach into the windows and
    // the Phantom store; kept as long as the session.
    virtual std::shared_ptr<ProgramDrag> MakeProgramDrag(EditSession& session, PhantomCollection& phantoms) = 0;
    // The generator window's settings files, when the window is open; it closes.
    virtual void SaveGeneratorSettings() = 0;
    // The library's dialogs and bank write, and its list view: the library is made with them.
    virtual ProgramLibrary::Services& LibraryServices() = 0;
    virtual LibraryCommands::View& LibraryView() = 0;
    // What the snapshot list of the session reaches (its window, the library's copy buffer, the
    // snapshot files through files, the menus given); kept as long as the session.
    virtual std::unique_ptr<SnapshotServices> MakeSnapshotServices(EditSession& session, ProgramLibrary& library,
                                                                   FileCommands& files, MenuPresenter& menus) = 0;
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
    // questions.
    virtual UserQuestions& Questions() = 0;
    // Pops the value menus up for every session the application makes.
    virtual ValueMenuHost& ValueMenus() = 0;
    // Answers every session the application makes whether the global settings window is shown.
    virtual const GlobalsWindowShown& GlobalsWindow() = 0;
    // The template list's files, which the template window loads and saves through files; kept
    // as long as the session.
    virtual std::unique_ptr<SeqShared::TemplateTargets> MakeTemplateFiles(FileCommands& files) = 0;
    // The MIDI setup window, handed to each session's setup state.
    virtual SetupWindowView& SetupWindow() = 0;
    // The pop-up menus the editor's commands and lists show.
    virtual MenuPresenter& Menus() = 0;
    // The wait between a change and the save of the files it changed (App's BackgroundSave),
    // doing ended when it has passed.
    virtual std::unique_ptr<SaveDelay> MakeSaveDelay(std::function<void()> ended) = 0;
    // What the windows work on a new editing state with, made by app right after what the state
    // runs on and kept as long as the state (App::Wiring()), its pop-up menus those given; null
    // where there are no windows.
    virtual std::unique_ptr<AppWiring> MakeWiring(SessionParts& session, MenuPresenter& menus) = 0;
};
