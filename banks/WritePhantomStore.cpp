#include "banks/WritePhantomStore.h"

namespace {
WritePhantomStore* connected = nullptr;
}

void WritePhantomStore::Connect(WritePhantomStore& store) { connected = &store; }
void WritePhantomStore::Disconnect() { connected = nullptr; }
WritePhantomStore* WritePhantomStore::Connected() { return connected; }
