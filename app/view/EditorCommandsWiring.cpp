/*
 * Carries the editor's abstract commands and main-window services out to the library, the files,
 * the MIDI senders and the tool windows. CommandTargets answers the commands and holds the
 * EditorLinks through which windows and commands reach it, the menus and the services.
 * WindowServices is made separately and first, because the links refer to it. Both classes keep
 * references to session parts and tool windows they do not own, so those must outlive them.
 */
#include "app/view/EditorCommandsWiring.h"
#include "edit/EditorLinks.h"
#include "app/AppParts.h"
#include "edit/RenameRules.h"
#include "app/view/UserGuide.h"
#include "app/view/GeneratorsWiring.h"
#include "app/view/ToolWindows.h"
#include "app/ClickTimer.h"
#include "app/QuitCommand.h"
#include "app/SessionParts.h"
#include "model/EditSession.h"
#include "app/FileCommands.h"
#include "banks/view/BankWindow.h"
#include "banks/view/WriteDialog.h"
#include "edit/EditorWindowActions.h"
#include "edit/EditorCommands.h"
#include "edit/view/EditorWindow.h"
#include "edit/view/GlobalsWindow.h"
#include "edit/view/EditorCommandsView.h"
#include "generators/view/MousePadOwner.h"
#include "edit/view/EditorWindows.h"
#include "generators/view/GeneratorsWindow.h"
#include "library/ProgramLibrary.h"
#include "library/SnapshotList.h"
#include "library/view/SnapshotWindow.h"
#include "midi/MidiSetup.h"
#include "midi/EditBufferRequests.h"
#include "midi/InstrumentSysex.h"
#include "midi/ProgramSend.h"
#include "midi/BankSelection.h"
#include "midi/OnLineState.h"
#include "model/Program.h"
#include "piano/ComputerKeys.h"
#include "piano/view/KeyStatusPopup.h"
#include "piano/view/VPianoView.h"
#include "sequencer/view/SeqTemplatesWindow.h"
#include "ui/view/About.h"
#include "ui/view/PrefWin.h"


