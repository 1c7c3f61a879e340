#include "model/ParameterTable.h"
#include "model/EditSession.h"

#include "model/RunState.h"
#include "model/ParameterControl.h"
#include "model/ParameterPathsState.h"
#include "model/ValueCaptions.h"

namespace ParameterTable {

std::function<void(ParameterControls&)> SetParametersDK;

void ApplyPanelRows(ParameterControls& ParV, const ParamRow* rows, size_t count)
{
    for (size_t k = 0; k < count; ++k) {
        const ParamRow& r = rows[k];
        const auto i = size_t(r.Index);
        if (r.Kind != RowKind::Full || i > 110 || !ParV[i])
            continue;
        ParV[i]->InitializeMe(r.Index, r.Caption, r.Left, r.Top, r.Width, r.Height, r.Min, r.Max, r.CntType,
                              r.Param, r.LabWidth, r.Group);
    }
    for (size_t k = 0; k < count; ++k) {
        const ParamRow& r = rows[k];
        if (r.Kind == RowKind::Full && r.Index <= 110 && ParV[size_t(r.Index)])
            ParV[size_t(r.Index)]->NRPN = r.NRPN;
    }
}

void SetParametersKB(EditSession& session)
{
    // Any model but the Keyboard takes the x4's rows.
    const ModelProfile& model = session.Profile();
    const auto& table = ParamTable((model.Id == ModelId::Keyboard ? model : ModelProfile::Of(ModelId::X4)).Byte);
    ApplyPanelRows(session.Controls(), table.data(), 111);
}

void ConstructTq(EditSession& session)
{
    auto& ParV = session.Controls();
    for (int i = 0; i < ParamCount; ++i)
        ParV[size_t(i)] = std::make_shared<ParameterControl>();

    if (session.Profile().DesktopLayout()) {
        if (SetParametersDK)
            SetParametersDK(ParV);
    } else if (session.Profile().KeyboardLayout()) {
        SetParametersKB(session);
    }
    auto& max = RunState::Of(session).sp_max;
    for (size_t i = 0; i <= 110; ++i)
        max[i] = ParV[i] ? ParV[i]->Max : 0;

    const auto& table = ParamTable(session.Model());
    for (int i = 120; i < ParamCount; ++i) {
        const ParamRow& r = table[size_t(i)];
        ParV[size_t(i)]->InitializePAR(r.Index, r.Caption, r.Min, r.Max, r.Group);
    }

    for (int i = 99; i <= 120; ++i)
        if (!ParV[size_t(i)]->ImageX)
            ParV[size_t(i)]->ImageX = ParameterControl::NewPicture(10, 10);
}

}
