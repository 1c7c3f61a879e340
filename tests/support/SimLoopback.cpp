#include "SimLoopback.h"
#include "model/StartValues.h"
#include "midi/MIDI_Module.h"
#include "midi/ClientBackEnd.h"
#include "midi/InstrumentSysex.h"
#include "support/TestSession.h"

class SimLoopback::Clock : public platform::PauseClock {
public:
    explicit Clock(std::vector<std::chrono::microseconds>& log) : log_(log) {}
    void Pause(std::chrono::microseconds length) override { log_.push_back(length); }

private:
    std::vector<std::chrono::microseconds>& log_;
};

SimLoopback::SimLoopback(int model) : sim(model)
{
    hub_ = platform::LoopbackHub::Create();
    out_ = hub_->AddSource("Sim a4 out");
    in_ = hub_->AddDestination("Sim a4 in", [this](const Bytes& packet) {
        packets.push_back(packet);
        sim.Receive(packet);
    });
    sim.Output = [this](const Bytes& m) { out_->Send(m); };

    platform::SetPauseClock(std::make_shared<Clock>(pauses));
    StartValues::UseClientBackEnd = true;
    auto hub = hub_;
    ClientBackEnd::SetClientFactory([hub] { return std::make_unique<platform::LoopbackClient>(hub); });
    MIDI_Module::MIDI_IN_STRING = "Sim a4 out";
    MIDI_Module::MIDI_OUT_STRING = "Sim a4 in";
    MIDI_Module::MIDI_KBD_STRING.clear();
    ClientBackEnd::Initialize_Client(TestSession());
}

SimLoopback::~SimLoopback()
{
    ClientBackEnd::Reset();
    ClientBackEnd::SetClientFactory(nullptr);
    MIDI_Module::MIDI_IN_STRING.clear();
    MIDI_Module::MIDI_OUT_STRING.clear();
    platform::SetPauseClock(nullptr);
}

void SimLoopback::Deliver() { hub_->DeliverPending(); }
