#include "app/view/EditorWiring.h"
#include "model/view/EditorName.h"
#include "app/App.h"
#include "app/FileCommands.h"
#include "app/view/StartupMessages.h"
#include "app/view/BankWiring.h"
#include "app/view/EditorCommandsWiring.h"
#include "app/view/LibrarianWiring.h"
#include "app/view/EditorViewsWiring.h"
#include "app/view/PianoWiring.h"
#include "app/view/SessionWiring.h"
#include "app/view/SmallDialogsWiring.h"
#include "app/view/GeneratorsWiring.h"
#include "edit/view/EditorWindows.h"
#include "generators/view/MousePadOwner.h"
#include "controls/view/WindowSight.h"
#include "midi/view/KeyStateFilter.h"
#include "midi/view/SetupWindowScreen.h"
#include "model/EditSession.h"
#include "model/EditorViews.h"
#include "model/SessionLink.h"
#include "model/UserQuestions.h"
#include "ui/view/Menus.h"
#include "ui/view/OSUpdateDialog.h"
#include "ui/view/SplashArt.h"
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>


namespace {
// What the program model asks of the user.
class MessageBoxQuestions final : public UserQuestions {
public:
    MessageBoxQuestions(App& app, StartupMessages& messages, EditorWindows& windows)
        : app_(app), messages_(messages), windows_(windows)
    {
    }
    void ShowMessage(const std::string& text) override { messages_.Add(text); }
    bool AskYesNo(const std::string& text) override
    {
        return QMessageBox::question(messages_.Parent(), EditorName::Text(), QString::fromStdString(text),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
    bool AskStayAfterFailedSaves(const std::string& text) override
    {
        QMessageBox box(QMessageBox::Warning, EditorName::Text(), QString::fromStdString(text), QMessageBox::NoButton,
                        messages_.Parent());
        QPushButton* stay = box.addButton(QStringLiteral("Stay"), QMessageBox::RejectRole);
        box.addButton(QStringLiteral("Quit Without Saving"), QMessageBox::DestructiveRole);
        // Return and Escape both keep the editor and everything in it.
        box.setDefaultButton(stay);
        box.setEscapeButton(stay);
        box.exec();
        return box.clickedButton() == stay || !box.clickedButton();
    }
    void SetStatusLine(const std::string& text) override { windows_.SetStatusLine(text); }
    void ShowOSUpdate() override { OSUpdateDialog::ShowModal(app_.Session(), OpenUpdateFile(app_)); }

private:
    App& app_;
    StartupMessages& messages_;
    EditorWindows& windows_;
};
}

// Each part is made once, here, in this order, with what it needs. Subsystems built later add
// their line below the windows they need.
EditorWiring::EditorWiring(App& app)
{
    EditSession& session = app.Session();
    windows_ = std::make_unique<EditorWindows>(session, sequencer_);
    WireSession(session, *windows_);
    // Message boxes and the modal question window (the file dialogs are the application's parts).
    questions_ = std::make_unique<MessageBoxQuestions>(app, messages_, *windows_);
    questionsLink_ = std::make_unique<SessionLink<UserQuestions>>(session, *questions_);
    setup_ = std::make_unique<SetupWindowScreen>(session);
    librarian_ = std::make_unique<LibrarianWiring>(app, tools_.KeyStatus, tools_.Banks.Bank);
    art_ = NewSplashArt(app);
    // The XY pad window's owner, which the X-Y PAD command reaches.
    pad_ = NewXYPad(app);
    // The editor's commands and menus: the program model, the files and the instrument.
    commands_ = std::make_unique<EditorCommandsWiring>(app, librarian_->Rename(), *art_, *windows_, *pad_, tools_);
    // The windows and pop-ups as the engine reaches them.
    views_ = WireEditorViews(session, *windows_, tools_);
    keys_ = PianoWiring::WirePiano(session);
    banks_ = std::make_unique<BankWiring>(app, *librarian_, *windows_, tools_);
}

EditorWiring::~EditorWiring()
{
    // The tool windows keep the parts they were made with.
    tools_.DeleteAll();
}

void EditorWiring::KeepWindowSight(std::unique_ptr<WindowSight> sight) { sight_ = std::move(sight); }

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
