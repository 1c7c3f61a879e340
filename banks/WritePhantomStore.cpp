#include "banks/WritePhantomStore.h"
#include "base/ModuleState.h"

WritePhantomStore& WritePhantomStore::Instance()
{
    static WritePhantomStore s;
    return s;
}

namespace {
// The chosen destination and panel last for the run; the connections stay.
const ModuleState::Registrar reg("WritePhantomStore", [] {
    WritePhantomStore& s = WritePhantomStore::Instance();
    s.phan_BANK = -1;
    s.phan_PROG = -1;
    s.WRITE_TYPE = false;
});
}
