#include "midi/view/SetupWindowScreen.h"
#include "midi/PortSetup.h"
#include "midi/MidiSetup.h"
#include "model/EditSession.h"
#include "midi/view/PortSetupWindow.h"
#include <QtCore/QCoreApplication>

SetupWindowScreen::SetupWindowScreen(EditSession& session) : session_(session)
{
    MidiSetup::State& setup = MidiSetup::Of(session_);
    setup.Window = this;
    status_ = QObject::connect(&session_, &EditSession::SetupStatus,
                               [this](const QString& text) { Status(session_, text.toStdString()); });
    onLine_ = QObject::connect(&session_, &EditSession::SetupOnLine, [this] { OnLine(session_); });
}

SetupWindowScreen::~SetupWindowScreen()
{
    QObject::disconnect(status_);
    QObject::disconnect(onLine_);
    // The state may outlive its window: it draws nowhere from now on.
    if (PortSetup* m = PortSetup::Existing(session_)) {
        m->UseView(nullptr);
        // Once the application object is gone the process is ending: its windows are past closing.
        if (QCoreApplication::instance())
            Closed(*m);
    }
    MidiSetup::State& setup = MidiSetup::Of(session_);
    if (setup.Window == this)
        setup.Window = nullptr;
}

// The window is the application's top-level widget, found again by the instance it shows.
void SetupWindowScreen::Created(PortSetup& m) { new PortSetupWindow(m); }

void SetupWindowScreen::Closed(PortSetup& m)
{
    if (auto* w = PortSetupWindow::Showing(&m)) {
        w->Detach();
        w->hide();
        w->deleteLater();
    }
}

void SetupWindowScreen::Hide(PortSetup& m)
{
    if (auto* w = PortSetupWindow::Showing(&m))
        w->hide();
}

void SetupWindowScreen::Show(EditSession& session)
{
    PortSetup& m = PortSetup::Of(session);
    m.UseView(this); // made before the window was set on the session
    PortSetupWindow* w = PortSetupWindow::Showing(&m);
    if (!w)
        w = new PortSetupWindow(m);
    w->show();
    w->raise();
    w->activateWindow();
}

void SetupWindowScreen::Status(EditSession& session, const std::string& text) { PortSetup::Of(session).SetStatusText(text); }

void SetupWindowScreen::OnLine(EditSession& session) { PortSetup::Of(session).SetOnLine(); }
