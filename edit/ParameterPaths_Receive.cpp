#include "edit/ParameterPaths.h"

#include "model/ModelPaths.h"
#include "edit/ParamViews.h"

using namespace ParamViews;

namespace ParameterPaths {

// The panels show a received value from the session's announcement (origin instrument).
void GetParamChangeKB(EditSession& session, long long index, long long value)
{
    // Wire values index nothing unchecked: a change outside the 256 program bytes,
    // or a value that does not fit a byte, is ignored.
    if (index < 0 || index > 255 || value < 0 || value > 255)
        return;
    const int i = static_cast<int>(index);
    const int v = static_cast<int>(value);
    // Clearing the other switch goes through the send path; the caller's do-not-send flag
    // keeps it off the wire.
    const ModelPaths::Layout* m = session.Instrument().Paths();
    if (m && (i == m->Arpeggiator || i == m->Sequencer))
        ClearExcludedSwitch(session, *m, i, v);
    StoreByte(session, i, v, EditSession::FromInstrument);
}

void GetParamChangeX4(EditSession& session, long long index, long long value)
{
    GetParamChangeKB(session, index, value);
}

void GetParamChangeDK(EditSession& session, long long index, long long value)
{
    // 999 names no parameter; the rest as on the x4: only the 256 program bytes. The two
    // switches do not clear each other here.
    if (index < 0 || index > 255 || value < 0 || value > 255)
        return;
    StoreByte(session, index, value, EditSession::FromInstrument);
}

void GetParamChange(EditSession& session, long long index, long long value)
{
    const auto* m = session.Instrument().Paths();
    if (!m)
        return;
    switch (m->Model) {
    case ModelId::Desktop: GetParamChangeDK(session, index, value); break;
    case ModelId::Keyboard: GetParamChangeKB(session, index, value); break;
    default: GetParamChangeX4(session, index, value); break;
    }
}
}
