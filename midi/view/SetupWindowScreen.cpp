/*
 * Keeps at most one PortSetupWindow, tied to the PortSetup it draws. Created and Show replace a
 * window belonging to another state, while Closed and Hide ignore a state that is not the one
 * drawn. The QPointer turns null by itself if the window is deleted elsewhere.
 */
#include "midi/view/SetupWindowScreen.h"
#include "midi/PortSetup.h"
#include "midi/view/PortSetupWindow.h"
#include <QtCore/QCoreApplication>

SetupWindowScreen::~SetupWindowScreen()
{
    // Once the application object is gone the process is ending: its windows are past closing.
    if (window_ && QCoreApplication::instance())
        delete window_.data();
}

PortSetupWindow* SetupWindowScreen::Window() const { return window_ && window_->Shown() ? window_.data() : nullptr; }

PortSetupWindow* SetupWindowScreen::WindowOf(const PortSetup& m) const
{
    return window_ && window_->Shown() == &m ? window_.data() : nullptr;
}

void SetupWindowScreen::Drop()
{
    if (PortSetupWindow* w = window_.data()) {
        w->Detach();
        w->hide();
        // Deletion waits for the event loop, because a drop can come from within the window's own
        // closeEvent.
        w->deleteLater();
        window_.clear();
    }
}

void SetupWindowScreen::Created(PortSetup& m)
{
    Drop(); // one state at a time has a window
    window_ = new PortSetupWindow(m);
}

void SetupWindowScreen::Closed(PortSetup& m)
{
    if (WindowOf(m))
        Drop();
}

void SetupWindowScreen::Hide(PortSetup& m)
{
    if (PortSetupWindow* w = WindowOf(m))
        w->hide();
}

void SetupWindowScreen::Show(PortSetup& m)
{
    PortSetupWindow* w = WindowOf(m);
    if (!w) {
        Drop();
        w = new PortSetupWindow(m);
        window_ = w;
    }
    w->show();
    w->raise();
    w->activateWindow();
}
