#pragma once
#include "midi/ColClass.h"
#include "model/Bytes.h"
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Shared MIDI state, the senders every part of the editor reaches the instrument
// through, and the input dispatcher for everything the instrument sends.
namespace MIDI_Module {

// ---- Logical ports (numbers: entry in the last listing from 0, -1 for none) ----
extern int MIDI_IN_NUMBER;
extern int MIDI_OUT_NUMBER;
extern int MIDI_KBD_NUMBER;
// Listed name of the endpoint each port is connected to (saved; reopened by name).
extern std::string MIDI_IN_STRING;
extern std::string MIDI_OUT_STRING;
extern std::string MIDI_KBD_STRING;
// Listed names: endpoint k of the last listing sits at position k + 1 (1..64).
inline constexpr int PortNameBound = 64;
extern std::array<std::string, PortNameBound + 1> MIDIPORT_IN_NAME;
extern std::array<std::string, PortNameBound + 1> MIDIPORT_OUT_NAME;
extern int MIDIPORT_IN_COUNT;
extern int MIDIPORT_OUT_COUNT;

// ---- Options (kept in the MIDI settings file) ----
extern bool ClockOn;    // system messages from the controller port pass to MIDI OUT
extern bool RealTmCnt;  // "Enable editor's controls real time update."
extern bool VsysexOn;   // "Use Sysex parameter messages"
extern bool CCMapActive; // "Activate CC Mapping" (not saved)

extern int Win_MIDI_IO;   // 1 while the setup window's instance exists
extern int Receive_TYPE;  // running bank receive: -1 none yet, bank+1, 7 all, 0 closed
extern bool MIDI_DIS;     // one-shot: the next dump request sends nothing
extern Bytes SYSEXSTR;    // instrument OS file chosen for the update

// ---- Received-NRPN assembly ----
extern std::unique_ptr<ColClass> PRMC; // created at start-up (CreateQueue)
extern int PAR_MSB, PAR_LSB, VAL_MSB, VAL_LSB;
extern int PAR_ON;        // receive timer's work: 0 none, 1 NRPN pairs, 2 load program
extern MemoryBlock sMIDIMes; // SysEx assembly buffer; none until the first F0

// Creates PRMC once (start-up); later calls keep the existing queue.
void CreateQueue();

// ---- Senders (write at once; the pause clock blocks the caller) ----
// One or more SysEx messages as one byte string, sent in pieces with pauses.
void Send_sysex(const Bytes& message);
// One three-byte channel message.
void Send_CC(int status, int data1, int data2);
// One NRPN message (CC 99, 98, 6, 38) on Key_Piano_Module::MIDI_CH; shows it in the status line.
void Send_NRPN(int64_t number, int64_t value);
// One program change: status (0xC0 + channel) and program, two bytes; extra is not sent.
void Send_PR(int status, int program, int extra);
// Bytes passed from the keyboard controller to MIDI OUT as they stand.
void Send_Thru(const Bytes& message);
// Marks the setup window off-line and sends the device inquiry.
void Poll();
// Shows the MIDI setup window.
void Show_MIDI_Setup();
// Received MIDI start (11) or stop (10): no effect.
void Seq_Start_Stop(int code);

// The NRPN message of number and value on channel (0..15): 12 bytes.
Bytes NRPNMessage(int channel, int64_t number, int64_t value);
// MSB and LSB of an NRPN quantity; outside 0..511 both are 0.
int NRPN_MSB(int64_t quantity);
int NRPN_LSB(int64_t quantity);

// ---- Input dispatcher ----
// Every packet received on MIDI IN (the instrument's port), on the GUI thread.
void SysexFilter(const Bytes& packet);
// A control-change packet of more than three bytes.
void SepMess(const Bytes& packet);

// ---- Calls out to parts built elsewhere (empty: nothing happens) ----
// Main editor window's status line (EditX.StatLab caption).
extern std::function<void(const std::string& text)> StatusTextHook;
// Shows the setup window (created hidden on first use).
extern std::function<void()> ShowSetupHook;
// The setup window's off-line look (MIDI_IO.SetOffLine).
extern std::function<void()> SetOffLineHook;
// On-screen piano: show a key pressed / released (VPiano.NoteON / NoteOFF).
extern std::function<void(int note)> PianoNoteOnHook;
extern std::function<void(int note)> PianoNoteOffHook;
// Step editor: enter a received note (SeqEdit.ChangeByKey).
extern std::function<void(int note)> SeqEditChangeByKeyHook;
// Every complete received SysEx message (ZOR_MIDI_Module::MIDIExclRec, connected at start-up).
extern std::function<void(const Bytes& message)> SysexMessageHook;

} // namespace MIDI_Module
