#pragma once
#include "edit/MenuBarModel.h"
#include <functional>
#include <string>
#include <vector>

// What the main editor window does apart from its widgets: the 33 menu handlers bound by
// item name, the three timer actions and the exit question. The window registers itself
// as the Window below; the tool windows that live elsewhere are reached through Hooks.
namespace EditXActions {

// The window operations the handlers call.
class Window {
public:
    virtual ~Window() = default;
    virtual void SwitchPanels() = 0;
    // Closes the main window (its close asks the exit question).
    virtual void CloseWindow() = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool on) = 0;
};

// Windows and routines owned by other parts; an empty hook does nothing.
struct Hooks {
    std::function<void()> P08_SHOW_BANKS; // bank window, bank view
    std::function<void()> P08_SHOW_LIB;   // bank window, librarian view
    std::function<void()> P08_SHOW_PHAN;  // bank window, Phantom-bank view
    std::function<void()> ShowPreferences;
    std::function<void()> ShowAbout;
    std::function<void()> OpenHelpPage;   // the maker's support page in the browser
    std::function<void()> ShowWriteWindow;
    // Repaints the on-line indicators: the main window's, and the bank window's once it exists.
    std::function<void()> RepaintMainOnLine;
    std::function<void()> RepaintBankOnLine;
    // Key_Play_Module::PlayNoteON: plays the computer keyboard; true when the key was used.
    std::function<bool(const std::string& key)> PlayNoteON;
};
Hooks& hooks();

// The handler names in binding order.
const std::vector<std::string>& HandlerNames();
// Binds every handler to its name, each calling into the window given.
void AddMenuHandlers(MenuHandlers& handlers, Window& window);

// Timer1: the edit-buffer request after an activation.
void Timer1_Action();
// TimerED: the reply watchdog of requests that carry a destination.
void TimerED_Action();
// TimerONLINE: repaints the on-line indicators.
void TimerONLINE_Action();

// A key for the computer-keyboard player; false while there is none.
bool PlayKey(const std::string& key);

// The close of the main window: true keeps it open.
bool Event_CancelClose();
}
