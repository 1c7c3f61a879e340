#pragma once

// Where the drawn buttons and LEDs send their editor commands: each is handed one when made.
namespace ZeltCommand {
class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    // (index, code, x, value): the editor command dispatcher.
    virtual void Command(int index, int code, int x, int value) = 0;
};
}
