#pragma once
#include "base/Bytes.h"

// The way out to the instrument as the editing state and the senders see it; the MIDI layer
// implements it (midi/InstrumentLink) and the application hands it to the EditSession it makes.
// Every send writes at once; none reports failure.
class InstrumentOut {
public:
    virtual ~InstrumentOut() = default;
    // One three-byte channel message (control change, note, pitch bend).
    virtual void SendCC(int status, int data1, int data2) = 0;
    // One or more SysEx messages as one byte string, sent in pieces with the back end's pauses.
    virtual void SendSysex(const Bytes& message) = 0;
    // One program change: status (0xC0 + channel) and program, two bytes; extra is not sent.
    virtual void SendProgramChange(int status, int program, int extra) = 0;
    // Whether sends reach an output port now (the instrument itself may still be off).
    virtual bool OutputOpen() const = 0;
    // A line in the traffic log for a message as sent, where the sender wants one beside the
    // answers; a way out without a log has none.
    virtual void LogSent(const Bytes&) {}
};
