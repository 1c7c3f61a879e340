#pragma once
#include "midi/ClientBackEnd.h"
#include "platform/LoopbackMidi.h"
#include <memory>

class EditSession;
class MidiBackEnd;
class MidiReceiver;

// The MIDI system of the test program's machine, and the back end the test application's parts
// make on it for every connection. As in the editor, the back end is fixed when its connection
// is made and reaches whatever system runs when it opens: a test plugs in its loopback hub (or
// JACK, or a system that cannot be reached) before it opens the connection. With nothing plugged
// in the system is there but has no ports. Each test starts unplugged, on the client back end.
namespace TestMidiSystem {
enum class Kind { Client, Device };
// The system each back end reaches when it opens from now on.
void PlugIn(ClientBackEnd::ClientFactory system);
void PlugIn(const std::shared_ptr<platform::LoopbackHub>& hub);
void Unplug();
// What the test parts hand each connection the application makes: the kind chosen last, on the
// plugged-in system, feeding the connection's receiver; made, not started.
std::unique_ptr<MidiBackEnd> MakeBackEnd(MidiReceiver& feeds);
Kind Chosen();
// A fresh session (TestApp().NewSession()) whose connection is on kind, as are those made after
// it in the same test.
EditSession& NewSessionOn(Kind kind);
// The start of every test: unplugged, the client back end.
void Reset();
}
