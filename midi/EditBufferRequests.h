#pragma once

class EditSession;
#include <functional>

// Requests of the edit buffer for a destination (kept on the session until the dump answers).
namespace EditBufferRequests {
// Each marks its destination on the session, sends the edit-buffer request and starts the
// main window's 1000 ms time-out (which reports "Check connection." for a destination still
// waiting and clears them all).
void ReqDumpToLib(EditSession& session);
void ReqDumpToPhan(EditSession& session);
void ReqDumpToWrite(EditSession& session);
void ReqDumpToCopy(EditSession& session);

// The main window's time-out starts through MidiHostServices.
}
