/*
 * Joins the simulated instrument to the test's MIDI link through an in-process hub. The
 * constructor adds the instrument's ports, gives the link the same names, plugs the hub in and
 * closes the old connection before opening a new one. Each packet is recorded before the
 * instrument parses it.
 */
#include "SimLoopback.h"
#include "support/MidiTestSupport.h"
#include "support/TestMidiSystem.h"
#include "support/TestSession.h"
#include "base/TestSeams.h"

class SimLoopback::Clock : public platform::PauseClock {
public:
    explicit Clock(std::vector<std::chrono::microseconds>& log) : log_(log) {}
    void Pause(std::chrono::microseconds length) override { log_.push_back(length); }

private:
    std::vector<std::chrono::microseconds>& log_;
};

SimLoopback::SimLoopback(int model, bool openLink) : sim(model)
{
    hub_ = platform::LoopbackHub::Create();
    TurnOn();
    sim.Output = [this](const Bytes& m) {
        // While turned off, the instrument has no source port and its messages are dropped.
        if (out_)
            out_->Send(m);
    };

    TestSeams::SetPauseClock(std::make_shared<Clock>(pauses));
    MidiLinks::MidiPorts& ports = TestLink().Ports();
    ports.InPortName = "Sim a4 out";
    ports.OutPortName = "Sim a4 in";
    ports.KeyboardPortName.clear();
    // The instrument's system is the test's: what was open on another one closes.
    TestMidiSystem::PlugIn(hub_);
    TestLink().Close();
    if (openLink)
        TestLink().Open();
}

void SimLoopback::TurnOff()
{
    out_.reset();
    in_.reset();
}

void SimLoopback::TurnOn()
{
    out_ = hub_->AddSource("Sim a4 out");
    in_ = hub_->AddDestination("Sim a4 in", [this](const Bytes& packet) {
        packets.push_back(packet);
        sim.Receive(packet);
    });
}

SimLoopback::~SimLoopback()
{
    miditest::StopBackEnd();
    TestMidiSystem::Unplug();
    // The clock writes into pauses through a reference, so it must not stay installed once that
    // member is gone.
    TestSeams::SetPauseClock(nullptr);
}

void SimLoopback::Deliver() { hub_->DeliverPending(); }
