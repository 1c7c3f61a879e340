#pragma once
#include "platform/MidiClient.h"
#include <memory>
#include <string>

namespace platform {

// The MIDI client on RtMidi: the ALSA sequencer where it can be opened, else JACK.
class RtMidiClient : public MidiClient {
public:
    enum class Backend { Auto, Alsa, Jack };

    explicit RtMidiClient(const std::string& clientName = "Virir Editor", Backend backend = Backend::Auto);
    ~RtMidiClient() override;

    bool IsValid() const override;
    std::string SystemName() const override;
    Backend ActiveBackend() const;
    std::vector<std::string> SourceNames() override;
    std::vector<std::string> DestinationNames() override;
    std::unique_ptr<MidiInputPort> CreateInputPort(const std::string& portName) override;
    std::unique_ptr<MidiOutputPort> CreateOutputPort(const std::string& portName) override;
    // JACK tells of its ports itself; the ALSA sequencer is listed on a timer.
    bool WatchPorts(PortNotice notice) override;
    void Close() override;

    // The system's port name made stable across runs: ALSA client and port
    // numbers ("... 128:0") are dropped.
    static std::string StableName(const std::string& systemName);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace platform
