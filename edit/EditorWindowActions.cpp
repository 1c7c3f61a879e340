/*
 * Connects the main window's menu items, timers, keys and close question to the session's
 * commands. AddMenuHandlers binds each item name to a small function that calls the editor
 * commands, the window or the window services. The layer commands work on the session's edit
 * program and its copy buffer, then send the result to the instrument's edit buffer. The timer
 * functions are separate entry points: one requests a dump, one deals with dumps still pending,
 * and one repaints the on-line indicators.
 */
#include "edit/EditorWindowActions.h"
#include "model/EditSession.h"
#include "edit/EditorCommand.h"
#include "midi/ProgramSend.h"
#include "midi/EditBufferRequests.h"
#include "edit/EditorCommands.h"
#include "edit/EditorLinks.h"
#include "edit/ParameterPaths.h"
#include "model/BankWindows.h"
#include "model/Program.h"
#include "midi/InstrumentSysex.h"
#include "midi/BankSelection.h"

namespace EditorWindowActions {
namespace {
void CheckConnection(EditSession& session)
{
    session.ShowMessage("Check connection.");
}

// Reads the edit program from the session at the time of the call, so a layer put in just before
// is part of what is sent. Without an edit program nothing is sent.
void SendEdit(EditSession& session)
{
    if (session.EditProgram())
        ProgramSend::SendToEditBuffer(session, *session.EditProgram(), true);
}

// A layer goes into the edit program through a block of its own.
void TakeLayer(const std::shared_ptr<Program>& edit, const Bytes& layer)
{
    // Without an edit program the layer is dropped, which spares the callers a test of their own.
    if (!edit)
        return;
    edit->SetLayerA(layer);
}
}

void AddMenuHandlers(MenuHandlers& handlers, Window& window, EditorLinks& links)
{
    // The handlers keep these plain pointers, so the window and the links must outlive the
    // handlers.
    Window* w = &window;
    EditorLinks* l = &links;
    // MenuHandlers passes an item index to its functions; these items have no use for it, so the
    // wrapper drops it and passes on the result.
    auto add = [&handlers](const std::string& name, std::function<bool()> f) {
        handlers.Add(name, [f = std::move(f)](int) { return f(); });
    };
    add("AppleAbout", [l] { l->Services().ShowAbout(); return false; });
    add("ProgramWriteProgram", [w] { EditBufferRequests::ReqDumpToWrite(w->Session()); return false; });
    add("OptionsMorpher", [w, l] { EditorCommands::AccessPRO(w->Session(), *l, EditorCommand::Morpher, 0, 0); return false; });
    add("OptionsProgramGenetics", [w, l] { EditorCommands::AccessPRO(w->Session(), *l, EditorCommand::Genetics, 0, 0); return false; });
    add("MIDIGlobalSettings", [w, l] {
        // The same condition as the Global command in EditorsListMenu: no settings window while
        // the model is unknown.
        if (w->Session().Profile().Known())
            l->Targets().ShowGlobal();
        return false;
    });
    add("meuMIDISet", [l] {
        l->Targets().ShowMidiSetup();
        return false;
    });
    // The numbers are ProgramListMenu codes: 2 copies the edit program, 3 pastes to it and 8 sends
    // a new one. Bank and program are 0 because these codes do not use them.
    add("meuCopyP", [w, l] { EditorCommands::ProgramListMenu(w->Session(), *l, 2, 0, 0); return false; });
    add("EditPasteProgram", [w, l] { EditorCommands::ProgramListMenu(w->Session(), *l, 3, 0, 0); return false; });
    add("meuIniP", [w, l] { EditorCommands::ProgramListMenu(w->Session(), *l, 8, 0, 0); return false; });
    add("meuRenP", [w, l] {
        l->Targets().SetRename(w->Session().EditProgram(), 0, 0, ProgramPlace::EditProgram);
        return false;
    });
    add("OptionsVPiano", [w, l] { EditorCommands::EditorsListMenu(w->Session(), *l, EditorNamedCommand::Piano); return false; });
    add("MIDIReceiveCurrentProgram", [w, l] { EditorCommands::EditorsListMenu(w->Session(), *l, EditorNamedCommand::Receive); return false; });
    add("MIDITransmitCurrentProgram", [w, l] { EditorCommands::EditorsListMenu(w->Session(), *l, EditorNamedCommand::Send); return false; });
    add("FilePhantomBanks", [w, l] { EditorCommands::AccessPRO(w->Session(), *l, EditorCommand::PhantomBanks, 0, 0); return false; });
    add("SnapShotViewSnapShots", [w, l] { EditorCommands::AccessPRO(w->Session(), *l, EditorCommand::SnapShots, 0, 0); return false; });
    add("SnapShotAddSnapshot", [w, l] { EditorCommands::AccessPRO(w->Session(), *l, EditorCommand::AddSnapshot, 0, 0); return false; });
    add("HelpHelpOnLine", [l] { l->Services().OpenHelpPage(); return false; });
    add("ProgramLoadSingleProgram", [w, l] { EditorCommands::ProgramListMenu(w->Session(), *l, 15, 0, 0); return false; });
    add("ProgramSaveSingleProgram", [w, l] { EditorCommands::ProgramListMenu(w->Session(), *l, 12, 0, 0); return false; });
    // The layer is kept as raw bytes in a string, so zero bytes are copied like others. Without an
    // edit program the earlier copy stays.
    add("LayerCopyLayer", [w] {
        if (w->Session().EditProgram()) {
            const Bytes layer = w->Session().EditProgram()->GetLayerA();
            w->Session().CopiedLayer().assign(layer.begin(), layer.end());
        }
        return false;
    });
    add("LayerInitializeLayer", [w] {
        // A temporary program supplies the initial layer. Only its layer A is taken over, so the
        // rest of the edit program is left as it was.
        Program fresh;
        fresh.Initialize(w->Session().Instrument());
        TakeLayer(w->Session().EditProgram(), fresh.GetLayerA());
        SendEdit(w->Session());
        return false;
    });
    add("LayerPasteLayer", [w] {
        // Works on a copy of the buffer, so the bytes set and the length tested below belong to
        // the same content.
        const std::string copy = w->Session().CopiedLayer();
        // An empty copy buffer changes and sends nothing.
        if (copy.empty())
            return false;
        TakeLayer(w->Session().EditProgram(), Bytes(copy.begin(), copy.end()));
        // Only a copy of exactly 200 bytes is followed by a send; with 199 the instrument gets
        // nothing.
        if (copy.size() == 200)
            SendEdit(w->Session());
        return false;
    });
    add("FileQuit", [w] { w->CloseWindow(); return false; });
    add("HelpRizured08OSUpdate", [w] { w->Session().ShowOSUpdate(); return false; });
    add("FilePreferences", [l] { l->Services().ShowPreferences(); return true; });
    add("ToggleControls", [w] { w->SwitchPanels(); return true; });
    // The three model items have handlers that do nothing but return true.
    add("ModelVirirDesktop", [] { return true; });
    add("ModelVirirKeyboard", [] { return true; });
    add("ModelRereza4", [] { return true; });
    add("DisplayFullScreen", [w] { w->SetFullScreen(!w->IsFullScreen()); return true; });
    // These names are those of the view items in the bank window's File menu, and must match them.
    add("m_File_PhantomBanks", [w] { BankSelection::ShowPhantoms(w->Session().BankViews()); return true; });
    add("m_File_ProgramBanks", [w] { BankSelection::ShowBanks(w->Session().BankViews()); return true; });
    add("m_File_ProgramLibrary", [w] { BankSelection::ShowLibrary(w->Session().BankViews()); return true; });
}

// Type 6 with bank and program 0 is also what the Receive command asks for.
void RequestEditBuffer(EditSession& session) { InstrumentSysex::DumpRequest(session, 6, 0, 0); }

void TimerEdAction(EditSession& session)
{
    // A reference, not a copy: this is what lets the later tests see changes made while a message
    // is shown.
    const EditSession::DumpDestinations& to = session.PendingDump();
    // Each test reads the destinations afresh: a dump handled while a box is up counts.
    if (to.ToLibrary || to.ToPhantom || to.ToCopy)
        CheckConnection(session);
    if (to.ToSave || to.ToWrite)
        CheckConnection(session);
    // With only ToWrite set, the first test is skipped, the second shows the message, and then the
    // write window opens although the dump is still pending.
    if (to.ToWrite)
        emit session.BankViews().ShowWriteWindow();
    // Comes last because the tests above still need the pending destinations.
    session.TakePendingDump();
}

// Repaints both windows' indicators in the same tick, so that they show the same state.
void TimerOnlineAction(Window& window, MainWindowServices& services)
{
    window.RepaintOnLine();
    services.RepaintBankOnLine();
}

bool PlayKey(MainWindowServices& services, const std::string& key) { return services.PlayNoteON(key); }

// The answer goes back unchanged; the caller decides from it whether the window closes.
bool EventCancelClose(MainWindowServices& services) { return services.QuitApp(); }
}
