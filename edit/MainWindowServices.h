#pragma once
#include <string>

// What the main window's menu handlers and timers reach outside the editor: the small
// dialogs, the help page, the bank window's on-line mark and the computer-keyboard player. The
// windows' wiring implements it and makes its EditorLinks with it.
class MainWindowServices {
public:
    virtual ~MainWindowServices() = default;
    virtual void ShowPreferences() = 0;
    virtual void ShowAbout() = 0;
    // The maker's support page in the browser.
    virtual void OpenHelpPage() = 0;
    // The bank window's on-line mark, while the window is open.
    virtual void RepaintBankOnLine() = 0;
    // ComputerKeys::PlayNoteON: plays the computer keyboard; true when the key was used.
    virtual bool PlayNoteON(const std::string& key) = 0;
    // The exit question and the saves (the application's quit); true keeps the program running.
    virtual bool QuitApp() = 0;
};
