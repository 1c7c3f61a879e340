#pragma once
#include "model/ParameterTable.h"
#include <array>
#include <span>

// The panel rows the a4 and the Keyboard share; the Keyboard widens some ranges.
namespace KeyboardParamTable {
std::span<const ParameterTable::RowLiteral> PanelRows();
// The sequencer panel's knobs 0..7, the trigger's (knob 6) up to triggerMax.
std::array<ParameterTable::ParamRow, 8> SeqKnobs(int triggerMax);
}
