#include "controls/ZeltCommand.h"


namespace ZeltCommand {
std::function<void(int, int, int, int)> SendCommandMessageHook;
std::function<void(int, int, int, int)> SendChangeMessageHook;

void SendCommandMessage(int index, int code, int x, int value)
{
    if (SendCommandMessageHook)
        SendCommandMessageHook(index, code, x, value);
}

void SendChangeMessage(int index, int code, int x, int y)
{
    if (SendChangeMessageHook)
        SendChangeMessageHook(index, code, x, y);
}
}
