#pragma once
#include "midi/NrpnQueue.h"
#include "model/EditSession.h"
#include "base/Bytes.h"
#include "model/InstrumentOut.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Shared MIDI state, the senders every part of the editor reaches the instrument
// through, and the input dispatcher for everything the instrument sends.
namespace MIDI_Module {

inline constexpr int PortNameBound = 64;

struct State {
    int MIDI_IN_NUMBER = 0;
    int MIDI_OUT_NUMBER = 0;
    int MIDI_KBD_NUMBER = 0;
    std::string MIDI_IN_STRING;
    std::string MIDI_OUT_STRING;
    std::string MIDI_KBD_STRING;
    std::array<std::string, PortNameBound + 1> MIDIPORT_IN_NAME;
    std::array<std::string, PortNameBound + 1> MIDIPORT_OUT_NAME;
    int MIDIPORT_IN_COUNT = 0;
    int MIDIPORT_OUT_COUNT = 0;
    bool ClockOn = false;
    bool RealTmCnt = false;
    bool VsysexOn = false;
    bool CCMapActive = false;
    int Win_MIDI_IO = 0;
    int Receive_TYPE = 0;
    bool MIDI_DIS = false;
    Bytes SYSEXSTR;
    std::unique_ptr<NrpnQueue> PRMC;
    int PAR_MSB = 0;
    int PAR_LSB = 0;
    int VAL_MSB = 0;
    int VAL_LSB = 0;
    int PAR_ON = 0;
    MemoryBlock sMIDIMes;
};
extern State state;

// ---- Logical ports (numbers: entry in the last listing from 0, -1 for none) ----
inline int& MIDI_IN_NUMBER = state.MIDI_IN_NUMBER;
inline int& MIDI_OUT_NUMBER = state.MIDI_OUT_NUMBER;
inline int& MIDI_KBD_NUMBER = state.MIDI_KBD_NUMBER;
// Listed name of the endpoint each port is connected to (saved; reopened by name).
inline std::string& MIDI_IN_STRING = state.MIDI_IN_STRING;
inline std::string& MIDI_OUT_STRING = state.MIDI_OUT_STRING;
inline std::string& MIDI_KBD_STRING = state.MIDI_KBD_STRING;
// Listed names: endpoint k of the last listing sits at position k + 1 (1..64).
inline std::array<std::string, PortNameBound + 1>& MIDIPORT_IN_NAME = state.MIDIPORT_IN_NAME;
inline std::array<std::string, PortNameBound + 1>& MIDIPORT_OUT_NAME = state.MIDIPORT_OUT_NAME;
inline int& MIDIPORT_IN_COUNT = state.MIDIPORT_IN_COUNT;
inline int& MIDIPORT_OUT_COUNT = state.MIDIPORT_OUT_COUNT;

// ---- Options (kept in the MIDI settings file) ----
inline bool& ClockOn = state.ClockOn;    // system messages from the controller port pass to MIDI OUT
inline bool& RealTmCnt = state.RealTmCnt;  // "Enable editor's controls real time update."
inline bool& VsysexOn = state.VsysexOn;   // "Use Sysex parameter messages"
inline bool& CCMapActive = state.CCMapActive; // "Activate CC Mapping" (not saved)

inline int& Win_MIDI_IO = state.Win_MIDI_IO;   // 1 while the setup window's instance exists
inline int& Receive_TYPE = state.Receive_TYPE;  // running bank receive: -1 none yet, bank+1, 7 all, 0 closed
inline bool& MIDI_DIS = state.MIDI_DIS;     // one-shot: the next dump request sends nothing
inline Bytes& SYSEXSTR = state.SYSEXSTR;    // instrument OS file chosen for the update

// ---- Received-NRPN assembly ----
inline std::unique_ptr<NrpnQueue>& PRMC = state.PRMC; // created at start-up (CreateQueue)
inline int& PAR_MSB = state.PAR_MSB;
inline int& PAR_LSB = state.PAR_LSB;
inline int& VAL_MSB = state.VAL_MSB;
inline int& VAL_LSB = state.VAL_LSB;
inline int& PAR_ON = state.PAR_ON;        // receive timer's work: 0 none, 1 NRPN pairs, 2 load program
inline MemoryBlock& sMIDIMes = state.sMIDIMes; // SysEx assembly buffer; none until the first F0

// Creates PRMC once (start-up); later calls keep the existing queue.
void CreateQueue();

// ---- Senders (write at once; the pause clock blocks the caller) ----
// One or more SysEx messages as one byte string, sent in pieces with pauses.
void Send_sysex(const Bytes& message);
// One three-byte channel message.
void Send_CC(int status, int data1, int data2);
// One NRPN message (CC 99, 98, 6, 38) on the session's channel; shows it in the status line.
void Send_NRPN(EditSession& session, int64_t number, int64_t value);
// One program change: status (0xC0 + channel) and program, two bytes; extra is not sent.
void Send_PR(int status, int program, int extra);
// Bytes passed from the keyboard controller to MIDI OUT as they stand.
void Send_Thru(const Bytes& message);
// Marks the setup window off-line and sends the device inquiry.
void Poll(EditSession& session);
// Shows the MIDI setup window.
void Show_MIDI_Setup(EditSession& session);
// Received MIDI start (11) or stop (10): no effect.
void Seq_Start_Stop(int code);

// The NRPN message of number and value on channel (0..15): 12 bytes.
Bytes NRPNMessage(int channel, int64_t number, int64_t value);
// MSB and LSB of an NRPN quantity; outside 0..511 both are 0.
int NRPN_MSB(int64_t quantity);
int NRPN_LSB(int64_t quantity);

// The way out the EditSession is given: its channel messages go out through Send_CC.
class InstrumentPort final : public InstrumentOut {
public:
    void SendCC(int status, int data1, int data2) override { Send_CC(status, data1, data2); }
};

// ---- Input dispatcher ----
// Every packet received on MIDI IN (the instrument's port), on the GUI thread. A complete
// SysEx message goes to InstrumentSysex::MIDIExclRec.
void SysexFilter(EditSession& session, const Bytes& packet);
// A control-change packet of more than three bytes.
void SepMess(EditSession& session, const Bytes& packet);

// Notes for the on-screen piano and the step editor go to MidiInputTargets.

} // namespace MIDI_Module
