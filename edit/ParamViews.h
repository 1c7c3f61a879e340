#pragma once
#include "model/EditSession.h"
#include "model/EditViews.h"

// Shared steps of the parameter send and receive paths: reaching the views that are
// registered and up, and the edit program's bytes.
namespace ParamViews {
// Main window's panels; null when not registered.
EditViews::ProgramPanel* MainEA();
EditViews::SequencerPanel* MainSQ();
// Pop-up panels, asked for only while their window is up (so never opened here).
EditViews::ProgramPanel* PopEA();
EditViews::SequencerPanel* PopSQ();

// Graph of an envelope stage index (28..31, 36..39, env3Attack..+3) on a panel; null
// for any other index. stage receives the graph stage 0..3. The third envelope's
// attack is 66 on the x4 and the Keyboard, 65 on the Desktop.
EditViews::EnvelopeGraph* GraphOf(EditViews::ProgramPanel* panel, int index, int& stage, int env3Attack = 66);

// Attack, decay, sustain and release of the three envelopes: drawn on the graphs.
bool IsDrawnStage(int index, int env3Attack = 66);
// Shows a drawn stage on its graph of the main panel, then of the section pop-up.
void SetEnvelopeGraphs(int index, int value, int env3Attack = 66);

// Stored value of an edit-program byte; 0 when there is no such byte.
int ReadByte(long long index);
// Stores one edit-program byte through the EditSession, announced with its origin. A byte
// the program lacks, or a value that does not fit a byte, is not stored: no memory outside
// the block is touched.
void StoreByte(long long index, long long value, EditSession::Origin origin = EditSession::FromPanel);

// Nothing is sent while the program itself updates controls.
bool MaySend();

// The generic path's views: program panels for 0..panelLast, sequencer steps for 120..183.
void SetParameterViews(int index, int value, int panelLast = 110);

// Arpeggiator on (104 on the x4) and sequencer on (106, knob 7) exclude each other: a
// value of 1 at one clears the other, through its control's own send path, and stores
// the cleared byte.
void ClearExcludedSwitch(int index, int value, int arpeggiator = 104, int sequencer = 106);

// A track whose destination is an oscillator pitch (1..3) shows its steps as notes. The
// main panel's track follows; the sequencer pop-up's too when popup is set.
void ShowDestinationKeyMode(int track, int value, bool popup);
}
