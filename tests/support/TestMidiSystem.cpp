/*
 * Keeps two choices for the tests: the back end's kind, read when one is made, and the plugged-in
 * system, read when a back end calls Reached().
 */
#include "support/TestMidiSystem.h"
#include "app/App.h"
#include "midi/DeviceBackEnd.h"
#include "support/TestApp.h"

namespace TestMidiSystem {
namespace {
ClientBackEnd::ClientFactory plugged;
Kind kind = Kind::Client;

std::unique_ptr<platform::MidiClient> Reached()
{
    if (plugged)
        return plugged();
    // Each call makes its own hub, so unplugged clients never meet.
    return std::make_unique<platform::LoopbackClient>(platform::LoopbackHub::Create());
}
}

void PlugIn(ClientBackEnd::ClientFactory system) { plugged = std::move(system); }

void PlugIn(const std::shared_ptr<platform::LoopbackHub>& hub)
{
    PlugIn([hub] { return std::make_unique<platform::LoopbackClient>(hub); });
}

void Unplug() { plugged = nullptr; }

std::unique_ptr<MidiBackEnd> MakeBackEnd(MidiReceiver& feeds)
{
    if (kind == Kind::Device)
        return std::make_unique<DeviceBackEnd>(feeds, &Reached);
    return std::make_unique<ClientBackEnd>(feeds, &Reached);
}

Kind Chosen() { return kind; }

EditSession& NewSessionOn(Kind chosen)
{
    // Set before the session is made, whose connection asks MakeBackEnd() for this kind.
    kind = chosen;
    return TestApp().NewSession();
}

void Reset()
{
    Unplug();
    kind = Kind::Client;
}
}
