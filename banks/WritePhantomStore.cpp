/*
 * Links a session to its Phantom store by a plain pointer without owning it, so Disconnect must
 * run before the store is destroyed.
 */
#include "banks/WritePhantomStore.h"
#include "model/SessionConnection.h"

void WritePhantomStore::Connect(EditSession& session, WritePhantomStore& store)
{
    SessionConnection<WritePhantomStore>::Of(session) = &store;
}
void WritePhantomStore::Disconnect(EditSession& session) { SessionConnection<WritePhantomStore>::Of(session) = nullptr; }
WritePhantomStore* WritePhantomStore::Connected(EditSession& session) { return SessionConnection<WritePhantomStore>::Of(session); }
