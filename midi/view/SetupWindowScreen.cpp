#include "midi/view/SetupWindowScreen.h"
#include "midi/MIDI_IO.h"
#include "midi/MidiSetup.h"
#include "midi/view/MIDI_IOWindow.h"
#include <QtCore/QCoreApplication>

SetupWindowScreen::SetupWindowScreen(EditSession& session) : session_(session)
{
    MidiSetup::State& setup = MidiSetup::Of(session_);
    setup.Window = this;
}

SetupWindowScreen::~SetupWindowScreen()
{
    // The state may outlive its window: it draws nowhere from now on.
    if (MIDI_IO* m = MIDI_IO::Existing(session_)) {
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
void SetupWindowScreen::Created(MIDI_IO& m) { new MIDI_IOWindow(m); }

void SetupWindowScreen::Closed(MIDI_IO& m)
{
    if (auto* w = MIDI_IOWindow::Showing(&m)) {
        w->Detach();
        w->hide();
        w->deleteLater();
    }
}

void SetupWindowScreen::Hide(MIDI_IO& m)
{
    if (auto* w = MIDI_IOWindow::Showing(&m))
        w->hide();
}

void SetupWindowScreen::Show(EditSession& session)
{
    MIDI_IO& m = MIDI_IO::Of(session);
    m.UseView(this); // made before the window was set on the session
    MIDI_IOWindow* w = MIDI_IOWindow::Showing(&m);
    if (!w)
        w = new MIDI_IOWindow(m);
    w->show();
    w->raise();
    w->activateWindow();
}

void SetupWindowScreen::Status(EditSession& session, const std::string& text) { MIDI_IO::Of(session).SetStatusText(text); }

void SetupWindowScreen::OnLine(EditSession& session) { MIDI_IO::Of(session).SetOnLine(); }
