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

void SendEdit(EditSession& session)
{
    if (session.EditProgram())
        ProgramSend::SendToEditBuffer(session, *session.EditProgram(), true);
}

// A layer goes into the edit program through a block of its own.
void TakeLayer(const EditSession& session, const Bytes& layer)
{
    if (!session.EditProgram())
        return;
    session.EditProgram()->SetLayerA(layer);
}
}

namespace {
// The session's window services; none without windows (an engine test).
MainWindowServices* ServicesOf(EditSession& session)
{
    EditorLinks* links = EditorLinks::Of(session);
    return links ? &links->Services() : nullptr;
}

EditorCommandTargets* TargetsOf(EditSession& session)
{
    EditorLinks* links = EditorLinks::Of(session);
    return links ? &links->Targets() : nullptr;
}
}

void AddMenuHandlers(MenuHandlers& handlers, Window& window)
{
    Window* w = &window;
    auto add = [&handlers](const std::string& name, std::function<bool()> f) {
        handlers.Add(name, [f = std::move(f)](int) { return f(); });
    };
    add("AppleAbout", [w] { if (auto* s = ServicesOf(w->Session())) s->ShowAbout(); return false; });
    add("ProgramWriteProgram", [w] { EditBufferRequests::ReqDumpToWrite(w->Session()); return false; });
    add("OptionsMorpher", [w] { EditorCommands::AccessPRO(w->Session(), EditorCommand::Morpher, 0, 0); return false; });
    add("OptionsProgramGenetics", [w] { EditorCommands::AccessPRO(w->Session(), EditorCommand::Genetics, 0, 0); return false; });
    add("MIDIGlobalSettings", [w] {
        if (w->Session().Profile().Known())
            if (EditorCommandTargets* t = TargetsOf(w->Session()))
                t->ShowGlobal();
        return false;
    });
    add("meuMIDISet", [w] {
        if (EditorCommandTargets* t = TargetsOf(w->Session()))
            t->ShowMidiSetup();
        return false;
    });
    add("meuCopyP", [w] { EditorCommands::ProgramListMenu(w->Session(), 2, 0, 0); return false; });
    add("EditPasteProgram", [w] { EditorCommands::ProgramListMenu(w->Session(), 3, 0, 0); return false; });
    add("meuIniP", [w] { EditorCommands::ProgramListMenu(w->Session(), 8, 0, 0); return false; });
    add("meuRenP", [w] {
        if (EditorCommandTargets* t = TargetsOf(w->Session()))
            t->SetRename(w->Session().EditProgram(), 0, 0, "ED");
        return false;
    });
    add("OptionsVPiano", [w] { EditorCommands::EditorsListMenu(w->Session(), "Piano"); return false; });
    add("MIDIReceiveCurrentProgram", [w] { EditorCommands::EditorsListMenu(w->Session(), "Receive"); return false; });
    add("MIDITransmitCurrentProgram", [w] { EditorCommands::EditorsListMenu(w->Session(), "Send"); return false; });
    add("FilePhantomBanks", [w] { EditorCommands::AccessPRO(w->Session(), EditorCommand::PhantomBanks, 0, 0); return false; });
    add("SnapShotViewSnapShots", [w] { EditorCommands::AccessPRO(w->Session(), EditorCommand::SnapShots, 0, 0); return false; });
    add("SnapShotAddSnapshot", [w] { EditorCommands::AccessPRO(w->Session(), EditorCommand::AddSnapshot, 0, 0); return false; });
    add("HelpHelpOnLine", [w] { if (auto* s = ServicesOf(w->Session())) s->OpenHelpPage(); return false; });
    add("ProgramLoadSingleProgram", [w] { EditorCommands::ProgramListMenu(w->Session(), 15, 0, 0); return false; });
    add("ProgramSaveSingleProgram", [w] { EditorCommands::ProgramListMenu(w->Session(), 12, 0, 0); return false; });
    add("LayerCopyLayer", [w] {
        if (w->Session().EditProgram()) {
            const Bytes layer = w->Session().EditProgram()->GetLayerA();
            w->Session().CopiedLayer().assign(layer.begin(), layer.end());
        }
        return false;
    });
    add("LayerInitializeLayer", [w] {
        Program fresh;
        fresh.Initialize(w->Session().Instrument());
        TakeLayer(w->Session(), fresh.GetLayerA());
        SendEdit(w->Session());
        return false;
    });
    add("LayerPasteLayer", [w] {
        const std::string copy = w->Session().CopiedLayer();
        // An empty copy buffer changes and sends nothing.
        if (copy.empty())
            return false;
        TakeLayer(w->Session(), Bytes(copy.begin(), copy.end()));
        if (copy.size() == 200)
            SendEdit(w->Session());
        return false;
    });
    add("FileQuit", [w] { w->CloseWindow(); return false; });
    add("HelpRizured08OSUpdate", [w] { w->Session().ShowOSUpdate(); return false; });
    add("FilePreferences", [w] { if (auto* s = ServicesOf(w->Session())) s->ShowPreferences(); return true; });
    add("ToggleControls", [w] { w->SwitchPanels(); return true; });
    add("ModelVirirDesktop", [] { return true; });
    add("ModelVirirKeyboard", [] { return true; });
    add("ModelRerezA4", [] { return true; });
    add("DisplayFullScreen", [w] { w->SetFullScreen(!w->IsFullScreen()); return true; });
    add("m_File_PhantomBanks", [w] { BankSelection::ShowPhantoms(w->Session()); return true; });
    add("m_File_ProgramBanks", [w] { BankSelection::ShowBanks(w->Session()); return true; });
    add("m_File_ProgramLibrary", [w] { BankSelection::ShowLibrary(w->Session()); return true; });
}

void Timer1Action(EditSession& session) { InstrumentSysex::DumpRequest(session, 6, 0, 0); }

void TimerEdAction(EditSession& session)
{
    const EditSession::DumpDestinations& to = session.PendingDump();
    // Each test reads the destinations afresh: a dump handled while a box is up counts.
    if (to.ToLibrary || to.ToPhantom || to.ToCopy)
        CheckConnection(session);
    if (to.ToSave || to.ToWrite)
        CheckConnection(session);
    if (to.ToWrite)
        emit session.BankViews().ShowWriteWindow();
    session.TakePendingDump();
}

void TimerOnlineAction(EditSession& session)
{
    if (MainWindowServices* s = ServicesOf(session)) {
        s->RepaintMainOnLine();
        s->RepaintBankOnLine();
    }
}

bool PlayKey(EditSession& session, const std::string& key)
{
    MainWindowServices* s = ServicesOf(session);
    return s && s->PlayNoteON(key);
}

bool EventCancelClose(EditSession& session)
{
    MainWindowServices* s = ServicesOf(session);
    return s && s->QuitApp();
}
}
