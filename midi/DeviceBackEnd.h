#pragma once
#include "base/Bytes.h"
#include "platform/MidiClient.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EditSession;

// The block-sending back end, taken when StartValues::UseClientBackEnd is off. Devices are
// opened by number on the platform MIDI layer; the controller input is wired
// straight through to the output device of its opening (MIDI thru).
namespace DeviceBackEnd {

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

class DeviceOutput;

// Instrument input device: short messages and long (SysEx) data go to the dispatcher, for the
// session it was made with.
class DeviceInput {
public:
    explicit DeviceInput(EditSession& session) : session_(session) {}
    virtual ~DeviceInput() = default;
    // Opens input device k; Lasterror tells the result.
    void Open(int device, int bufferSize);
    void Start();
    void Close();
    int Lasterror() const { return lastError_; }
    // Everything received is also written straight to this output (thru).
    void Connect(DeviceOutput* output);

    virtual void Event_DeviceData(int a, int status, int data1, int data2, int e);
    virtual void Event_DeviceLongData(int a, const Bytes& data);

protected:
    void received(const Bytes& packet);
    EditSession& session_;
    std::unique_ptr<platform::MidiInputPort> port_;
    std::string deviceName_;
    bool started_ = false;
    int lastError_ = 0;
    DeviceOutput* thru_ = nullptr;
    // Shared with the output it is wired to, so a closed output is noticed.
    std::weak_ptr<bool> thruAlive_;
};

// Keyboard controller input: notes on the global channel show on the piano.
class DeviceKeyboardInput : public DeviceInput {
public:
    using DeviceInput::DeviceInput;
    void Event_DeviceData(int a, int status, int data1, int data2, int e) override;
    void Event_DeviceLongData(int a, const Bytes& data) override {}
};

class DeviceOutput {
public:
    DeviceOutput();
    ~DeviceOutput();
    void Open(int device);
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

struct State {
    std::unique_ptr<DeviceNames> DeviceList;
    std::unique_ptr<DeviceInput> DeviceIn;
    std::unique_ptr<DeviceKeyboardInput> DeviceKbd;
    std::unique_ptr<DeviceOutput> DeviceOut;
    // The platform client the devices are opened on; made on first use.
    std::unique_ptr<platform::MidiClient> system;
};
extern State state;
inline std::unique_ptr<DeviceNames>& DeviceList = state.DeviceList;
inline std::unique_ptr<DeviceInput>& DeviceIn = state.DeviceIn;
inline std::unique_ptr<DeviceKeyboardInput>& DeviceKbd = state.DeviceKbd;
inline std::unique_ptr<DeviceOutput>& DeviceOut = state.DeviceOut;

// Start-up and shut-down, listing, opening and closing the three ports.
// The input devices it opens receive for session.
void Initialize_Device(EditSession& session);
void ListDeviceNames();
void MIDI_OUT_DEVICE_ACTIVATE();
void MIDI_IN_DEVICE_ACTIVATE(EditSession& session);
void MIDI_KBD_DEVICE_ACTIVATE(EditSession& session);
void MIDI_OUT_DEVICE_DEACTIVATE();
void MIDI_IN_DEVICE_DEACTIVATE();
void MIDI_KBD_DEVICE_DEACTIVATE();
void KillDevice();
bool DeviceList_Changed();

// The platform client this back end opens devices on (made at start-up with the
// factory of ClientBackEnd::SetClientFactory).
platform::MidiClient* Client();
// Closes the devices, then drops the client (the module reset of ModuleState::ResetAll).
void Reset();

} // namespace DeviceBackEnd
