#pragma once

#include "model/ParameterPathsState.h"
#include "model/EditSession.h"
#include "model/ModelPaths.h"

// The entry points of parameter sending and editor commands.
namespace ParameterPaths {
// Entry of every on-screen parameter edit. Source 99 asks for the value menu, any
// other source is a change. The session's model object gives the layout the path reads.
void SendParamChange(EditSession& session, int source, int index, int captionKind, int nrpn, int value, bool flag);
// Arpeggiator on (104 on the x4) and sequencer on (106) exclude each other: a value of 1 at
// one turns the other off first, through the send path (stored, shown, and sent unless
// sending is off).
void ClearExcludedSwitch(EditSession& session, const ModelPaths::Layout& m, int index, int value);
// Envelope and oscillator sync editing: move the linked parameters by the same delta.
void SyncEnvKb(EditSession& session, int index, int captionKind, int nrpn, int value, bool flag);
void SyncOscKb(EditSession& session, int index, int captionKind, int nrpn, int value, bool flag);
// The Desktop's: the same pairs, its third envelope at 62..68.
void SyncEnvDk(EditSession& session, int index, int captionKind, int nrpn, int value, bool flag);
void SyncOscDk(EditSession& session, int index, int captionKind, int nrpn, int value, bool flag);

// A parameter change received from the instrument: stored and shown, never sent back.
// GetParamChange picks the copy of the session's model; unknown models do nothing.
void GetParamChange(EditSession& session, long long index, long long value);
void GetParamChangeX4(EditSession& session, long long index, long long value);
void GetParamChangeKB(EditSession& session, long long index, long long value);
void GetParamChangeDK(EditSession& session, long long index, long long value);

// The editor command dispatcher of the drawn buttons and LEDs; unknown codes do nothing.
void SendCommandMessage(EditSession& session, int index, int code, int x, int value);
// The command code that the sequencer panel gives the "Edit" button of track 4.
inline constexpr int EditTrack4Code = 504;
// Toggles a sequencer track (0..3) between all steps 0 and all steps at their maximum.
void ResetTrack(EditSession& session, long long track);
// What a clicked drawn label calls: nothing happens.
void SendChangeMessage(long long index, long long code, long long x, long long y);
// Lays the main window out for the program view (97) or the sequencer view (98).
void SwitchPrgSeq(EditSession& session, long long view);
// Rescales the main window's content to a window width.
void ScaleALL(EditSession& session, float width);
}
