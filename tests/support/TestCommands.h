#pragma once
#include "controls/ZeltCommand.h"
#include <functional>

// A dispatcher a test hands the drawn buttons and LEDs it makes: a member the test sets
// receives their commands, an unset one drops them. QuietHosts resets it before every test.
struct TestCommandDispatcher final : ZeltCommand::Dispatcher {
    std::function<void(int, int, int, int)> Command_;
    void Reset() { *this = TestCommandDispatcher{}; }
    TestCommandDispatcher& Over() { return *this; }
    void Command(int index, int code, int x, int value) override { Command_ ? Command_(index, code, x, value) : void(); }
};

inline TestCommandDispatcher& TestCommands()
{
    static TestCommandDispatcher commands;
    return commands;
}
