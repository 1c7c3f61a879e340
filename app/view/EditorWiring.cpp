#include "app/view/EditorWiring.h"
#include "app/ClickTimer.h"
#include "app/FileCommands.h"
#include "app/SessionParts.h"
#include "app/view/StartupMessages.h"
#include "app/view/BankWiring.h"
#include "app/view/EditorCommandsWiring.h"
#include "app/view/LibrarianWiring.h"
#include "app/view/EditorViewsWiring.h"
#include "app/view/PianoWiring.h"
#include "app/view/SessionWiring.h"
#include "app/view/SmallDialogsWiring.h"
#include "app/view/GeneratorsWiring.h"
#include "app/view/SnapshotsWiring.h"
#include "edit/MainWindowServices.h"
#include "edit/EditorLinks.h"
#include "edit/RenameRules.h"
#include "edit/view/EditorWindows.h"
#include "generators/view/MousePadOwner.h"
#include "midi/view/KeyStateFilter.h"
#include "midi/SetupAnswers.h"
#include "model/EditSession.h"
#include "model/EditorToolViews.h"
#include "ui/view/Menus.h"
#include "ui/view/OSUpdateDialog.h"
#include "ui/view/SplashArt.h"
#include <QApplication>


// Each part is made once, here, in this order, with what it needs. Subsystems built later add
// their line below the windows they need.
EditorWiring::EditorWiring(SessionParts& parts, ToolWindows& tools, MenuPresenter& menus) : tools_(tools)
{
    EditSession& session = parts.Session();
    art_ = NewSplashArt(session);
    // What the editor's windows and commands reach outside the editor, made before the windows
    // that are handed it.
    services_ = NewWindowServices(session, parts.Quit(), *art_, tools_);
    rename_ = NewRenameTargets(session, parts.Library(), parts.PhantomStore(), tools_.Snapshots, tools_.BankPanels);
    // The XY pad window's owner, which the X-Y PAD command reaches.
    pad_ = NewXYPad({session, parts.Library(), parts.DragController(), parts.Clicks()}, tools_.AddTo, *services_);
    // The editor's commands and menus: the program model, the files and the instrument.
    commands_ = std::make_unique<EditorCommandsWiring>(parts, *rename_, *services_, *pad_, tools_, menus);
    // What the windows ask of the tool windows beside them.
    toolViews_ = WireEditorTools(session, tools_);
    windows_ = std::make_unique<EditorWindows>(session, parts.Link(), commands_->Links(), sequencer_, *toolViews_, tools_.Main);
    messages_ = std::make_unique<StartupMessages>(*windows_, dialogParent_);
    WireSession(session, *windows_);
    // The session's messages wait for the main window while the editor starts; the OS update
    // window is modal (the questions and the file dialogs are the application's parts).
    QObject::connect(&session, &EditSession::MessageText, windows_.get(),
                     [this](const QString& text) { messages_->Add(text.toStdString()); });
    FileCommands& files = parts.Files();
    QObject::connect(&session, &EditSession::OSUpdateAsked, windows_.get(),
                     [&session, &files] { OSUpdateDialog::ShowModal(session, OpenUpdateFile(files)); });
    setup_ = std::make_unique<SetupAnswers>(session, parts.Setup());
    librarian_ = std::make_unique<LibrarianWiring>(parts, tools_, *rename_, commands_->Links());
    // The sequencer tool windows follow the engine.
    sequencerTools_ = WireSequencerTools(session, windows_->Views(), tools_, *services_);
    keys_ = PianoWiring::WirePiano(session);
    banks_ = std::make_unique<BankWiring>(parts, *librarian_, *windows_, tools_, commands_->Links());
}

EditorLinks& EditorWiring::Links() { return commands_->Links(); }

EditorWiring::~EditorWiring()
{
    // The tool windows keep the parts they were made with.
    tools_.DeleteAll();
}

void EditorWiring::MakeMenus()
{
    if (menus_)
        return;
    menus_ = std::make_unique<Menus>();
    menus_->setWindowTitle(QString());
    // Gone before the toolkit is: the wiring itself outlives it.
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, menus_.get(), [this] { menus_.reset(); });
}
