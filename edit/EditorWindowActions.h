#pragma once
#include "edit/MainWindowServices.h"
#include "edit/MenuBarModel.h"
#include <string>
#include <vector>

// What the main editor window does apart from its widgets: the 33 menu handlers bound by
// item name, the three timer actions and the exit question. The window registers itself
// as the Window below; what lives elsewhere is reached through the EditorLinks it is handed.
class EditSession;
class EditorLinks;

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
    // Repaints the window's on-line mark.
    virtual void RepaintOnLine() = 0;
};

// Binds every handler to its name, each calling into the window given or through links.
void AddMenuHandlers(MenuHandlers& handlers, Window& window, EditorLinks& links);

// The edit-buffer request a moment after an activation (the window's EditRequestTimer).
void RequestEditBuffer(EditSession& session);
// TimerED: the reply watchdog of requests that carry a destination.
void TimerEdAction(EditSession& session);
// OnLineRepaintTimer: repaints the on-line indicators, the window's and the bank window's.
void TimerOnlineAction(Window& window, MainWindowServices& services);

// A key for the computer-keyboard player; true when the key was used.
bool PlayKey(MainWindowServices& services, const std::string& key);

// The close of the main window: true keeps it open.
bool EventCancelClose(MainWindowServices& services);
}
