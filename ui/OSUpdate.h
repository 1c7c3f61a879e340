#pragma once

class EditSession;
#include "base/Bytes.h"
#include <cstdint>
#include <functional>
#include <string>

// The instrument's operating-system update: which files may be sent, how long the MIDI
// line needs for them, and the step from the chosen file to the transmit window.
namespace OSUpdate {

inline constexpr const char* NothingLoaded = "Nothing loaded...";
inline constexpr const char* Transmitting = "Transmitting OS... DO NOT TURN OFF POWER! ";
inline constexpr int StartDelayMs = 500;    // lets the window draw its new state first
inline constexpr int InquiryDelayMs = 2000; // the instrument settles before it is asked

// Whole seconds the line needs for the update: 0.000352 s a byte (1.1 times the time of one
// byte on a MIDI 1.0 line), the fraction dropped.
int64_t NeededSeconds(size_t length);
// The pause after the send: the needed seconds less those elapsed since the send's start
// second (ticks are sixtieths of a second); none when the send took that long already.
int64_t PauseSeconds(int64_t needed, int64_t startTicks, int64_t endTicks);

// Why the bytes are not an update for the instrument of the model byte (F0 01 <model> ... F7
// messages and nothing else); empty when they are.
std::string Refusal(int model, const Bytes& file);

// The open dialog's outcome: the bytes read (none when the file could not be read; an empty
// block for a cancel or an empty file) and the chosen path.
struct Chosen {
    MemoryBlock Data;
    std::string Path;
};
// Runs the open dialog for a raw SysEx file and reads it.
using OpenUpdate = std::function<Chosen()>;
// The steady tick clock (60 a second) the pacing counts with unless it is given another.
int64_t SteadyTicks();

// The file road of the source dialog: asks for the file through open and, when it is an
// update, puts its bytes into MidiSetup::OsUpdateData. True when the transmit window is to open; a
// refused or unreadable file is reported, a cancel or an empty file is not.
bool LoadFile(EditSession& session, const OpenUpdate& open);
// Tells the user how a transfer ended (nothing when it never started).
void TellOutcome(EditSession& session, const std::string& outcome);

}
