// Port names: the stable form of system port names, the name comparison, and the back
// end's start that reopens the saved ports by name (MIDI settings file) among listed ones.
//
// Input: lines; the first byte gives how many of them are listed ports (the rest are the
// saved input, controller and output names in the MIDI settings file's order).
#include "fuzz/FuzzSupport.h"
#include "support/TestSession.h"
#include "fuzz/FuzzTarget.h"
#include "support/TestSession.h"
#include "app/App.h"
#include "model/RunState.h"
#include "midi/MidiSetup.h"
#include "support/MidiTestSupport.h"
#include "support/TestMidiSystem.h"
#include "platform/RtMidiClient.h"

namespace {

std::string Text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// The editor's own back end again, on its own loopback system.
void RestoreEditor(fuzz::Editor& e)
{
    fuzz::WriteFile(e.appDir + RunState::MidiFileName(TestSession().Profile()),
                    ToBytes("0\n0\n1\nRerez a4 Out\nKeys Out\nRerez a4 In\non\non\noff\noff\n"));
    TestMidiSystem::PlugIn(e.hub);
    TestLink().Open(TestApp().MidiSettings());
}

void run(const uint8_t* data, size_t size)
{
    fuzz::Editor& e = fuzz::StartEditor();
    fuzz::Input in(data, size);
    const size_t listed = in.Byte() % 70; // past the 64 names the lists hold
    std::vector<std::string> names;
    while (!in.Empty() && names.size() < listed + 3)
        names.push_back(Text(in.Until('\n')));
    names.resize(listed + 3);

    auto hub = platform::LoopbackHub::Create();
    std::vector<std::shared_ptr<platform::LoopbackSource>> sources;
    std::vector<std::shared_ptr<platform::LoopbackDestination>> destinations;
    for (size_t k = 0; k < listed; ++k) {
        const std::string stable = platform::RtMidiClient::StableName(names[k]);
        fuzz::Check(names[k].compare(0, stable.size(), stable) == 0, "stable name is not a head of the name");
        fuzz::Check(platform::SameName(stable, stable), "a name differs from itself");
        sources.push_back(hub->AddSource(stable));
        destinations.push_back(hub->AddDestination(stable));
    }

    const std::string saved[3] = {names[listed], names[listed + 1], names[listed + 2]};
    fuzz::WriteFile(e.appDir + RunState::MidiFileName(TestSession().Profile()),
                    ToBytes("0\n0\n0\n" + saved[0] + "\n" + saved[1] + "\n" + saved[2] + "\noff\non\noff\noff\n"));
    // The names as the settings reader sees them.
    MidiLinks::MidiPorts read;
    RunState::ReadWriteMIDI(TestSession().Profile(), TestSession().Damaged(), TestSession().QuitSave(), read, SettingsAccess::Read);
    const std::string asRead[3] = {read.InPortName, read.KeyboardPortName, read.OutPortName};
    TestMidiSystem::PlugIn(hub);
    TestLink().Open(TestApp().MidiSettings());
    const int numbers[3] = {TestLink().Ports().InPortNumber, TestLink().Ports().KeyboardPortNumber, TestLink().Ports().OutPortNumber};
    const std::string opened[3] = {TestLink().Ports().InPortName, TestLink().Ports().KeyboardPortName, TestLink().Ports().OutPortName};
    for (int i = 0; i < 3; ++i) {
        // A saved name among the listed ones is reopened, under a listed name equal to it.
        const std::vector<std::string> list = i == 2 ? hub->DestinationNames() : hub->SourceNames();
        bool present = false;
        for (size_t k = 0; k < std::min<size_t>(list.size(), PortListing::PortNameBound); ++k)
            present = present || (!asRead[i].empty() && platform::SameName(list[k], asRead[i]));
        if (numbers[i] >= 0)
            fuzz::Check(platform::SameName(opened[i], asRead[i]), "port reopened under another name");
        else
            fuzz::Check(!present, "saved port listed but not reopened");
    }
    for (const auto& s : sources)
        s->Send({0x90, 0x3C, 0x40});
    hub->DeliverPending();
    TestLink().SendCC(0xB0, 7, 100);
    RestoreEditor(e);
}

std::vector<Bytes> Seeds()
{
    return {ToBytes(std::string("\x03") + "Rerez a4 Out\nKeys 24:0\nRerez a4 In\nRerez a4 Out\nkeys\nREREZ A4 IN\n"),
            ToBytes(std::string("\x02") + "Port\nPort\nport\n\nPORT\n"),
            ToBytes(std::string("\x01") + "Midi Through:Midi Through Port-0 14:0\nMidi Through:Midi Through Port-0\n\n\n")};
}

} // namespace

ZOR_FUZZ_TARGET(port_names, run, Seeds)
