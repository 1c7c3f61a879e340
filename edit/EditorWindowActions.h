#pragma once
#include "edit/MainWindowServices.h"
#include "edit/MenuBarModel.h"
#include <string>
#include <vector>

// What the main editor window does apart from its widgets: the 33 menu handlers bound by
// item name, the three timer actions and the exit question. The window registers itself
// as the Window below; what lives elsewhere is reached through the session's EditorLinks.
class EditSession;

namespace EditorWindowActions {

// The window operations the handlers call.
class Window {
public:
    virtual ~Window() = default;
    // The editing state the window shows; the handlers work on it.
    virtual EditSession& Session() const = 0;
    virtual void SwitchPanels() = 0;
    // Closes the main window (its close asks the exit question).
    virtual void CloseWindow() = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool on) = 0;
};

// Binds every handler to its name, each calling into the window given.
void AddMenuHandlers(MenuHandlers& handlers, Window& window);

// Timer1: the edit-buffer request after an activation.
void Timer1Action(EditSession& session);
// TimerED: the reply watchdog of requests that carry a destination.
void TimerEdAction(EditSession& session);
// OnLineRepaintTimer: repaints the on-line indicators.
void TimerOnlineAction(EditSession& session);

// A key for the session's computer-keyboard player; false while there is none.
bool PlayKey(EditSession& session, const std::string& key);

// The close of the main window: true keeps it open.
bool EventCancelClose(EditSession& session);
}
