#pragma once
#include "controls/ZeltCommand.h"
#include <functional>

// Where the drawn buttons, LEDs and labels send their codes in a test: a member the test sets
// receives them, an unset one drops them. QuietHosts installs a fresh one before every test.
struct TestCommandDispatcher final : ZeltCommand::Dispatcher {
    std::function<void(int, int, int, int)> Command_, Change_;
    void Reset() { *this = TestCommandDispatcher{}; }
    TestCommandDispatcher& Over()
    {
        ZeltCommand::Install(this);
        return *this;
    }
    void Command(int index, int code, int x, int value) override { Command_ ? Command_(index, code, x, value) : void(); }
    void Change(int index, int code, int x, int y) override { Change_ ? Change_(index, code, x, y) : void(); }
};

inline TestCommandDispatcher& TestCommands()
{
    static TestCommandDispatcher commands;
    return commands;
}
