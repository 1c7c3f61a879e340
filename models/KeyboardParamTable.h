#pragma once
#include "model/ModelPaths.h"
#include "model/PanelLook.h"
#include "model/ParameterTable.h"
#include <array>
#include <span>

struct ModelProfile;

// The panel rows the a4 and the Keyboard share; the Keyboard widens some ranges.
namespace KeyboardParamTable {
std::span<const ParameterTable::RowLiteral> PanelRows();
// The sequencer panel's knobs 0..7, the trigger's (knob 6) up to triggerMax.
std::array<ParameterTable::ParamRow, 8> SeqKnobs(int triggerMax);

// The rows a model of the two builds from its profile: every parameter's (the panel shows
// the same) and the sequencer panel's knobs. Each model builds them once and reads them after.
struct Built {
    std::array<ParameterTable::ParamRow, ParameterTable::ParamCount> Rows;
    std::array<ParameterTable::ParamRow, 8> Knobs;
};
Built Build(const ModelProfile& profile);

// The panel's own parts, the same on the two.
inline constexpr PanelLook::Front Front{93, " UNISON", "UNISON", 66};

// The program's paths the two share.
inline constexpr ModelPaths::Layout Paths{63, 101, 102, 105, 104, 106, 107, 96, 110, {{{400, 400}, {401, 401}, {403, 403}}}, false, true};
}
