/*
 * Tests whether the listed connections are filled and reports those that are not. MakeSlots pairs
 * a name with a test, EmptySlots runs the tests and keeps the names that fail, and Verify turns
 * these into one message that stops the run or warns. Nothing is cached, so each call judges the
 * application as it stands at that moment.
 */
#include "app/view/WiringCheck.h"
#include "banks/BankLists.h"
#include "banks/BankWriteCommands.h"
#include "banks/WritePhantomStore.h"
#include "banks/view/LibrarianBankList.h"
#include "controls/ZeltCommand.h"
#include "edit/EditorWindowActions.h"
#include "model/EditorViews.h"
#include "edit/EditorCommands.h"
#include "edit/ProgramDisplay.h"
#include "edit/RenameRules.h"
#include "edit/view/FrontPanel.h"
#include "edit/view/EditorWindow.h"
#include "library/LibraryPanelServices.h"
#include "library/ProgramLibrary.h"
#include "library/LibraryCommands.h"
#include "library/SnapshotList.h"
#include "library/view/LibraryPanel.h"
#include "midi/MidiTrafficLog.h"
#include "midi/PortSetup.h"
#include "midi/KeyNoteScan.h"
#include "midi/MidiSetup.h"
#include "midi/ClientBackEnd.h"
#include "midi/InstrumentLink.h"
#include "midi/TrafficLogView.h"
#include "midi/InstrumentGlobals.h"
#include "midi/EditBufferRequests.h"
#include "midi/BankSelection.h"
#include "midi/OnLineState.h"
#include "model/ValueCaptions.h"
#include "model/RunState.h"
#include "model/EditSession.h"
#include "model/EditorViews.h"
#include "model/QuitAndSave.h"
#include "model/ParameterTable.h"
#include "model/Program_Hooks.h"
#include "sequencer/SeqPanel.h"
#include "sequencer/SequenceTemplates.h"
#include "sequencer/SeqTrack.h"
#include "model/EditorViews.h"
#include "ui/OSUpdate.h"
#include "ui/view/NotePickerWindow.h"
#include "app/App.h"
#include "ui/view/SplashWindow.h"
#include "ui/view/About.h"
#include "sequencer/SeqFun.h"
#include "piano/ComputerKeys.h"
#include "model/DataFiles.h"
#include <QtGlobal>

namespace WiringCheck {
namespace {
// The text of the expression becomes the slot's name, so the reported name and the tested
// condition cannot drift apart. The test runs later and holds app by reference, so a slot must not
// outlive the App. The bool() accepts results that convert to bool only explicitly.
#define HOOK(expr) Slot{#expr, [&app] { return bool(expr); }}
std::vector<Slot> MakeSlots(App& app)
{
    return {
        // Drawn controls.
        HOOK(ZeltCommand::Installed()),
        // MIDI setup window and traffic log, the MIDI settings file.
        // Editor commands, files, the instrument.
        // Main window, pop-ups, sequencer panel, note picker.
        HOOK(EditorViews::Installed()),

        // Program exchange, bank refresh and the bank lists' pop-up menus.
        HOOK(BankLists::Services(app.Session())),
        HOOK(BankSelection::Connected()),
        // Program library.
        HOOK(Program_Hooks::Installed<Program_Hooks::LibrarySink>()),
        // Snapshots and sequence templates.
        HOOK(SeqShared::TemplateFilesConnected()),
    };
}
#undef HOOK
}

std::vector<Slot> Slots(App& app) { return MakeSlots(app); }

std::vector<std::string> EmptySlots(App& app)
{
    std::vector<std::string> empty;
    for (const Slot& s : Slots(app))
        if (!s.isSet())
            empty.push_back(s.name);
    return empty;
}

std::string Message(const std::vector<std::string>& empty)
{
    std::string text = "The start-up left " + std::to_string(empty.size()) + " connection(s) empty:";
    for (const std::string& name : empty)
        text += "\n  " + name;
    return text;
}

void Verify(App& app)
{
    const std::vector<std::string> empty = EmptySlots(app);
    if (empty.empty())
        return;
#ifdef NDEBUG
    // Only the variable's presence counts: set to 0 or to nothing, it still stops the run.
    const bool stop = qEnvironmentVariableIsSet("ZOR_STRICT_WIRING");
#else
    const bool stop = true;
#endif
    // qFatal ends the process, so the warning below is reached only when the run may go on. The
    // message is passed as an argument, not as the format, so a percent sign in a name does no
    // harm.
    if (stop)
        qFatal("%s", Message(empty).c_str());
    qWarning("%s", Message(empty).c_str());
}
}
