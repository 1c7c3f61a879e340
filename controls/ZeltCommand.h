#pragma once
#include <functional>

// How the drawn buttons, LEDs and labels reach the editor's dispatchers. Tests put
// recording fakes in the hooks; an empty hook goes to the editor itself.
namespace ZeltCommand {
// (index, code, x, value): the editor command dispatcher.
extern std::function<void(int, int, int, int)> SendCommandMessageHook;
// (index, code, x, y): the change-message entry of the drawn label.
extern std::function<void(int, int, int, int)> SendChangeMessageHook;

void SendCommandMessage(int index, int code, int x, int value);
void SendChangeMessage(int index, int code, int x, int y);
}
