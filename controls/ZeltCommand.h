#pragma once

// How the drawn buttons, LEDs and labels reach the editor's dispatchers: the main window
// installs them at start-up; a click without them stops the run (a wiring fault).
namespace ZeltCommand {
class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    // (index, code, x, value): the editor command dispatcher.
    virtual void Command(int index, int code, int x, int value) = 0;
    // (index, code, x, y): the change-message entry of the drawn label.
    virtual void Change(int index, int code, int x, int y) = 0;
};
void Install(Dispatcher* dispatcher);
Dispatcher* Installed();

void SendCommandMessage(int index, int code, int x, int value);
void SendChangeMessage(int index, int code, int x, int y);
}
