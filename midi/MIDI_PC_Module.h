#pragma once
#include "base/Bytes.h"
#include "platform/MidiClient.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

class EditSession;

// The block-sending back end, taken when Declarations::MACX is off. Devices are
// opened by number on the platform MIDI layer; the controller input is wired
// straight through to the output device of its opening (MIDI thru).
namespace MIDI_PC_Module {

// Enumerates the devices (one per listing) and answers the idle call.
class WindowsMidi {
public:
    explicit WindowsMidi(platform::MidiClient& client);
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

class MyWindowsMIDIOutputMBS;

// Instrument input device: short messages and long (SysEx) data go to the dispatcher, for the
// session it was made with.
class MyWindowsMIDIInputMBS {
public:
    explicit MyWindowsMIDIInputMBS(EditSession& session) : session_(session) {}
    virtual ~MyWindowsMIDIInputMBS() = default;
    // Opens input device k; Lasterror tells the result.
    void Open(int device, int bufferSize);
    void Start();
    void Close();
    int Lasterror() const { return lastError_; }
    // Everything received is also written straight to this output (thru).
    void Connect(MyWindowsMIDIOutputMBS* output);

    virtual void Event_DeviceData(int a, int status, int data1, int data2, int e);
    virtual void Event_DeviceLongData(int a, const Bytes& data);

protected:
    void received(const Bytes& packet);
    EditSession& session_;
    std::unique_ptr<platform::MidiInputPort> port_;
    std::string deviceName_;
    bool started_ = false;
    int lastError_ = 0;
    MyWindowsMIDIOutputMBS* thru_ = nullptr;
    // Shared with the output it is wired to, so a closed output is noticed.
    std::weak_ptr<bool> thruAlive_;
};

// Keyboard controller input: notes on the global channel show on the piano.
class MyWindowsMIDIKeyboardMBS : public MyWindowsMIDIInputMBS {
public:
    using MyWindowsMIDIInputMBS::MyWindowsMIDIInputMBS;
    void Event_DeviceData(int a, int status, int data1, int data2, int e) override;
    void Event_DeviceLongData(int a, const Bytes& data) override {}
};

class MyWindowsMIDIOutputMBS {
public:
    MyWindowsMIDIOutputMBS();
    ~MyWindowsMIDIOutputMBS();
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
    std::unique_ptr<WindowsMidi> MIDI_PC_CLIENT;
    std::unique_ptr<MyWindowsMIDIInputMBS> MIDI_PC_INPUT_IN;
    std::unique_ptr<MyWindowsMIDIKeyboardMBS> MIDI_PC_INPUT_KBD;
    std::unique_ptr<MyWindowsMIDIOutputMBS> MIDI_PC_OUTPUT_OUT;
    // The platform client the devices are opened on; made on first use.
    std::unique_ptr<platform::MidiClient> system;
};
extern State state;
inline std::unique_ptr<WindowsMidi>& MIDI_PC_CLIENT = state.MIDI_PC_CLIENT;
inline std::unique_ptr<MyWindowsMIDIInputMBS>& MIDI_PC_INPUT_IN = state.MIDI_PC_INPUT_IN;
inline std::unique_ptr<MyWindowsMIDIKeyboardMBS>& MIDI_PC_INPUT_KBD = state.MIDI_PC_INPUT_KBD;
inline std::unique_ptr<MyWindowsMIDIOutputMBS>& MIDI_PC_OUTPUT_OUT = state.MIDI_PC_OUTPUT_OUT;

// Start-up and shut-down, listing, opening and closing the three ports.
// The input devices it opens receive for session.
void Initialize_MIDI_PC(EditSession& session);
void GetDeviceNamesPC();
void MIDI_OUT_PC_ACTIVATE();
void MIDI_IN_PC_ACTIVATE(EditSession& session);
void MIDI_KBD_PC_ACTIVATE(EditSession& session);
void MIDI_OUT_PC_DEACTIVATE();
void MIDI_IN_PC_DEACTIVATE();
void MIDI_KBD_PC_DEACTIVATE();
void KillMIDI_PC();
bool DeviceList_Changed();

// The platform client this back end opens devices on (made at start-up with the
// factory of MIDI_OSX_Module::SetClientFactory).
platform::MidiClient* Client();
// Closes the devices, then drops the client (the module reset of ModuleState::ResetAll).
void Reset();

} // namespace MIDI_PC_Module
