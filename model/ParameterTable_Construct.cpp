/*
 * Brings a session's parameter controls from blank to defined. BuildControls makes the ones not
 * yet there, resets each in place, applies the model's panel rows, copies the resulting maxima
 * into the run state, and then defines the step and name controls from the model's table.
 */
#include "model/ParameterTable.h"
#include "model/EditSession.h"

#include "model/RunState.h"
#include "model/ParameterControl.h"
#include "model/ParameterPathsState.h"
#include "model/ValueCaptions.h"

namespace ParameterTable {

void ApplyPanelRows(ParameterControls& ParV, const ParamRow* rows, size_t count)
{
    for (size_t k = 0; k < count; ++k) {
        const ParamRow& r = rows[k];
        // A negative index becomes a huge unsigned number, so the single upper bound rejects it as
        // well.
        const auto i = size_t(r.Index);
        if (r.Kind != RowKind::Full || i > 110 || !ParV[i])
            continue;
        ParV[i]->InitializeMe(r.Index, r.Caption, r.Left, r.Top, r.Width, r.Height, r.Min, r.Max, r.CntType,
                              r.Param, r.LabWidth, r.Group);
    }
    for (size_t k = 0; k < count; ++k) {
        const ParamRow& r = rows[k];
        if (r.Kind == RowKind::Full && r.Index <= 110 && ParV[size_t(r.Index)])
            ParV[size_t(r.Index)]->SetNrpn(r.Nrpn);
    }
}

void MakeControls(ParameterControls& controls)
{
    auto& ParV = controls;
    for (int i = 0; i < ParamCount; ++i)
        if (!ParV[size_t(i)])
            ParV[size_t(i)] = std::make_shared<ParameterControl>();
}

void BuildControls(ParameterControls& controls, const InstrumentModel& model, RunState::State& run)
{
    MakeControls(controls);
    auto& ParV = controls;
    // Defined afresh in place: whoever holds a control sees it defined.
    for (int i = 0; i < ParamCount; ++i)
        *ParV[size_t(i)] = ParameterControl();

    // The model must supply 111 rows here. With a model that is not known the panel controls stay
    // blank, and the maxima below are those of a new control.
    if (model.Profile().Known())
        ApplyPanelRows(ParV, model.PanelRows(), 111);
    auto& max = run.ValueMaxima;
    for (size_t i = 0; i <= 110; ++i)
        max[i] = ParV[i] ? ParV[i]->Max() : 0;

    const ParamRow* table = model.ParameterRows();
    // Controls 111 to 119 are defined by neither step and stay as newly made.
    for (int i = 120; i < ParamCount; ++i) {
        const ParamRow& r = table[size_t(i)];
        ParV[size_t(i)]->InitializePAR(r.Index, r.Caption, r.Min, r.Max, r.Group);
    }
}

}
