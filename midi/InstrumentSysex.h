#pragma once
#include "base/Bytes.h"
#include "model/SysexFormat.h"
#include <optional>
#include <string>

class EditSession;
struct MidiSetupState;
class ProgramDumps;

// The instrument's SysEx messages: dump requests and the dispatch of received messages. The
// layouts are in model/SysexFormat.h; besides those, the device-inquiry reply:
//   F0 7E <ch> 06 02 <manuf> <family lo = model> <family hi> <member 2> <sw 4> F7
namespace InstrumentSysex {

// The layouts live with the file formats below; these are their names here.
using SysexFormat::ZorManufacturer;
using SysexFormat::CmdProgramDump;
using SysexFormat::CmdEditDump;
using SysexFormat::CmdProgramRequest;
using SysexFormat::CmdEditRequest;
using SysexFormat::CmdGlobalRequest;
using SysexFormat::CmdGlobalDump;
using SysexFormat::ProgramDumpLength;
using SysexFormat::EditDumpLength;
using SysexFormat::ProgramDumpPackedOffset;
using SysexFormat::EditDumpPackedOffset;
using SysexFormat::DeviceInquiry;

// The SysEx header of the session's model: F0 01 <model byte>.
using SysexFormat::Header;

// Builds a request and sends it: kind 5 program
// request (bank, program), 6 edit-buffer request, 14 global request. Kinds 6 and 14 run the
// on-line test first. With the skip set (SkipNextDumpRequest), uses it up and sends nothing.
void DumpRequest(EditSession& session, int kind, int bank, int program);
// Sets or clears the skip of the next dump request (the quit question's: a request brought on
// while it is open, or by the quit that follows, is not sent); answers whether it was set.
bool SkipNextDumpRequest(MidiSetupState& setup, bool on);

// The one entry point of every complete received SysEx message (F0 .. F7).
void MIDIExclRec(EditSession& session, const Bytes& message);

// Shows the device-inquiry reply's text in the MIDI setup window's status line.
void DeviceInq(EditSession& session, const Bytes& message);
// The text DeviceInq shows; none for a reply shorter than 13 bytes.
std::optional<std::string> DeviceInqText(const ProgramDumps& instrument, const Bytes& message);

// Status texts of the global-dump path, by model byte (empty for an unknown model).
std::string OnLineText(const ProgramDumps& instrument, int model);

}
