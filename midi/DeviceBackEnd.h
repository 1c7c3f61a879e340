#pragma once
#include "midi/MidiBackEnd.h"
#include "platform/MidiClient.h"
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The block-sending back end (the editor never opens it; tests do). Devices are opened by
// number on the platform MIDI layer; the controller input is wired straight through to the
// output device of its opening (MIDI thru). Nothing is sent while no output device is open.
class DeviceBackEnd final : public MidiBackEnd {
public:
    using ClientFactory = std::function<std::unique_ptr<platform::MidiClient>()>;

    // Enumerates the devices (one per listing) and answers the idle call.
    class DeviceNames {
    public:
        explicit DeviceNames(platform::MidiClient& client);
        int NumberOfMidiInputDevices() const { return static_cast<int>(inputs_.size()); }
        int NumberOfMidiOutputDevices() const { return static_cast<int>(outputs_.size()); }
        // Name of device k, empty when k is outside the listing.
        std::string InputDevice(int k) const;
        std::string OutputDevice(int k) const;
        // Received data reaches the event loop by itself; nothing is left to do here.
        void Idle() {}

    private:
        std::vector<std::string> inputs_;
        std::vector<std::string> outputs_;
    };

    class DeviceOutput {
    public:
        DeviceOutput();
        ~DeviceOutput();
        void Open(platform::MidiClient* system, const std::string& device);
        void Close();
        bool IsOpen() const;
        int Lasterror() const { return lastError_; }
        void SendData(const Bytes& block);
        void SendData(const Bytes& block, size_t size);
        void SendMessage(int status, int data1, int data2);
        std::weak_ptr<bool> Alive() const { return alive_; }

    private:
        std::unique_ptr<platform::MidiOutputPort> port_;
        int lastError_ = 0;
        std::shared_ptr<bool> alive_;
    };

    // An input device: short messages and long (SysEx) data go to handle; with a thru output,
    // everything received is also written straight to it while it is alive.
    class DeviceInput {
    public:
        using Handler = std::function<void(const Bytes& packet, bool longData)>;
        explicit DeviceInput(Handler handle, DeviceOutput* thru = nullptr);
        // Opens the named input device; Lasterror tells the result.
        void Open(platform::MidiClient* system, const std::string& device, int bufferSize);
        void Start();
        void Close();
        int Lasterror() const { return lastError_; }

    private:
        void Received(const Bytes& packet);
        Handler handle_;
        std::unique_ptr<platform::MidiInputPort> port_;
        bool started_ = false;
        int lastError_ = 0;
        DeviceOutput* thru_ = nullptr;
        // Shared with the output it is wired to, so a closed output is noticed.
        std::weak_ptr<bool> thruAlive_;
    };

    // receiver: fed by the input devices, and told what the back end sent, for its whole life.
    DeviceBackEnd(MidiReceiver& receiver, ClientFactory factory);
    ~DeviceBackEnd() override;

    void Start() override;
    void Stop() override;
    PortListing List() override;
    bool ListChanged(const PortListing& last) override;
    // Devices are listed, as the block-sending system tells of none.
    bool WatchPorts(platform::PortNotice) override { return false; }
    void ActivateOut(MidiLinks::MidiPorts& ports, const PortListing& listing) override;
    void ActivateIn(MidiLinks::MidiPorts& ports, const PortListing& listing) override;
    void ActivateKbd(MidiLinks::MidiPorts& ports, const PortListing& listing) override;
    void DeactivateOut() override;
    void DeactivateIn() override;
    void DeactivateKbd() override;
    bool OutputOpen() const override;
    std::string OpenIn() const override { return inOn_; }
    std::string OpenOut() const override { return OutputOpen() ? outOn_ : std::string(); }
    std::string OpenKbd() const override { return kbdOn_; }
    bool HasMidiSystem() const override { return system_ && system_->IsValid(); }
    std::string SystemName() const override { return HasMidiSystem() ? system_->SystemName() : std::string(); }
    void SendSysex(const Bytes& message, bool oneBlock) override;
    void SendShort(int status, int data1, int data2) override;
    void SendProgramChange(int status, int program, int extra) override;
    void SendThru(const Bytes& message) override;
    bool ShowsSetupHint() const override { return false; }
    bool SetupWindowHides() const override { return true; }

    // The idle call's timer (100 ms), running while the back end is started.
    const QTimer& IdleTimer() const { return idle_; }

private:
    platform::MidiClient* System();
    DeviceOutput* OpenOutput() const;
    MidiReceiver& receiver_;
    ClientFactory factory_;
    // The platform client the devices are opened on; made on first use.
    std::unique_ptr<platform::MidiClient> system_;
    std::unique_ptr<DeviceNames> deviceList_;
    std::unique_ptr<DeviceInput> deviceIn_;
    std::unique_ptr<DeviceInput> deviceKbd_;
    std::unique_ptr<DeviceOutput> deviceOut_;
    QTimer idle_;
    // Listed names the devices were opened on; empty while closed.
    std::string inOn_;
    std::string outOn_;
    std::string kbdOn_;
};
