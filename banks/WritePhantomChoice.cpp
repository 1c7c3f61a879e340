#include "banks/WritePhantomChoice.h"
#include "base/ModuleState.h"

WritePhantomChoice& WritePhantomChoice::Instance()
{
    static WritePhantomChoice s;
    return s;
}

namespace {
const ModuleState::Registrar reg("WritePhantomChoice", [] { WritePhantomChoice::Instance() = WritePhantomChoice{}; });
}