namespace {

// Most methods forward straight to one subsystem with this session added. Session and library are
// taken from the generator parts, so the generators window and the other commands work on the same
// ones.
class CommandTargets final : public EditorCommandTargets {
public:
    // The links are these targets with menus and services: the rename window and the tool
    // windows opened from here are handed them.
    CommandTargets(const GeneratorParts& generators, FileCommands& files, MidiSetup& setup, SnapshotServices& snapshots,
                   SeqShared::TemplateTargets& templates, RenameRules::Targets& rename, MenuPresenter& menus,
                   MainWindowServices& services, MousePadOwner& pad, ToolWindows& tools)
        : generators_(generators), session_(generators.Session), library_(generators.Library), files_(files), setup_(setup),
          snapshots_(snapshots), templates_(templates), rename_(rename), pad_(pad), tools_(tools), links_(*this, menus, services)
    {
    }
    EditorLinks& Links() { return links_; }
    // The copy buffer is the run's library's, the one every program list copies into.
    void CopyAddOneProgram(std::shared_ptr<Program> p, bool reset) override
    {
        // The library takes a reference, so an empty pointer is dropped here and the copy buffer
        // stays as it was.
        if (p)
            library_.CopyAddOneProgram(*p, reset);
    }
    void CopyAddEditProgram() override { library_.CopyAddEditProgram(session_); }
    void CopyPasteToEdit() override { library_.CopyPasteToEdit(session_); }
    void CopyPasteToBank(int bank, int program) override { library_.CopyPasteToBank(session_, bank, program); }
    void SaveToFile(int kind, const std::string& name, int bank, const Bytes& data) override
    {
        files_.SaveToFile(kind, name, bank, data);
    }
    // The interface's last argument is left unnamed and has no effect: kind, name and bank are
    // what reach the loader.
    void LoadFromFile(int kind, const std::string& name, int bank, int) override { files_.LoadFromFile(kind, name, bank); }
    Bytes FormatProgramEdit(const Program& p) override { return ProgramSend::FormatProgramEdit(session_, p); }
    void SendWriteProgram(std::shared_ptr<Program> p, int bank, int program) override
    {
        // With no program nothing is sent, so the slot on the instrument is not written.
        if (p)
            ProgramSend::WriteToSlot(session_, *p, bank, program);
    }
    void SendEditProgram(std::shared_ptr<Program> p, bool display) override
    {
        if (p)
            ProgramSend::SendToEditBuffer(session_, *p, display);
    }
    void DumpRequest(int type, int bank, int program) override { InstrumentSysex::DumpRequest(session_, type, bank, program); }
    void ReqDumpToWrite() override { EditBufferRequests::ReqDumpToWrite(session_); }
    // The tool bar's GLOBALS button and the Global Settings menu items: the session's model's
    // window, shown (not blocking).
    void ShowGlobal() override { GlobalsWindow::ShowMe(tools_.Globals, session_, links_.Services()); }
    void ShowPiano() override { VPianoView::ShowPiano(tools_.Piano, session_, KeyStatusPopup::StatusIn(tools_.KeyStatus)); }
    void ShowMidiSetup() override { setup_.Show(); }
    // The generators are opened on the same parts, tools and services at every call; morpher goes
    // unchanged to ShowGen on what was opened.
    void ShowGen(bool morpher) override
    {
        OpenGenerators(generators_, tools_, links_.Services()).ShowGen(morpher);
    }
    // The callback handed to the window keeps this, so the window must not use it once these
    // targets are gone. EditorWiring sees to the order: its destructor calls DeleteAll on the tool
    // windows before its own members, this wiring among them, are destroyed.
    void ShowSnap() override
    {
        // Its Rename item opens this session's rename dialog, as the commands' rename does.
        SnapshotWindow* w = SnapshotWindow::Open(tools_.Snapshots, session_, snapshots_,
                                                 [this](std::shared_ptr<Program> p, int bank, int index, ProgramPlace place) {
                                                     SetRename(std::move(p), bank, index, place);
                                                 });
        // Both calls are needed: show makes a new or hidden window visible but does not restack
        // one already on screen, which raise brings to the front.
        w->show();
        w->raise();
    }
    void ShowSeqlib() override
    {
        SeqTemplatesWindow* w = SeqTemplatesWindow::Open(tools_.SeqTemplates, session_, templates_);
        w->show();
        w->raise();
    }
    void ShowMousePad() override { pad_.Show(); }
    void AddSnapShot(std::shared_ptr<Program> p) override
    {
        if (p)
            SnapshotList::AddSnapShot(session_, snapshots_, *p);
    }
    void WriteDialogSetCategory(int category) override
    {
        // The owner gives null while there is no write dialog; the category is then dropped and no
        // dialog is made for it.
        if (WriteDialog* w = tools_.Banks.Write.Window())
            w->SetCategory(category);
    }
    // Reached both as a command and from the snapshot window's callback. Unlike the send commands
    // it does not test p, so an empty pointer goes on to OpenRename as it is.
    void SetRename(std::shared_ptr<Program> p, int bank, int index, ProgramPlace place) override
    {
        EditorCommandsView::OpenRename(tools_.Rename, session_, links_, rename_, p, bank, index, place);
    }
    void RenameWindowSetCategory(int category) override { EditorCommandsView::RenameCategory(tools_.Rename, category); }

private:
    const GeneratorParts generators_;
    EditSession& session_;
    ProgramLibrary& library_;
    FileCommands& files_;
    MidiSetup& setup_;
    SnapshotServices& snapshots_;
    SeqShared::TemplateTargets& templates_;
    RenameRules::Targets& rename_;
    MousePadOwner& pad_;
    ToolWindows& tools_;
    // Declared last so that the other members are already set when the links are given *this in
    // the constructor.
    EditorLinks links_;
};

// Serves the main window without the command links, which is why it can be made before
// CommandTargets and handed to it.
class WindowServices final : public MainWindowServices {
public:
    WindowServices(EditSession& session, QuitCommand& quit, SplashArt::Source& art, ToolWindows& tools)
        : session_(session), quit_(quit), art_(art), tools_(tools)
    {
    }
    void ShowPreferences() override { PrefWin::ShowMe(tools_.Preferences, session_); }
    // The callback captures the session's address and not this, so the About box depends on the
    // session alone when its help page is asked for.
    void ShowAbout() override { About::ShowMe(tools_.AboutBox, art_, [s = &session_] { UserGuide::Open(*s); }); }
    void OpenHelpPage() override { UserGuide::Open(session_); }
    // The on-line mark of the bank window's tool bar, only while the window is open.
    void RepaintBankOnLine() override
    {
        // The state is read from the session's reception at the moment of the call, so a caller
        // has to update it before asking for the repaint.
        if (BankWindow* w = tools_.Banks.Bank.Window())
            w->Panels().ToolBarCSetOnLine(session_.Reception().OnLine());
    }
    // The key status comes from the same owner that ShowPiano uses, so the computer keys and the
    // piano window are given one status. The player's result is returned unchanged.
    bool PlayNoteON(const std::string& key) override
    {
        return ComputerKeys::PlayNoteON(session_, key, KeyStatusPopup::StatusIn(tools_.KeyStatus));
    }
    bool QuitApp() override { return quit_.QuitApp(); }

private:
    EditSession& session_;
    QuitCommand& quit_;
    SplashArt::Source& art_;
    ToolWindows& tools_;
};

} // namespace

std::unique_ptr<MainWindowServices> NewWindowServices(EditSession& session, QuitCommand& quit, SplashArt::Source& art, ToolWindows& tools)
{
    return std::make_unique<WindowServices>(session, quit, art, tools);
}

EditorCommandsWiring::EditorCommandsWiring(SessionParts& session, RenameRules::Targets& rename, MainWindowServices& services,
                                           MousePadOwner& pad, ToolWindows& tools, MenuPresenter& menus)
{
    const GeneratorParts generators{session.Session(), session.Library(), session.DragController(), session.Clicks()};
    auto targets = std::make_unique<CommandTargets>(generators, session.Files(), session.Setup(), session.Snapshots(),
                                                    session.TemplateFiles(), rename, menus, services, pad, tools);
    // The address is taken while the pointer still has its concrete type. Moving the unique_ptr
    // into targets_ hands over ownership without moving the object, so links_ stays valid.
    links_ = &targets->Links();
    targets_ = std::move(targets);
}

EditorLinks& EditorCommandsWiring::Links() { return *links_; }

// Defined here because the header only declares EditorCommandTargets, and deleting it through
// unique_ptr needs the complete type.
EditorCommandsWiring::~EditorCommandsWiring() = default;
