#pragma once
#include "model/EditSession.h"
#include "model/EditViews.h"
#include "model/ModelPaths.h"

// Shared steps of the parameter send and receive paths: reaching the views that are
// registered and up, and the edit program's bytes.
namespace ParamViews {
// The panels a parameter change shows on, asked for only when a change shows there; each
// returns null where there is none, the pop-ups while they are not up.
class Panels {
public:
    virtual ~Panels() = default;
    virtual EditViews::ProgramPanel* MainEA() const = 0;
    virtual EditViews::SequencerPanel* MainSQ() const = 0;
    virtual EditViews::ProgramPanel* PopEA() const = 0;
    virtual EditViews::SequencerPanel* PopSQ() const = 0;
};

// Shows a stored edit-program byte on the panels, as the EditSession announces it: a change
// from the panel on every panel that shows it, a change from the instrument on the main
// panels (the sequencer switch on the track pop-up too).
void ShowParameter(const EditSession& session, const Panels& panels, int index, int value, int origin);

// Graph of an envelope stage index (28..31, 36..39, env3Attack..+3) on a panel; null
// for any other index. stage receives the graph stage 0..3. The third envelope's
// attack is 66 on the x4 and the Keyboard, 65 on the Desktop.
EditViews::EnvelopeGraph* GraphOf(EditViews::ProgramPanel* panel, int index, int& stage, int env3Attack = 66);

// Attack, decay, sustain and release of the three envelopes: drawn on the graphs.
bool IsDrawnStage(int index, int env3Attack = 66);

// Stored value of an edit-program byte; 0 when there is no such byte.
int ReadByte(const EditSession& session, long long index);
// Stores one edit-program byte through the EditSession, announced with its origin. A byte
// the program lacks, or a value that does not fit a byte, is not stored: no memory outside
// the block is touched.
void StoreByte(EditSession& session, long long index, long long value, EditSession::Origin origin = EditSession::FromPanel);

// Nothing is sent while the program itself updates controls.
bool MaySend(const EditSession& session);
}
