/*
 * Holds one shared dispatcher pointer and forwards command and change messages to it; the pointer
 * is borrowed, so its object must live until another is installed.
 */
#include "controls/ZeltCommand.h"
#include "base/Wiring.h"

namespace ZeltCommand {
namespace {
Dispatcher* installed = nullptr;
Dispatcher& dispatcher() { return Wiring::Require(installed, "ZeltCommand::Installed()"); }
}

void Install(Dispatcher* d) { installed = d; }
Dispatcher* Installed() { return installed; }

void SendCommandMessage(int index, int code, int x, int value) { dispatcher().Command(index, code, x, value); }
void SendChangeMessage(int index, int code, int x, int y) { dispatcher().Change(index, code, x, y); }
}
